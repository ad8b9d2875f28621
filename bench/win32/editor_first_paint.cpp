// The Windows editor as a user starts it (its own WinMain, its resources and manifest, without
// debugging information, as the installer puts it), closing after its first complete paint:
// what the start-up benchmark times and weighs. The probe is installed as the program's static
// objects are made, before WinMain runs.
#include "bench/win32/first_paint_probe.h"

namespace {

const bool probe_installed = (InstallFirstPaintProbe(), true);

}  // namespace
