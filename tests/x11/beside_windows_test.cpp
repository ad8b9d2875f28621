// The windows that go with the main window, on a real X server of 1024 x 768 pixels, with a
// window manager (started by run_under_x.py) and without one: the Performance window and the
// Help window open beside the main window and always inside the work area, maximised main
// window or not; the Help window has the keys in its text, its table in columns, and closes
// with Escape.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <set>

#include "app/help/help_text.h"
#include "app/performance/performance_window.h"
#include "platform/qt/qt_performance_window.h"
#include "tests/qt/editor_window.h"
#include "tests/x11/x_server_windows.h"

namespace {

QRect OuterFrame(QWidget* window) {
  return OutermostWindow(xcb_window_t(window->winId()));
}

QRect WorkArea() {
  return QtCurrentMainWindow()->screen()->availableGeometry();
}

// As the window manager maximises it; without one, the window takes the work area itself.
void MaximiseMainWindow() {
  QtMainWindow* window = QtCurrentMainWindow();
  if (qgetenv("KVN_WINDOW_MANAGER") == "1") {
    window->showMaximized();
  } else {
    window->setGeometry(WorkArea());
  }
  QTRY_VERIFY(OuterFrame(window).width() >= WorkArea().width());
  // and Qt has heard of it: a user's F2 comes long after.
  QTRY_VERIFY(window->frameGeometry().width() >= WorkArea().width() &&
              window->frameGeometry().top() <= WorkArea().top());
}

QDialog* HelpWindow() {
  return QtCurrentMainWindow()->findChild<QDialog*>("kvn_help_window");
}

}  // namespace

class BesideWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PlatformRegisterWindowClass(kWindowClassName)); }
  void init() { QVERIFY(OpenEditorWindow()); }
  void cleanup() { CloseEditorWindow(); }

  // 1024 x 768 leaves no room either side of the centred main window: the window stands at
  // the work area's right edge, top edges level.
  void thePerformanceWindowOpensInsideTheScreen() {
    TogglePerformanceWindow();
    QDialog* window = QtPerformanceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect main = OuterFrame(QtCurrentMainWindow());
    QTRY_VERIFY(WorkArea().contains(OuterFrame(window)));
    QTRY_COMPARE(OuterFrame(window).right(), WorkArea().right());
    QCOMPARE(OuterFrame(window).top(), main.top());
  }

  void thePerformanceWindowStaysOnTheScreenBesideAMaximisedMainWindow() {
    MaximiseMainWindow();
    TogglePerformanceWindow();
    QDialog* window = QtPerformanceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(WorkArea().contains(OuterFrame(window)));
    QTRY_COMPARE(OuterFrame(window).right(), WorkArea().right());
    QCOMPARE(OuterFrame(window).top(), WorkArea().top());
  }

  void theHelpWindowOpensBesideWithTheKeysInItsText() {
    PlatformShowHelp(kHelpIndexKeyword);
    QDialog* help = HelpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto* text = help->findChild<QPlainTextEdit*>("kvn_help_text");
    QTRY_VERIFY(WorkArea().contains(OuterFrame(help)));
    QCOMPARE(OuterFrame(help).top(), OuterFrame(QtCurrentMainWindow()).top());
    QVERIFY(!help->windowIcon().isNull());  // the program's
    QTRY_VERIFY(help->isActiveWindow());
    QTRY_COMPARE(InputFocus(), xcb_window_t(help->winId()));
    QCOMPARE(QApplication::focusWidget(), text);
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QVERIFY(text->verticalScrollBar()->value() > 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
  }

  // Every line of the shortcut keys' table has its second column at one place.
  void theHelpTablesStandInColumns() {
    PlatformShowHelp(kHelpIndexKeyword);
    QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
    auto* text = HelpWindow()->findChild<QPlainTextEdit*>("kvn_help_text");
    std::set<int> second_columns;
    int lines = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      const int tab = int(block.text().indexOf('\t'));
      if (tab < 0) continue;
      QTextCursor cursor(block);
      cursor.setPosition(block.position() + tab + 1);
      second_columns.insert(text->cursorRect(cursor).left());
      ++lines;
    }
    QCOMPARE(lines, ShortcutKeyCount());
    QCOMPARE(second_columns.size(), size_t(1));
  }
};

QTEST_MAIN(BesideWindowsTest)
#include "beside_windows_test.moc"
