// The main window on a real X server: with a window manager (started by run_under_x.py) its
// frame is 480 x 600 at the centred position and the client area is what that frame leaves,
// from the first paint on; without one the window itself is 480 x 600 there. Either way the
// main window has the keys again when a dialog or a box ends.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "app/help/about_dialog.h"
#include "app/startup/startup.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/qt/editor_window.h"
#include "tests/x11/x_server_windows.h"
#include "view/view_state.h"

namespace {

// The sizes the drawing area had at each of its paints.
class PaintSizes : public QObject {
 public:
  std::vector<QSize> sizes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) sizes.push_back(static_cast<QWidget*>(watched)->size());
    return false;
  }
};

// The main window has the keys, on the X server as in Qt.
bool MainWindowHasTheKeys(QWidget* window) {
  return window->isActiveWindow() && InputFocus() == xcb_window_t(window->winId());
}

}  // namespace

class WindowFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PlatformRegisterWindowClass(kWindowClassName));
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
  }

  void theOuterFrameIsTheWindowsSize() {
    const bool managed = qgetenv("KVN_WINDOW_MANAGER") == "1";
    ResetEditorState();
    CreateMainWindow();
    QtMainWindow* window = QtCurrentMainWindow();
    PaintSizes paints;
    window->drawing_area()->installEventFilter(&paints);
    PlatformShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const WindowPosition at = MainWindowPosition(screen.width(), screen.height());
    const QRect expected(at.x, at.y, kMainWindowWidth, kMainWindowHeight);
    QTRY_COMPARE(OutermostWindow(xcb_window_t(window->winId())), expected);
    QTRY_COMPARE(window->frameGeometry(), expected);
    if (managed) {
      QVERIFY2(window->geometry().width() < kMainWindowWidth &&
                   window->geometry().height() < kMainWindowHeight,
               "the window manager put no frame around the window");
    } else {
      QCOMPARE(window->geometry(), expected);
    }

    // The layout follows the drawing area that the frame and the menu bar leave.
    QtDrawingArea* area = window->drawing_area();
    QCOMPARE(area->width(), window->width());
    QCOMPARE(area->height(), window->height() - window->menuBar()->height());
    QCOMPARE(view_state.panel_right, area->width() - 6);
    QCOMPARE(view_state.status_bottom, area->height() - 6);
    QCOMPARE(view_state.x_centre, (area->width() - 12) * 6 / 10);

    // The window manager told the frame before the window was shown: no paint at another size.
    QTRY_VERIFY(!paints.sizes.empty());
    for (const QSize& size : paints.sizes) QCOMPARE(size, area->size());
    CloseEditorWindow();
  }

  // When a dialog or a message box ends the main window has the keys again, with a window
  // manager or without one: Alt+letter opens a menu at once, with no click first.
  void theMainWindowHasTheKeysAfterADialogOrABox() {
    ResetEditorState();
    CreateMainWindow();
    QtMainWindow* window = QtCurrentMainWindow();
    PlatformShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QTRY_VERIFY(MainWindowHasTheKeys(window));
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
      QTRY_VERIFY(QtActiveDialog() && QtActiveDialog()->isActiveWindow());
      shown = true;
      PlatformEndDialog(1);
    });
    ShowAboutBox();
    QVERIFY(shown);
    QTRY_VERIFY(MainWindowHasTheKeys(window));

    shown = false;
    QTimer::singleShot(0, [&shown] {
      QWidget* box = nullptr;
      QTRY_VERIFY((box = QApplication::activeModalWidget()) != nullptr);
      QTRY_VERIFY(box->isActiveWindow());
      shown = true;
      QTest::keyClick(box, Qt::Key_Escape);
    });
    PlatformAskYesNoCancel("Save current changes?", "KVN Model Editor");
    QVERIFY(shown);
    QTRY_VERIFY(MainWindowHasTheKeys(window));
    CloseEditorWindow();
  }

  // A warning shown as the editor starts (a file that cannot be read) stands above the main
  // window and is modal; with a window manager it stays above when the main window is raised,
  // as a click on it does (without one, a click raises nothing).
  void aWarningStaysAboveTheMainWindow() {
    const bool managed = qgetenv("KVN_WINDOW_MANAGER") == "1";
    ResetEditorState();
    CreateMainWindow();
    QtMainWindow* window = QtCurrentMainWindow();
    PlatformShowMainWindow();
    bool above = false, above_after_raise = false, modal = false;
    QTimer::singleShot(0, [&] {
      QMessageBox* box = nullptr;
      if (!QTest::qWaitFor([&box] { return (box = ShownWarning()) != nullptr; }, 5000)) return;
      const xcb_window_t main_id = xcb_window_t(window->winId());
      const xcb_window_t box_id = xcb_window_t(box->winId());
      auto box_above = [&] { return StackingPlace(box_id) > StackingPlace(main_id); };
      (void)QTest::qWaitForWindowExposed(box);
      above = QTest::qWaitFor(box_above, 5000);
      if (managed) window->raise();
      QTest::qWait(300);
      above_after_raise = QTest::qWaitFor(box_above, 5000);
      modal = QApplication::activeModalWidget() == box;
      box->button(QMessageBox::Ok)->click();
    });
    ShowWarning("Could not read model file 'missing.fmd'");
    QVERIFY(above);
    QVERIFY(above_after_raise);
    QVERIFY(modal);
    CloseEditorWindow();
  }
};

QTEST_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
