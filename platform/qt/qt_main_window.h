// The main window on Qt: the menu built from its template above a drawing area that shows a
// backing image painted by the core. Window events become messages for MainWindowProc.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QMargins>
#include <QRegion>
#include <QWidget>
#include <map>

#include "app/main_window.h"

struct MenuTemplate;
class QAction;

// The client area. It is painted only from the backing image: no background is erased first,
// so nothing flickers.
class QtDrawingArea : public QWidget {
  Q_OBJECT

 public:
  explicit QtDrawingArea(QWidget* parent);

  // Paints the whole client area into the backing image through the core, then puts it on the
  // screen before returning.
  void PaintNow();
  // Puts part of the backing image on the screen at once.
  void ShowArea(const QRegion& area);
  QImage& backing_image() { return image_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Paints the whole client area into the backing image through the core.
  void RenderImage();
  void SendButton(QMouseEvent* event, WindowMessage left, WindowMessage right);

  QImage image_;
  bool image_stale_ = true;  // the image does not show the records yet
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
  void keyPressEvent(QKeyEvent* event) override;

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
