// The Performance window on real widgets: opened with F2 beside the main window, its panel's
// pixels, and a target found, applied and undone with the main window's keys.
#include "app/performance/performance_window.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/history/edit_history.h"
#include "app/window/open_dialogs.h"
#include "estimate/speed_target.h"
#include "platform/qt/qt_panel.h"
#include "platform/qt/qt_performance_window.h"
#include "resources/shell_resources.h"
#include "tests/qt/editor_window.h"

namespace {

QtPanel* Panel() {
  return static_cast<QtPanel*>(QtPerformanceControl(kIdPerformancePanel));
}

// A key on a control of the window, as when it has the focus there.
void PressInWindow(Qt::Key key) {
  QTest::keyClick(QtPerformanceControl(kIdParameterChoice), key);
}

QRgb Pixel(int x, int y) {
  return Panel()->picture().pixel(x, y) & 0xFFFFFF;
}

}  // namespace

class PerformanceWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenEditorWindow());
    QtCurrentMainWindow()->activateWindow();
    QtCurrentMainWindow()->setFocus();
  }

  void cleanup() { CloseEditorWindow(); }

  void f2OpensItBesideTheMainWindowAndClosesIt() {
    QTest::keyClick(QtCurrentMainWindow(), Qt::Key_F2);
    QDialog* window = QtPerformanceWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Performance"));
    QVERIFY(!window->isModal());
    QVERIFY(Command(kCommandPerformance)->isChecked());
    // Inside the work area; the offscreen screen (800 x 600) has no room beside the main
    // window (480 wide, centred): the window stands at the right edge, over it no more.
    const QRect main = QtCurrentMainWindow()->frameGeometry();
    const QRect work_area = QtCurrentMainWindow()->screen()->availableGeometry();
    QVERIFY(work_area.contains(window->frameGeometry()));
    QCOMPARE(window->frameGeometry().right(), work_area.right());
    QCOMPARE(window->frameGeometry().top(), main.top());
    // Escape hides it; F2 from the main window shows it again, where it was made.
    PressInWindow(Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(!Command(kCommandPerformance)->isChecked());
    QTest::keyClick(QtCurrentMainWindow(), Qt::Key_F2);
    QCOMPARE(QtPerformanceWindow(), window);
    QVERIFY(window->isVisible());
    PressInWindow(Qt::Key_F2);  // from inside the window: the main window's shortcut
    QVERIFY(!window->isVisible());
  }

  // The centre line of the maximum's column and thrust's bars either side of it, where the
  // panel's layout puts them.
  void thePanelShowsTheBarsEitherSideOfTheCentreLine() {
    TogglePerformanceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(QtPerformanceWindow()));
    PlatformRepaintPerformancePanel();
    const int width = Panel()->width();
    const int name_right = 6 + width * 28 / 100;
    const int column = (width - 6 - name_right) / 2;
    const int centre = name_right + column * 55 / 100 / 2;
    const int thrust_top = 6 + 2 * 16 + 4 * 16;
    QCOMPARE(Pixel(1, 1), QRgb(0xFFFFFF));
    QCOMPARE(Pixel(centre, thrust_top + 1), QRgb(0x808080));
    QCOMPARE(Pixel(centre + 1, thrust_top + 3), QRgb(0x0060C0));      // +10 %: faster
    QCOMPARE(Pixel(centre - 1, thrust_top + 8 + 2), QRgb(0xE08000));  // -10 %: slower
    QCOMPARE(Pixel(centre - 1, thrust_top + 3), QRgb(0xFFFFFF));
  }

  void aTargetIsFoundAppliedAndUndoneFromTheWindow() {
    TogglePerformanceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(QtPerformanceWindow()));
    auto* parameter = qobject_cast<QComboBox*>(QtPerformanceControl(kIdParameterChoice));
    QVERIFY(parameter);
    parameter->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(parameter, Qt::Key_Down);  // to Thrust
    QCOMPARE(parameter->currentText(), QString("Thrust"));
    auto* speed = qobject_cast<QLineEdit*>(QtPerformanceControl(kIdTargetSpeedBox));
    QTest::mouseClick(speed, Qt::LeftButton);
    QTest::keyClicks(speed, "300");
    QTest::keyClick(speed, Qt::Key_Return);  // Find is the default button
    auto* result = qobject_cast<QLabel*>(QtPerformanceControl(kIdTargetResult));
    QCOMPARE(result->text(), QString("Thrust 4527 gives a max speed of 300."));
    auto* apply = qobject_cast<QPushButton*>(QtPerformanceControl(kIdApplyTarget));
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(flight_model.thrust, 4527);
    QCOMPARE(document.dirty, 1);
    QTest::keyClick(speed, Qt::Key_Z, Qt::ControlModifier);  // the main window's Undo
    QCOMPARE(flight_model.thrust, 3000);
    QCOMPARE(document.dirty, 0);
    QCOMPARE(speed->text(), QString("300"));  // the box's own undo did not run
    QTest::keyClick(speed, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(flight_model.thrust, 4527);
  }

  // Each parameter and speed with a wanted speed of ten digits: the longest texts there are.
  // Each wraps within the window's width and shows whole above the buttons.
  void everyResultFitsTheWindow() {
    TogglePerformanceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(QtPerformanceWindow()));
    auto* result = qobject_cast<QLabel*>(QtPerformanceControl(kIdTargetResult));
    auto* speed = qobject_cast<QLineEdit*>(QtPerformanceControl(kIdTargetSpeedBox));
    const int buttons_top = QtPerformanceControl(kIdApplyTarget)->geometry().top();
    QVERIFY(result->wordWrap());
    QVERIFY(result->geometry().bottom() < buttons_top);
    QVERIFY(result->geometry().right() < QtPerformanceWindow()->width());
    for (int parameter = 0; parameter < kParameterInputCount; ++parameter) {
      for (int target : {kTargetMaxSpeed, kTargetMinSpeed}) {
        {
          ActOnDialog on(ModelessDialog());
          PlatformSelectListItem(kIdParameterChoice, parameter);
          TellDialog(ModelessDialog(), kDialogCommand, kIdParameterChoice, kNotifySelectionChange);
          PlatformSelectListItem(kIdTargetSpeedChoice, target);
        }
        speed->setText("2147483647");
        QTest::mouseClick(QtPerformanceControl(kIdFindTarget), Qt::LeftButton);
        QVERIFY(result->text().startsWith("No "));
        QVERIFY2(result->heightForWidth(result->width()) <= result->height(),
                 qPrintable(result->text()));
      }
    }
  }

  // A key typed in the wanted speed's box takes the result away at once.
  void typingAnotherSpeedTakesTheResultAway() {
    TogglePerformanceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(QtPerformanceWindow()));
    auto* speed = qobject_cast<QLineEdit*>(QtPerformanceControl(kIdTargetSpeedBox));
    QTest::mouseClick(speed, Qt::LeftButton);
    QTest::keyClicks(speed, "70");
    QTest::keyClick(speed, Qt::Key_Return);
    auto* result = qobject_cast<QLabel*>(QtPerformanceControl(kIdTargetResult));
    auto* apply = QtPerformanceControl(kIdApplyTarget);
    QVERIFY(!result->text().isEmpty());
    QVERIFY(apply->isEnabled());
    QTest::keyClick(speed, Qt::Key_5);
    QCOMPARE(result->text(), QString());
    QVERIFY(!apply->isEnabled());
  }
};

QTEST_MAIN(PerformanceWindowTest)
#include "performance_window_test.moc"
