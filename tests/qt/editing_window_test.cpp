// Everyday editing on the editor's real window: a drag taken back with Ctrl+Z and the file saved
// again as it was, the arrow keys, the wheel zooming about the cursor, the middle button panning,
// and a panned picture that changes nothing outside the plan panel.
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/editing/mouse_editing.h"
#include "app/files/model_file.h"
#include "app/history/edit_history.h"
#include "document/document.h"
#include "model/outline.h"
#include "platform/qt/qt_surface.h"
#include "resources/shell_resources.h"
#include "tests/qt/editor_window.h"
#include "tests/qt/image_compare.h"
#include "view/drag_state.h"

namespace {

QPoint ScreenOf(int point) {
  return QPoint(ModelToScreenX(outline[point].x), ModelToScreenY(outline[point].y));
}

std::string FileBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void SendWheel(QWidget* widget, QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
  QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class EditingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenEditorWindow());
    area_ = QtCurrentMainWindow()->drawing_area();
  }
  void cleanup() { CloseEditorWindow(); }

  void dragUndoneWithCtrlZThenSavedWritesTheOriginalBytes() {
    QTemporaryDir project;
    QVERIFY(project.isValid());
    const QByteArray dir = (project.path() + "/").toLocal8Bit();
    CopyPath(document.project_dir, dir.constData());
    document.format_version = 2;
    QVERIFY(SaveModelFile("plane.fmd"));
    const QString path = project.path() + "/plane.fmd";
    const std::string original = FileBytes(path);
    QVERIFY(LoadModelFile("plane.fmd"));  // as Open leaves it
    CopyPath(document.current_path, "plane.fmd");
    const std::vector<OutlinePoint> points(outline, outline + kOutlinePointCount);
    QVERIFY(!Command(kCommandUndo)->isEnabled());

    QTest::mousePress(area_, Qt::LeftButton, {}, ScreenOf(7));
    QTest::qWait(int(kDragDelayMs) + 20);
    QTest::mouseMove(area_, ScreenOf(7) + QPoint(30, 25));
    QTest::mouseRelease(area_, Qt::LeftButton, {}, ScreenOf(7) + QPoint(30, 25));
    QCOMPARE(document.dirty, 1);
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor - plane.fmd *"));
    QVERIFY(Command(kCommandUndo)->isEnabled());
    QTest::keyClick(area_, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(document.dirty, 0);
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor - plane.fmd"));
    QVERIFY(FileBytes(path) != original);

    QTest::keyClick(area_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document.dirty, 1);  // the file now holds the dragged wing
    for (int i = 0; i < kOutlinePointCount; ++i) {
      QCOMPARE(outline[i].x, points[i].x);
      QCOMPARE(outline[i].y, points[i].y);
    }
    const QImage undone = area_->backing_image().copy();
    QCOMPARE(undone, RenderClientArea(area_->width(), area_->height()));
    QVERIFY(!Command(kCommandUndo)->isEnabled());
    QVERIFY(Command(kCommandRedo)->isEnabled());
    QTest::keyClick(area_, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(FileBytes(path), original);
    QCOMPARE(document.dirty, 0);

    Command(kCommandRedo)->trigger();  // the menu item does what the key does
    QCOMPARE(document.dirty, 1);
    QVERIFY(area_->backing_image() != undone);
  }

  void arrowKeysPlaceTheSelectedPoint() {
    QTest::mouseClick(area_, Qt::LeftButton, {}, ScreenOf(11));
    QCOMPARE(drag_state.selected_point, 11);
    QTest::keyClick(area_, Qt::Key_Left);
    QTest::keyClick(area_, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(outline[11].x, -171);
    QCOMPARE(outline[11].y, 69);
    QCOMPARE(outline[13].y, -69);
    QCOMPARE(area_->backing_image(), RenderClientArea(area_->width(), area_->height()));
    QTest::keyClick(area_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(outline[11].x, -170);
    QCOMPARE(outline[11].y, 59);
  }

  // Tab and Shift+Tab reach the core instead of moving Qt's focus; Enter opens the Point
  // dialog; the zoom keys come as Qt names them on the main keys and on the keypad.
  void keysChooseThePointAndStepTheZoom() {
    drag_state.selected_point = 0;  // the selection outlives a window
    QTest::keyClick(area_, Qt::Key_Tab);
    QTest::keyClick(area_, Qt::Key_Tab);
    QCOMPARE(drag_state.selected_point, 2);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(area_));
    QTest::keyClick(area_, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(area_, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(area_, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(drag_state.selected_point, 18);
    QCOMPARE(area_->backing_image(), RenderClientArea(area_->width(), area_->height()));
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      float zoom;
    } zooms[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 1.5f},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 2.0f},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 3.0f},
        {Qt::Key_Minus, Qt::ControlModifier, 2.0f},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 1.5f},
    };
    for (const auto& z : zooms) {
      QTest::keyClick(area_, z.key, z.modifiers);
      QCOMPARE(view_state.zoom, z.zoom);
    }
    const int32_t pan_x = view_state.pan_x;  // the zoom kept the panel's centre in place
    QTest::keyClick(area_, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(view_state.pan_x, pan_x - 36);  // a metre at 150 %
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
      QWidget* dialog = QApplication::activeModalWidget();
      opened = dialog && dialog->windowTitle() == "Point";
      if (dialog) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(area_, Qt::Key_Return);
    QVERIFY(opened);
    QCOMPARE(document.dirty, 0);
  }

  void ctrlWheelZoomsAboutTheCursor() {
    const QPoint at = ScreenOf(7);
    SendWheel(area_, at, 120, Qt::ControlModifier);
    QCOMPARE(view_state.zoom, 1.5f);
    QCOMPARE(ScreenOf(7), at);  // the wing tip stays under the cursor
    QVERIFY(Command(kCommandZoom150)->isChecked());
    QVERIFY(!Command(kCommandZoom100)->isChecked());
    SendWheel(area_, at, -240, Qt::ControlModifier);
    QCOMPARE(view_state.zoom, 0.75f);
    QCOMPARE(ScreenOf(7), at);
    QVERIFY(Command(kCommandZoom75)->isChecked());
    QCOMPARE(area_->backing_image(), RenderClientArea(area_->width(), area_->height()));
  }

  // Home fits the outline into the plan panel, Ctrl+0 goes back to 100 % and no pan.
  void homeFitsAndCtrlZeroResetsTheView() {
    SendWheel(area_, QPoint(50, 50), 120, Qt::NoModifier);
    QTest::keyClick(area_, Qt::Key_Home);
    QCOMPARE(view_state.zoom, 1.0f);  // the default outline at the test's size
    QCOMPARE(view_state.pan_x, 0);
    QVERIFY(view_state.pan_y != 40);
    const QRect panel(view_state.panel_left + 8, view_state.plan_top + 8,
                      view_state.panel_right - view_state.panel_left - 15,
                      view_state.plan_bottom - view_state.plan_top - 15);
    for (int i = 0; i < kEditablePointCount; ++i) QVERIFY2(panel.contains(ScreenOf(i)), qPrintable(QString::number(i)));
    QCOMPARE(area_->backing_image(), RenderClientArea(area_->width(), area_->height()));
    SendWheel(area_, QPoint(50, 50), 240, Qt::ControlModifier);
    QTest::keyClick(area_, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view_state.zoom, 1.0f);
    QCOMPARE(view_state.pan_x, 0);
    QCOMPARE(view_state.pan_y, 0);
    QVERIFY(Command(kCommandZoom100)->isChecked());
    QCOMPARE(area_->backing_image(), RenderClientArea(area_->width(), area_->height()));
  }

  void wheelAndMiddleButtonPan() {
    const QPoint nose = ScreenOf(0);
    SendWheel(area_, QPoint(50, 50), 120, Qt::NoModifier);
    QCOMPARE(ScreenOf(0), nose + QPoint(0, 40));
    SendWheel(area_, QPoint(50, 50), -120, Qt::ShiftModifier);
    QCOMPARE(ScreenOf(0), nose + QPoint(-40, 40));
    SendMouse(area_, QEvent::MouseButtonPress, QPoint(100, 100), Qt::MiddleButton,
              Qt::MiddleButton);
    SendMouse(area_, QEvent::MouseMove, QPoint(70, 130), Qt::NoButton, Qt::MiddleButton);
    SendMouse(area_, QEvent::MouseButtonRelease, QPoint(70, 130), Qt::MiddleButton, Qt::NoButton);
    QCOMPARE(ScreenOf(0), nose + QPoint(-70, 70));
    QCOMPARE(area_->backing_image(), RenderClientArea(area_->width(), area_->height()));
    // A press on the moved nose picks it.
    QTest::mouseClick(area_, Qt::LeftButton, {}, ScreenOf(0));
    QCOMPARE(drag_state.selected_point, 0);
  }

  // Panned, the model is drawn only inside the plan panel's white area: the frames, the
  // status strip and the background are the unpanned picture's.
  void aPannedPictureChangesOnlyThePlanPanel() {
    const QImage unpanned = RenderClientArea(area_->width(), area_->height());
    view_state.pan_x = -150;
    view_state.pan_y = 90;
    const QImage panned = RenderClientArea(area_->width(), area_->height());
    // Unpanned, a grid line on the panel's right or bottom edge shows where the frame leaves
    // its corner pixel out; panned, the clip keeps to the white area.
    const QRect panel(view_state.panel_left, view_state.plan_top,
                      view_state.panel_right - view_state.panel_left + 1,
                      view_state.plan_bottom - view_state.plan_top + 1);
    const QSet<QPoint> changed = ChangedPixels(unpanned, panned);
    QVERIFY(changed.size() > 100);
    for (const QPoint& p : changed) {
      QVERIFY2(panel.contains(p), qPrintable(QString("%1,%2 changed").arg(p.x()).arg(p.y())));
    }
  }

 private:
  QtDrawingArea* area_ = nullptr;
};

QTEST_MAIN(EditingWindowTest)
#include "editing_window_test.moc"
