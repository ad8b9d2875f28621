// The Performance window on real widgets: opened with F2 beside the main window, its panel's
// pixels, and a target found, applied and undone with the main window's keys.
#include "app/performance/performance_window.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/history/edit_history.h"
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
    const QRect main = QtCurrentMainWindow()->frameGeometry();
    QVERIFY(!window->frameGeometry().intersects(main));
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
};

QTEST_MAIN(PerformanceWindowTest)
#include "performance_window_test.moc"
