#include "tools/render_command.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "app/display/display_commands.h"
#include "app/display/view_navigation.h"
#include "platform/qt/qt_surface.h"
#include "tools/batch_runner.h"
#include "tools/command_common.h"
#include "tools/editor_session.h"
#include "tools/json_text.h"
#include "tools/picture_file.h"
#include "view/view_state.h"

namespace {

// OUT "-": the picture goes to standard output, as PNG.
constexpr const char* kStandardOutput = "-";

// Made in each worker after the fork (a GUI application does not survive one), or in this
// process when there are no workers.
QGuiApplication* gui_application = nullptr;

// What every picture of the run is written as: the one OUT's extension asks for, or PNG.
QByteArray picture_format = "png";

// Qt's notes about its surroundings ("XDG_RUNTIME_DIR not set") would come between the
// "file: reason" lines on standard error; only its errors are let through.
void KeepQtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "fmdtool: %s\n", text.toLocal8Bit().constData());
  }
}

// The application's command line, which it keeps as long as it lives.
int gui_argc = 1;
char gui_name[] = "fmdtool";
char* gui_argv[] = {gui_name, nullptr};

void StartGuiApplication() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepQtErrorsOnly);
  gui_application = new QGuiApplication(gui_argc, gui_argv);
  // The application takes the user's numeric locale; the editor's texts do not follow it.
  std::setlocale(LC_NUMERIC, "C");
}

// DIR/NAME.png for --out-dir, NAME being the file's name without its directory and ".fmd".
std::string OutputPathFor(const char* file) {
  if (tool_options.out_dir == nullptr) return tool_options.files[1];
  std::string name = file;
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const size_t dot = name.size() >= 4 ? name.size() - 4 : std::string::npos;
  if (dot != std::string::npos && strcasecmp(name.c_str() + dot, ".fmd") == 0) name.erase(dot);
  return std::string(tool_options.out_dir) + "/" + name + ".png";
}

// The Display menu's commands, from the start-up state the session left; --fit last, as the
// editor's Zoom to Fit fits what the switches before it leave drawn.
void ApplyDisplayOptions() {
  SetZoomLevel(tool_options.zoom_level);
  if (tool_options.feet) SetUnits(1);
  if (tool_options.no_grid) ToggleShowGrid();
  if (tool_options.no_fill) ToggleShowFilled();
  if (tool_options.no_vertices) ToggleShowVertices();
  if (tool_options.fit) ZoomToFit();
}

void RenderTask(const char* file, FileResult& result) {
  if (!OpenForTask(file, result)) return;
  ApplyDisplayOptions();
  const QImage image = RenderClientArea(tool_options.width, tool_options.height);
  const std::string path = OutputPathFor(file);
  std::string reason;
  if (path == kStandardOutput) {
    QByteArray encoded;
    if (EncodePicture(image, picture_format, encoded, reason)) {
      result.out.assign(encoded.constData(), size_t(encoded.size()));
    } else {
      ReportFileError(file, reason, result);
    }
  } else if (!WritePicture(image, path, picture_format, reason)) {
    ReportFileError(path.c_str(), reason, result);
  }
}

// Two files of one name would overwrite each other's picture: refused before any drawing.
int CheckDistinctOutputs() {
  std::map<std::string, const char*> seen;
  for (const char* file : tool_options.files) {
    const auto [it, fresh] = seen.emplace(OutputPathFor(file), file);
    if (!fresh) {
      return UsageError("render", std::string(it->second) + " and " + file +
                                      " would both be drawn to " + it->first);
    }
  }
  return 0;
}

int PrepareOutputDirectory() {
  if (mkdir(tool_options.out_dir, 0777) == 0 || errno == EEXIST) {
    struct stat info;
    if (stat(tool_options.out_dir, &info) == 0 && S_ISDIR(info.st_mode)) return 0;
  }
  std::fprintf(stderr, "%s: cannot use as the output directory: %s\n",
               OneLine(tool_options.out_dir).c_str(),
               errno == EEXIST ? "not a directory" : std::strerror(errno));
  return 2;
}

// OUT's extension names the picture's format: checked before anything is drawn.
int CheckPictureFormat(const std::string& out) {
  picture_format = PictureFormatFor(out);
  if (!picture_format.isEmpty()) return 0;
  return UsageError("render", out +
                                  ": the name's extension gives no picture format fmdtool "
                                  "writes (one of " +
                                  PictureFormatList() + ")");
}

int CheckRenderOperands() {
  if (tool_options.fit && tool_options.zoom_given) {
    return UsageError("render", "--fit chooses the zoom itself: give --zoom or --fit, not both");
  }
  if (tool_options.out_dir == nullptr) {
    if (tool_options.files.size() == 2 && tool_options.files[1] == std::string(kStandardOutput) &&
        isatty(STDOUT_FILENO)) {
      return UsageError("render",
                        "writes no picture to a terminal: redirect standard output, "
                        "or name the file ./- to write one called \"-\"");
    }
    if (tool_options.files.size() == 2) return CheckPictureFormat(tool_options.files[1]);
    return UsageError("render", "expects FILE OUT.png, or --out-dir DIR FILE...");
  }
  if (int status = CheckDistinctOutputs()) return status;
  return PrepareOutputDirectory();
}

}  // namespace

int RunRenderCommand() {
  if (tool_options.width == 0) {
    tool_options.width = kReferenceClientWidth;
    tool_options.height = kReferenceClientHeight;
  }
  if (int status = CheckRenderOperands()) return status;
  Batch batch;
  batch.files = tool_options.files;
  if (tool_options.out_dir == nullptr) batch.files = batch.files.first(1);
  batch.task = RenderTask;
  batch.failure = ReportFileFailure;
  batch.setup = StartGuiApplication;
  batch.jobs = batch.files.size() > 1 ? JobsFor(tool_options) : 1;
  const int status = RunBatch(batch);
  delete gui_application;
  gui_application = nullptr;
  return status;
}
