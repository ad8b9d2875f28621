/*
 * The frame's widths are added to the window's size before the core picks the outer corner, and
 * its left and top widths to that corner afterwards, since setGeometry positions the contents. A
 * first showing may go through this twice, before and after show().
 */
#include "platform/qt/qt_window_placement.h"

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "app/window/window_placement.h"
#include "platform/qt/qt_main_window_ref.h"
#include "platform/qt/qt_window_frame.h"

namespace {

// Right and bottom lie one past the last pixel: left 100 and width 50 give 150, where
// QRect::right() gives 149.
ScreenRect ToScreenRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The frame as the window manager tells it, or as Qt measured it around a shown window.
int FrameOf(QWidget* window, QMargins* frame) {
  if (QtReadFrameExtents(window, frame)) return 1;
  // Until it is shown Qt may have no frame to measure, and zero widths would pass for known ones.
  if (!window->isVisible()) return 0;
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  *frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
  return 1;
}

}  // namespace

int QtPlaceBesideMainWindow(QWidget* window) {
  // Nothing to stand beside: 1 spares the caller a second placing.
  if (!qt_main_window) return 1;
  QMargins frame;
  const int known = FrameOf(window, &frame);
  const QRect main = qt_main_window->frameGeometry();
  const QScreen* screen = qt_main_window->screen();
  const QRect work_area = screen ? screen->availableGeometry() : main;
  const QSize size = window->size();
  const ScreenPoint at = PlaceBesideMainWindow(
      ToScreenRect(work_area), ToScreenRect(main), size.width() + frame.left() + frame.right(),
      size.height() + frame.top() + frame.bottom());
  window->setGeometry(QRect(QPoint(at.x + frame.left(), at.y + frame.top()), size));
  return known;
}

void QtShowBesideMainWindow(QWidget* window) {
  // A window already visible keeps its place.
  if (!window->isVisible()) {
    const int frame_known = QtPlaceBesideMainWindow(window);
    window->show();
    if (!frame_known) QtPlaceBesideMainWindow(window);  // Qt knows the frame now
  }
  window->raise();
  window->activateWindow();
}
