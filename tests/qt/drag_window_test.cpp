// Dragging on the editor's real window: the press picks the wing tip, a move after the delay
// shows only the marker and the live text (and puts only that area on the screen), the release
// settles the outline by its rules and repaints it with the speeds of the new wing.
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QtTest>

#include "app/editing/mouse_editing.h"
#include "app/files/model_file.h"
#include "document/document.h"
#include "estimate/speed_estimates.h"
#include "model/outline.h"
#include "platform/qt/qt_surface.h"
#include "tests/qt/editor_window.h"
#include "tests/qt/image_compare.h"

namespace {

// Collects what the drawing area was asked to put on the screen.
class PaintSpy : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted |= static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

QPoint ScreenOf(int point) {
  return QPoint(ModelToScreenX(outline[point].x), ModelToScreenY(outline[point].y));
}

QPoint ScreenOfModel(int x, int y) {
  return QPoint(ModelToScreenX(x), ModelToScreenY(y));
}

// True when p lies within a pixel of the segment from a to b.
bool NearSegment(QPoint p, QPoint a, QPoint b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const double ex = a.x() + t * dx - p.x(), ey = a.y() + t * dy - p.y();
  return ex * ex + ey * ey <= 2.0;
}

}  // namespace

class DragWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenEditorWindow());
    area_ = QtCurrentMainWindow()->drawing_area();
  }
  void cleanup() {
    area_->removeEventFilter(&spy_);
    CloseEditorWindow();
  }

  // With Rule Preview off a move shows the marker and the live text alone.
  void dragMovesTheWingTipUnderTheRules() {
    display_options.show_rule_preview = 0;
    const int32_t max_speed = EstimateMaxSpeed();
    const int32_t min_speed = EstimateMinSpeed();
    const QImage before = area_->backing_image().copy();
    QTest::mousePress(area_, Qt::LeftButton, {}, ScreenOf(7) + QPoint(2, -1));
    QCOMPARE(drag_state.selected_point, 7);
    QTest::qWait(int(kDragDelayMs) + 20);

    area_->installEventFilter(&spy_);
    const QPoint target = ScreenOfModel(-10, 5);  // inside the fuselage corner at y 19
    QTest::mouseMove(area_, target);
    QCOMPARE(outline[7].x, -10);
    QCOMPARE(outline[7].y, 5);
    QCOMPARE(document.dirty, 1);
    // Only the marker and the live text changed, and only they went to the screen.
    const QImage during = area_->backing_image().copy();
    const QRect marker(target - QPoint(3, 3), QSize(7, 7));
    const QRect text_line(0, LayoutToScreenY(view_state.status_top + 4) - 1, area_->width(), 30);
    const QRegion allowed = QRegion(text_line) | QRegion(marker.adjusted(-1, -1, 1, 1));
    const QSet<QPoint> changed = ChangedPixels(before, during);
    QVERIFY(changed.size() > 24);
    for (const QPoint& p : changed) {
      QVERIFY2(allowed.contains(p), qPrintable(QString("%1,%2 changed").arg(p.x()).arg(p.y())));
    }
    QVERIFY(!spy_.painted.isEmpty());
    QVERIFY((spy_.painted - allowed).isEmpty());
    for (const QPoint& p : changed) QVERIFY2(spy_.painted.contains(p), "a changed pixel not shown");

    QTest::mouseRelease(area_, Qt::LeftButton, {}, target);
    QCOMPARE(outline[7].x, -10);
    QCOMPARE(outline[7].y, 20);  // just outside the fuselage corner
    QCOMPARE(outline[9].x, -10);
    QCOMPARE(outline[9].y, -20);
    QCOMPARE(document.dirty, 1);
    QCOMPARE(drag_state.drag_active, 0);
    // The repaint shows the new outline and the speeds computed from the smaller wing.
    QVERIFY(EstimateMaxSpeed() != max_speed || EstimateMinSpeed() != min_speed);
    const QImage after = area_->backing_image();
    QCOMPARE(after, RenderClientArea(area_->width(), area_->height()));
    const QRect speed_texts(12, 10, 150, 40);
    QVERIFY(before.copy(speed_texts) != after.copy(speed_texts));
  }

  // With Rule Preview on (as the editor starts) a move also shows, in the preview pen, the
  // segments the release will change: the wing tip pushed out of the fuselage and its mirror.
  // The next move takes the last preview away, and the release leaves the picture a paint of
  // the outline the preview showed.
  void dragShowsTheRulePreviewAndTakesTheLastAway() {
    const QImage before = area_->backing_image().copy();
    QTest::mousePress(area_, Qt::LeftButton, {}, ScreenOf(7));
    QTest::qWait(int(kDragDelayMs) + 20);
    QTest::mouseMove(area_, ScreenOfModel(-40, 160));
    const QPoint target = ScreenOfModel(-10, 5);
    QTest::mouseMove(area_, target);
    const QImage during = area_->backing_image().copy();
    // Where the release will leave the wing tips and what they join.
    const QPoint tip = ScreenOfModel(-10, 20), mirror = ScreenOfModel(-10, -20);
    const QPoint segments[][2] = {{ScreenOf(1), tip},    {tip, ScreenOf(8)},
                                  {ScreenOf(10), mirror}, {mirror, ScreenOf(3)}};
    const QRect marker(target - QPoint(3, 3), QSize(7, 7));
    const QRect text_line(0, LayoutToScreenY(view_state.status_top + 4) - 1, area_->width(), 30);
    int preview_pixels = 0;
    for (const QPoint& p : ChangedPixels(before, during)) {
      if (text_line.contains(p) || marker.adjusted(-1, -1, 1, 1).contains(p)) continue;
      bool near = false;
      for (const auto& s : segments) near = near || NearSegment(p, s[0], s[1]);
      QVERIFY2(near, qPrintable(QString("%1,%2 changed off the preview").arg(p.x()).arg(p.y())));
      ++preview_pixels;
    }
    QVERIFY(preview_pixels > 100);
    QTest::mouseRelease(area_, Qt::LeftButton, {}, target);
    QCOMPARE(outline[7].x, -10);
    QCOMPARE(outline[7].y, 20);
    QCOMPARE(outline[9].y, -20);
    QCOMPARE(area_->backing_image(), RenderClientArea(area_->width(), area_->height()));
  }

  // A Ctrl+drag puts the point on the grid crossing nearest to the cursor: metres at 100 %, a
  // line every 24 pixels and 24 units.
  void ctrlDragSnapsToTheGrid() {
    QTest::mousePress(area_, Qt::LeftButton, {}, ScreenOf(7));
    QTest::qWait(int(kDragDelayMs) + 20);
    const QPoint target = ScreenOfModel(-53, 131);
    QTest::mouseMove(area_, target);
    // QTest's moves carry no modifiers: the event as the window system sends it.
    QMouseEvent ctrl_move(QEvent::MouseMove, QPointF(target + QPoint(1, 0)),
                          QPointF(area_->mapToGlobal(target + QPoint(1, 0))), Qt::NoButton,
                          Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(area_, &ctrl_move);
    QCOMPARE(outline[7].x, -48);
    QCOMPARE(outline[7].y, 120);
    QTest::mouseRelease(area_, Qt::LeftButton, Qt::ControlModifier, target);
    QCOMPARE(outline[7].x, -48);
    QCOMPARE(outline[9].y, -120);
    // Saved and read back, the snapped point and its mirror are where the drag put them.
    QTemporaryDir project;
    CopyPath(document.project_dir, (project.path() + "/").toLocal8Bit().constData());
    QVERIFY(SaveModelFile("snapped.fmd"));
    outline[7] = outline[9] = {0, 0};
    QVERIFY(LoadModelFile("snapped.fmd"));
    QCOMPARE(outline[7].x, -48);
    QCOMPARE(outline[7].y, 120);
    QCOMPARE(outline[9].x, -48);
    QCOMPARE(outline[9].y, -120);
  }

  // While the mouse is held the moves keep arriving outside the window, left of and above it
  // with negative positions, and the release there ends the drag.
  void dragFollowsTheMouseOutsideTheWindow() {
    QTest::mousePress(area_, Qt::LeftButton, {}, ScreenOf(15));
    QTest::qWait(int(kDragDelayMs) + 20);
    QTest::mouseMove(area_, QPoint(-20, -10));
    QCOMPARE(outline[15].x, ScreenToModelX(-20));
    QCOMPARE(outline[15].y, ScreenToModelY(-10));
    QTest::mouseRelease(area_, Qt::LeftButton, {}, QPoint(-20, -10));
    QCOMPARE(drag_state.drag_active, 0);
    QCOMPARE(outline[15].y, 100);  // the fin tip stays between y 100 and 286
  }

  // A move too soon after a left press, or any move with only the right button held, leaves
  // the point where it was; the press still selects and the release ends the drag.
  void pressesThatOnlySelect_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("wait");
    QTest::newRow("left, moved at once") << Qt::LeftButton << 0;
    QTest::newRow("right, moved later") << Qt::RightButton << int(kDragDelayMs) + 20;
  }
  void pressesThatOnlySelect() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, wait);
    const OutlinePoint tip = outline[8];
    QTest::mousePress(area_, button, {}, ScreenOf(8));
    if (wait > 0) QTest::qWait(wait);
    QTest::mouseMove(area_, ScreenOf(8) + QPoint(30, 30));
    QTest::mouseRelease(area_, button, {}, ScreenOf(8) + QPoint(30, 30));
    QCOMPARE(drag_state.selected_point, 8);
    QCOMPARE(outline[8].x, tip.x);
    QCOMPARE(outline[8].y, tip.y);
    QCOMPARE(document.dirty, 0);
    QCOMPARE(drag_state.drag_active, 0);
  }

  // A real double-click arrives as press, release, double-click, release: the dialog opens at
  // the second release. (QTest::mouseDClick alone sends only the double-click.)
  void doubleClicksOpenTheirDialogs() {
    const struct {
      Qt::MouseButton button;
      const char* caption;
    } cases[] = {{Qt::LeftButton, "Aircraft Properties"}, {Qt::RightButton, "Power Plant"}};
    for (const auto& c : cases) {
      const QPoint at = ScreenOf(11);
      QTest::mousePress(area_, c.button, {}, at);
      QTest::mouseRelease(area_, c.button, {}, at);
      QCOMPARE(drag_state.selected_point, 11);
      QTest::mouseDClick(area_, c.button, {}, at);
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QString caption;
      WhenModal([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        dialog->close();
      });
      QTest::mouseRelease(area_, c.button, {}, at);
      QCOMPARE(caption, QString(c.caption));
      QCOMPARE(drag_state.pending_properties, 0);
      QCOMPARE(drag_state.pending_engine, 0);
    }
  }

 private:
  QtDrawingArea* area_ = nullptr;
  PaintSpy spy_;
};

QTEST_MAIN(DragWindowTest)
#include "drag_window_test.moc"
