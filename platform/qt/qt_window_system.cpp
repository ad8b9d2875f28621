#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <xcb/xcb.h>

#include "app/startup/main_window.h"
#include "app/startup/startup.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_main_window.h"

namespace {

// The editor takes no command-line arguments: Qt is given the program's name alone.
int qt_argc = 1;
char qt_program_name[] = "kvn-model-editor";
char* qt_argv[] = {qt_program_name, nullptr};

QApplication* own_application = nullptr;
QtMessageHandler default_message_handler = nullptr;
// Why the window system could not be reached; empty while nothing failed.
std::string window_system_failure;
// What Qt's platform plug-in last said while it connected: its reason, when the connection
// then fails.
QString last_connection_message;

// Qt cannot return from a failed connection to the window system: it reports the failure as
// fatal, after its platform plug-in's reason. The editor then says so in its own words, with
// that reason, and fails.
void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    // The platform plug-in's own words ("qt.qpa.xcb: could not connect to display").
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
      last_connection_message = text;
    }
    if (default_message_handler) default_message_handler(type, context, text);
    return;
  }
  const QString reason = last_connection_message.isEmpty() ? text.section('\n', 0, 0)
                                                           : last_connection_message;
  std::fprintf(stderr, "kvn-model-editor: cannot open the display: %s\n",
               reason.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(kNoDisplayExitCode);
}

// X11 is the platform unless another is named (or a Wayland session offers one): there the
// display is tried first, so that its absence is told in plain words.
bool UsesX11() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) return platform.startsWith("xcb");
  return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The connection that found the X server answering, held until Qt has its own: an X server
// resets itself when its last client leaves (a bare Xvfb does), and a connection made while it
// resets is refused, so letting go of this one first could leave Qt without a display.
xcb_connection_t* reaching_connection = nullptr;

bool X11DisplayReachable() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    window_system_failure = "DISPLAY is not set";
    return false;
  }
  reaching_connection = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(reaching_connection) == 0;
  if (!reached) {
    xcb_disconnect(reaching_connection);
    reaching_connection = nullptr;
    window_system_failure = "no X server answers at " + display.toStdString();
  }
  return reached;
}

void CreateApplication() {
  default_message_handler = qInstallMessageHandler(EndOnFatal);
  own_application = new QApplication(qt_argc, qt_argv);
  if (reaching_connection) {
    xcb_disconnect(reaching_connection);  // Qt is connected now
    reaching_connection = nullptr;
  }
  qInstallMessageHandler(default_message_handler);
  // Qt takes the user's numeric locale into the C library; model files and texts use '.'.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

int PlatformRegisterWindowClass(const char* class_name) {
  // The X11 window class: the application's name, and the instance name from RESOURCE_NAME;
  // both are read when the first window is created.
  QCoreApplication::setApplicationName(QString::fromLatin1(class_name));
  qputenv("RESOURCE_NAME", class_name);
  if (!QCoreApplication::instance()) {
    if (UsesX11() && !X11DisplayReachable()) return 0;
    CreateApplication();
  }
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kvn-model-editor.png")));  // every window
  // The core ends the loop itself (a destroyed window, Exit).
  QGuiApplication::setQuitOnLastWindowClosed(false);
#if QT_CONFIG(sessionmanager)
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, QtCommitSessionData,
                   Qt::DirectConnection);
#endif
  return 1;
}

const char* PlatformWindowSystemFailure() {
  return window_system_failure.c_str();
}

void PlatformGetScreenSize(int32_t* width, int32_t* height) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen ? screen->geometry().size() : QSize(0, 0);
  *width = size.width();
  *height = size.height();
}

int PlatformRunMessageLoop() {
  return QCoreApplication::exec();
}

void PlatformPostQuit(int exit_code) {
  QCoreApplication::exit(exit_code);
}

uint32_t PlatformMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void QtCommitSessionData(QSessionManager& manager) {
#if QT_CONFIG(sessionmanager)
  // The core answers first without a question: an unchanged document lets the session end.
  WindowEvent query{kWindowQueryEndSession};
  query.may_ask = 0;
  if (MainWindowProc(query) == MessageResult::kSessionMayEnd) return;
  if (!manager.allowsInteraction()) {
    manager.cancel();  // the changes cannot be saved without asking
    return;
  }
  query.may_ask = 1;
  const bool allowed = MainWindowProc(query) == MessageResult::kSessionMayEnd;
  manager.release();
  if (!allowed) manager.cancel();
#else
  (void)manager;
#endif
}

void QtShutDownWindowSystem() {
  delete QtCurrentMainWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a destroyed window
  delete own_application;
  own_application = nullptr;
}
