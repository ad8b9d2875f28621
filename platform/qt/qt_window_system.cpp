#include "platform/qt/qt_window_system.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <chrono>
#include <clocale>
#include <cstdlib>

#include "app/startup/main_window.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_main_window.h"

namespace {

// The editor takes no command-line arguments: Qt is given the program's name alone.
int qt_argc = 1;
char qt_program_name[] = "kvn-model-editor";
char* qt_argv[] = {qt_program_name, nullptr};

QApplication* own_application = nullptr;
QtMessageHandler default_message_handler = nullptr;

// Qt cannot return from a failed connection to the window system: it reports the failure as
// fatal. The editor then ends as it does when its window class cannot be registered: quietly,
// with exit code 0, after Qt's own explanation.
void EndQuietlyOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (default_message_handler) default_message_handler(type, context, text);
  if (type == QtFatalMsg) std::_Exit(0);
}

void CreateApplication() {
  default_message_handler = qInstallMessageHandler(EndQuietlyOnFatal);
  own_application = new QApplication(qt_argc, qt_argv);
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
  if (!QCoreApplication::instance()) CreateApplication();
  // The core ends the loop itself (a destroyed window, Exit).
  QGuiApplication::setQuitOnLastWindowClosed(false);
#if QT_CONFIG(sessionmanager)
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, QtCommitSessionData,
                   Qt::DirectConnection);
#endif
  return 1;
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
