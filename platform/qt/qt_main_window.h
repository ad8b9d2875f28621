// The main window on Qt: the menu built from its template above a drawing area that the core
// paints. Window events become messages for MainWindowProc.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QMargins>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <map>

#include "app/startup/main_window.h"
#include "platform/qt/qt_shown_picture.h"

struct MenuTemplate;
class QAction;

// The client area: its mouse events become the core's messages, and its picture, which the
// core paints, is kept by a QtShownPicture (qt_shown_picture.h tells how a paint reaches the
// screen). No background is erased first, so nothing flickers.
class QtDrawingArea : public QWidget {
  Q_OBJECT

 public:
  explicit QtDrawingArea(QWidget* parent);

  // Paints the whole client area through the core and puts it on the screen before returning.
  void PaintNow();
  // Draws what waits in waiting_drawing() and puts that area on the screen at once.
  void ShowArea(const QRegion& area);
  // Drawing made outside a paint, drawn onto what is shown at the next paint.
  RecordedDrawing& waiting_drawing() { return picture_.waiting(); }
  // A copy of the picture as it is shown; null for a client area of no pixels.
  QImage backing_image() const { return picture_.Copy(); }
  // True where the window's backing store could not be drawn into, so that the picture is an
  // image of its own, copied.
  bool HoldsOwnPicture() const { return picture_.HoldsOwnImage(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // Tab and Shift+Tab select the outline's points: they never move Qt's focus, whatever else
  // the window comes to hold, and go on to the main window as keys.
  bool focusNextPrevChild(bool next) override;

 private:
  void SendButton(QMouseEvent* event, WindowMessage left, WindowMessage right);

  QtShownPicture picture_;
};

class QtMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit QtMainWindow(const MenuTemplate& menu);
  ~QtMainWindow() override;

  QtDrawingArea* drawing_area() const { return drawing_area_; }
  // The menu item of a command; null when the menu has none.
  QAction* CommandAction(int command) const;
  // A menu item's check mark; only the core changes it, choosing an item does not.
  void SetCommandCheck(int command, int checked);
  // Places and sizes the client area so that the frame around it covers `outer`.
  void FitFrame(QRect outer, QMargins frame);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The client area is the one thing to focus: Tab comes to keyPressEvent, for the core.
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildMenu(const MenuTemplate& menu);
  int AddPopupEntries(QMenu* popup, const MenuTemplate& menu, int first);
  void AddCommand(QAction* action, int command, int checked);
  void ChooseCommand(int command);

  QtDrawingArea* drawing_area_;
  std::map<int, QAction*> actions_;
  std::map<int, int> checks_;
};

// The main window while it exists; null before it is created and once it is destroyed.
QtMainWindow* QtCurrentMainWindow();
