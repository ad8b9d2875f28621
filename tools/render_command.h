// fmdtool render: the editor's picture of a model file, drawn without a window.
#pragma once

#include "tools/tool_options.h"

constexpr unsigned kRenderOptions = kOptionSize | kOptionZoom | kOptionFit | kOptionFeet |
                                    kOptionNoGrid | kOptionNoFill | kOptionNoVertices |
                                    kOptionOutDir | kOptionJobs;

// FILE OUT.png, or --out-dir DIR FILE...; reads tool_options. Returns the exit status.
int RunRenderCommand();
