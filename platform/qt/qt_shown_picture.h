// The picture a widget of the core's shows (the main window's client area, a dialog's panel),
// and its one owner: only this class knows where the picture's pixels are and when they must
// be painted afresh.
//
// How a paint happens, from the event to the screen:
//  1. The core asks for it. RequestRepaint calls PlatformRepaintNow, which marks the client
//     area's picture stale and calls QWidget::repaint(): Qt sends the paint event at once.
//     Drawing made outside a paint (the drag marker and its live text, through
//     PlatformBorrowSurface) cannot go to the screen then; it is recorded in waiting(), and
//     PlatformReturnSurface repaints just the area it touched.
//  2. Qt opens the window's backing store for the paint (under xcb, QBackingStore::beginPaint
//     first waits for the X server, a round trip) and the widget's paintEvent calls Paint().
//  3. Where the painter draws into that backing store as RGB32 pixels, one to one with the
//     widget's device pixels (at 100 %, and on a scaled screen wherever the widget lies on whole
//     device pixels, as at 200 %), the picture is those very pixels: a QtSurface of the
//     screen's scale (render/device_scale.h) is laid over them, and the core draws straight
//     into them. A stale picture is painted whole (the widget's painter: for
//     the client area MainWindowProc's kWindowPaint, PaintView); otherwise only the waiting
//     drawing is replayed onto what is there, which is why the picture must stay where it is
//     between paints (the drag marker's XOR takes itself away again). The QtSurface holds its
//     figures back and draws them together (render/memory/pixel_batch.h), fills covered by
//     later fills left out; the picture is complete when the surface is destroyed.
//     Where the backing store cannot be drawn into so (another pixel format, a widget placed
//     between device pixels, at 150 %), the picture is an image of its own, painted the same
//     way and copied into the paint. On a scaled screen that image holds the device's pixels,
//     painted by the core at the window's device pixel ratio and copied one to one, never
//     resampled. A move to a screen of another ratio paints the picture anew at it, in a new
//     image or in the new backing store.
//     A paint for anything but the screen (a grab) copies the picture, painted afresh if stale.
//  4. paintEvent returns and Qt flushes the backing store to the window: under xcb it sends the
//     painted area to the X server, which copies it to the screen.
#pragma once

#include <QImage>
#include <QRegion>
#include <functional>

#include "render/memory/recorded_drawing.h"
#include "render/surface.h"

class QPaintEvent;
class QWidget;

class QtShownPicture {
 public:
  // Paints the whole picture of the widget, of the logical size given, on the surface of device
  // pixels, `scale` of them to a logical pixel.
  using Painter =
      std::function<void(DrawingSurface* surface, const ClientRect& client, double scale)>;

  QtShownPicture(QWidget* widget, Painter painter);

  // The next paint paints the whole picture afresh (the records changed, or the window's
  // backing store is a new one that holds nothing yet).
  void MarkStale() { stale_ = true; }
  // Drawing made outside a paint, drawn onto the picture at the next paint.
  RecordedDrawing& waiting() { return waiting_; }
  // What the widget's paintEvent does.
  void Paint(QPaintEvent* event);
  // A copy of the picture as it is shown; null for a widget of no pixels.
  QImage Copy() const;
  // True where the backing store could not be drawn into, so that the picture is an image of
  // its own, copied at every paint.
  bool HoldsOwnImage() const { return !own_image_.isNull(); }

 private:
  void Draw(QImage& picture, double scale);
  void CopyInto(class QPainter& painter, const QRegion& region);

  QWidget* widget_;
  Painter painter_;
  QImage own_image_;                   // only where the backing store cannot be drawn into
  bool stale_ = true;                  // what is shown does not show the records yet
  // True when these pixels are the backing store's that the last paint drew the picture in.
  bool InLastStore(const QImage& pixels) const;

  const uchar* shown_bits_ = nullptr;  // where the last paint found the backing store's pixels
  QSize shown_size_;                   // and how many
  RecordedDrawing waiting_;
};
