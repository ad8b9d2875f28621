#include "platform/qt/qt_main_window.h"

#include <QAction>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "boundary/window_services.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_main_window_ref.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_frame.h"
#include "render/device_scale.h"
#include "render/minimum_size.h"
#include "resources/templates.h"

namespace {

QPointer<QtMainWindow> current_window;

// The first local file a drag carries, in the file system's own bytes; empty when none.
QByteArray DraggedFile(const QMimeData* data) {
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return QFile::encodeName(url.toLocalFile());
  }
  return {};
}

// The logical pixel under the cursor: on a scaled screen, the one whose device pixels
// (render/device_scale.h) hold the device pixel under it, so that a click lands on what it
// is seen on. The window system reports the device pixel d as d / scale, so the nearest whole
// number to position * scale is d.
QPoint ClientPoint(QPointF at, const QWidget* area) {
  const double scale = DeviceScale(area->devicePixelRatioF());
  if (scale == 1.0) return at.toPoint();
  const auto logical = [scale](double position) {
    const double device = std::clamp(std::floor(position * scale + 0.5), -1e9, 1e9);
    return LogicalPosition(static_cast<int32_t>(device), scale);
  };
  return QPoint(logical(at.x()), logical(at.y()));
}

// Positions as the window system's mouse messages carry them: signed 16-bit.
WindowEvent MouseEvent(WindowMessage message, const QMouseEvent* event, const QWidget* area) {
  WindowEvent e{message};
  const QPoint at = ClientPoint(event->position(), area);
  e.x = static_cast<int16_t>(at.x());
  e.y = static_cast<int16_t>(at.y());
  e.left_button_down = (event->buttons() & Qt::LeftButton) ? 1 : 0;
  e.modifiers = QtModifiers(event->modifiers());
  e.middle_button_down = (event->buttons() & Qt::MiddleButton) ? 1 : 0;
  return e;
}

// A wheel turn with the cursor's client position. A horizontal wheel (or a touchpad's sideways
// swipe) arrives as what the core takes for it: a turn with Shift held.
WindowEvent WheelEvent(const QWheelEvent* event, const QWidget* area) {
  WindowEvent e{kMouseWheel};
  const QPoint at = ClientPoint(event->position(), area);
  e.x = static_cast<int16_t>(at.x());
  e.y = static_cast<int16_t>(at.y());
  e.modifiers = QtModifiers(event->modifiers());
  const QPoint turn = event->angleDelta();
  e.wheel_delta = turn.y();
  if (turn.y() == 0 && turn.x() != 0) {
    e.wheel_delta = turn.x();
    e.modifiers |= kModifierShift;
  }
  return e;
}

// The whole client area, painted by the core on the surface.
void PaintClient(DrawingSurface* surface, const ClientRect& client, double scale) {
  WindowEvent e{kWindowPaint};
  e.surface = surface;
  e.client = client;
  e.device_scale = scale;
  MainWindowProc(e);
}

}  // namespace

QtMainWindow* QtCurrentMainWindow() {
  return current_window.data();
}

QtDrawingArea::QtDrawingArea(QWidget* parent) : QWidget(parent), picture_(this, PaintClient) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setCursor(Qt::CrossCursor);
  // The keys come to the client area, and go on from it to the main window.
  setFocusPolicy(Qt::StrongFocus);
}

// A hidden window is not painted (its first paint comes when it is shown); the picture is then
// brought up to date by that paint.
void QtDrawingArea::PaintNow() {
  picture_.MarkStale();
  if (isVisible()) repaint();
}

// What lies wholly outside the client area is never seen, and is not kept for a later paint.
void QtDrawingArea::ShowArea(const QRegion& area) {
  const QRegion shown = area.intersected(rect());
  if (shown.isEmpty()) {
    ClearDrawing(&picture_.waiting());
    return;
  }
  repaint(shown);
}

// The backing store keeps its pixels from one paint to the next, but a new one (the window
// was resized or shown again, or the window system made it anew) holds nothing yet.
void QtDrawingArea::resizeEvent(QResizeEvent*) {
  picture_.MarkStale();
  WindowEvent e{kWindowSize};
  e.width = static_cast<uint16_t>(width());
  e.height = static_cast<uint16_t>(height());
  MainWindowProc(e);
}

void QtDrawingArea::moveEvent(QMoveEvent*) {
  picture_.MarkStale();
}

void QtDrawingArea::showEvent(QShowEvent*) {
  picture_.MarkStale();
}

void QtDrawingArea::paintEvent(QPaintEvent* event) {
  picture_.Paint(event);
}

void QtDrawingArea::SendButton(QMouseEvent* event, WindowMessage left, WindowMessage right) {
  if (event->button() == Qt::LeftButton) MainWindowProc(MouseEvent(left, event, this));
  if (event->button() == Qt::RightButton) MainWindowProc(MouseEvent(right, event, this));
}

void QtDrawingArea::mousePressEvent(QMouseEvent* event) {
  SendButton(event, kLeftButtonDown, kRightButtonDown);
  if (event->button() == Qt::MiddleButton) MainWindowProc(MouseEvent(kMiddleButtonDown, event, this));
}

void QtDrawingArea::mouseReleaseEvent(QMouseEvent* event) {
  SendButton(event, kLeftButtonUp, kRightButtonUp);
  if (event->button() == Qt::MiddleButton) MainWindowProc(MouseEvent(kMiddleButtonUp, event, this));
}

void QtDrawingArea::wheelEvent(QWheelEvent* event) {
  MainWindowProc(WheelEvent(event, this));
}

bool QtDrawingArea::focusNextPrevChild(bool) {
  return false;
}

// Arrives between the two clicks' releases, instead of the second press.
void QtDrawingArea::mouseDoubleClickEvent(QMouseEvent* event) {
  SendButton(event, kLeftButtonDoubleClick, kRightButtonDoubleClick);
}

void QtDrawingArea::mouseMoveEvent(QMouseEvent* event) {
  MainWindowProc(MouseEvent(kMouseMove, event, this));
}

QtMainWindow::QtMainWindow(const MenuTemplate& menu) : drawing_area_(new QtDrawingArea(this)) {
  setCentralWidget(drawing_area_);
  drawing_area_->setFocus();
  // The client area keeps the size below which the status texts would overlap; the window's
  // minimum follows from it and the menu bar.
  const ClientSize least = MinimumClientSize();
  drawing_area_->setMinimumSize(least.width, least.height);
  BuildMenu(menu);
  setAcceptDrops(true);
  current_window = this;
  qt_main_window = this;
}

QtMainWindow::~QtMainWindow() {
  if (qt_main_window == this) qt_main_window = nullptr;
}

QAction* QtMainWindow::CommandAction(int command) const {
  const auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

// A check mark shows only on a checkable action, and Qt toggles a checkable action when it is
// chosen; so an item is checkable exactly while it carries the mark.
void QtMainWindow::SetCommandCheck(int command, int checked) {
  QAction* action = CommandAction(command);
  if (!action) return;
  checks_[command] = checked ? 1 : 0;
  action->setCheckable(checked != 0);
  action->setChecked(checked != 0);
}

// The client's own position and size: once the window exists, Qt no longer knows that the
// position it was created at was meant for the frame.
void QtMainWindow::FitFrame(QRect outer, QMargins frame) {
  const QRect inner = outer.marginsRemoved(frame);
  if (geometry() != inner) setGeometry(inner);
}

// Keys the core does not take go on to Qt (the menu bar's mnemonics, for one).
void QtMainWindow::keyPressEvent(QKeyEvent* event) {
  WindowEvent e{kKeyDown};
  e.key = QtKeyCode(event);
  e.modifiers = QtModifiers(event->modifiers());
  if (e.key != 0 && MainWindowProc(e) == MessageResult::kHandled) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool QtMainWindow::focusNextPrevChild(bool) {
  return false;
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // the core destroys the window when the document may be left
  MainWindowProc(WindowEvent{kWindowClose});
}

void QtMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The core decides what the file does, once the drop has ended.
void QtMainWindow::dropEvent(QDropEvent* event) {
  const QByteArray path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  QMetaObject::invokeMethod(
      this,
      [path] {
        WindowEvent e{kFileDropped};
        e.path = path.constData();
        MainWindowProc(e);
      },
      Qt::QueuedConnection);
}

void QtMainWindow::BuildMenu(const MenuTemplate& menu) {
  for (int i = 0; i < menu.entry_count; ++i) {
    const MenuEntry& entry = menu.entries[i];
    if (entry.kind == MenuEntryKind::kPopup) {
      i = AddPopupEntries(menuBar()->addMenu(entry.text), menu, i + 1);
    } else if (entry.kind == MenuEntryKind::kItem) {
      AddCommand(menuBar()->addAction(entry.text), entry.command, entry.checked);
    }
  }
}

// Fills the popup from the entries starting at `first`; returns the index of its end.
int QtMainWindow::AddPopupEntries(QMenu* popup, const MenuTemplate& menu, int first) {
  int i = first;
  for (; i < menu.entry_count && menu.entries[i].kind != MenuEntryKind::kEndPopup; ++i) {
    const MenuEntry& entry = menu.entries[i];
    if (entry.kind == MenuEntryKind::kPopup) {
      QMenu* submenu = popup->addMenu(entry.text);
      if (entry.command != 0) actions_[entry.command] = submenu->menuAction();  // to grey it
      i = AddPopupEntries(submenu, menu, i + 1);
    } else if (entry.kind == MenuEntryKind::kSeparator) {
      QAction* separator = popup->addSeparator();
      if (entry.command != 0) actions_[entry.command] = separator;
    } else {
      AddCommand(popup->addAction(entry.text), entry.command, entry.checked);
    }
  }
  return i;
}

void QtMainWindow::AddCommand(QAction* action, int command, int checked) {
  action->setData(command);
  actions_[command] = action;
  SetCommandCheck(command, checked);
  connect(action, &QAction::triggered, this, [this, command] { ChooseCommand(command); });
}

void QtMainWindow::ChooseCommand(int command) {
  SetCommandCheck(command, checks_[command]);  // undo Qt's own toggle
  WindowEvent e{kWindowCommand};
  e.command = command;
  MainWindowProc(e);
}

// --- the main window's part of the platform boundary ---

void PlatformCreateMainWindow(int32_t x, int32_t y, int32_t width, int32_t height,
                              const char* title, const MenuTemplate& menu) {
  delete current_window.data();  // there is one main window
  QtMainWindow* window = new QtMainWindow(menu);
  window->setWindowTitle(QString::fromLocal8Bit(title));
  window->move(x, y);  // a window's position is its frame's
  window->resize(width, height);
  MainWindowProc(WindowEvent{kWindowCreate});
}

// The window was created with its outer size. Where the window manager tells its frame before
// the window is shown, the first paint is already at the size that frame leaves; where it tells
// only once the window is up, the window is refitted at once, which lays out and paints once
// more. Without a window manager there is no frame and nothing changes.
void PlatformShowMainWindow() {
  QtMainWindow* window = QtCurrentMainWindow();
  if (!window) return;
  const QRect outer(window->pos(), window->size());
  QMargins frame;
  const int known_before = QtReadFrameExtents(window, &frame);
  if (known_before) window->FitFrame(outer, frame);
  window->show();
  if (!known_before && QtReadFrameExtents(window, &frame)) window->FitFrame(outer, frame);
}

void PlatformDestroyWindow() {
  QtMainWindow* window = QtCurrentMainWindow();
  if (!window) return;
  window->hide();
  current_window = nullptr;
  qt_main_window = nullptr;
  MainWindowProc(WindowEvent{kWindowDestroy});
  window->deleteLater();  // its own event handler may still be running
}

void PlatformSetWindowTitle(const char* title) {
  if (QtMainWindow* window = QtCurrentMainWindow()) {
    window->setWindowTitle(QString::fromLocal8Bit(title));
  }
}

// Qt hands the texts to AT-SPI (on Linux) as the drawing area's name and description; each
// setter sends its own change event (QAccessible::NameChanged, DescriptionChanged) when the
// text differs, so a screen reader that listens reads the new description once.
void PlatformDescribePlanView(const char* name, const char* description) {
  QtMainWindow* window = QtCurrentMainWindow();
  if (!window) return;
  QtDrawingArea* area = window->drawing_area();
  area->setAccessibleName(QString::fromUtf8(name));
  area->setAccessibleDescription(QString::fromUtf8(description));
}

void PlatformRepaintNow() {
  if (QtMainWindow* window = QtCurrentMainWindow()) window->drawing_area()->PaintNow();
}

// In the font the surface draws its texts with, as it decodes them.
void PlatformMeasureText(const char* text, int length, int32_t* width, int32_t* height) {
  const QFontMetrics metrics(QGuiApplication::font());
  *width = metrics.horizontalAdvance(QString::fromLatin1(text, qsizetype(length)));
  *height = metrics.height();
}

void PlatformCheckMenuItem(int command, int checked) {
  if (QtMainWindow* window = QtCurrentMainWindow()) window->SetCommandCheck(command, checked);
}

void PlatformEnableMenuItem(int command, int enabled) {
  QtMainWindow* window = QtCurrentMainWindow();
  QAction* action = window ? window->CommandAction(command) : nullptr;
  if (action) action->setEnabled(enabled != 0);
}

void PlatformSetMenuItemText(int command, const char* text) {
  QtMainWindow* window = QtCurrentMainWindow();
  QAction* action = window ? window->CommandAction(command) : nullptr;
  if (action) action->setText(QString::fromUtf8(text));
}

void PlatformShowMenuItem(int command, int shown) {
  QtMainWindow* window = QtCurrentMainWindow();
  QAction* action = window ? window->CommandAction(command) : nullptr;
  if (action) action->setVisible(shown != 0);
}

void PlatformCaptureMouse() {
  if (QtMainWindow* window = QtCurrentMainWindow()) window->drawing_area()->grabMouse();
}

void PlatformReleaseMouse() {
  if (QtMainWindow* window = QtCurrentMainWindow()) window->drawing_area()->releaseMouse();
}
