// A widget's pixels in its window's own image (Qt's backing store), where the core's surface
// can draw them straight for the screen, without a picture of its own copied there.
#pragma once

#include <QImage>

class QPainter;
class QWidget;

// The pixels of the window's image under the area, without a copy; null where they cannot be
// drawn into as the surface draws (another format, a scaled screen, no image).
QImage ShownPixels(const QWidget* area);
// True when the painter paints into the window's image, for the screen; not for a grab into a
// pixmap.
bool PaintsWindowImage(QPainter& painter, const QWidget* area);
// The pixels under the area that this paint for the screen may draw into: where ShownPixels
// finds them, one to one with the painter's own placing of the area. Null where they cannot be
// drawn into so.
QImage PaintedPixels(QPainter& painter, const QWidget* area);
