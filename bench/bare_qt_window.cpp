// The floor the editor's start-up is measured against: a bare Qt 6 main window of the same
// size with a menu bar and a client widget that paints itself, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include "startup_probe.h"

namespace {

class BareClientArea : public QWidget {
  Q_OBJECT

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

}  // namespace

int main(int argc, char** argv) {
  InstallFirstPaintProbe("BareClientArea");
  QApplication application(argc, argv);
  QMainWindow window;
  for (const char* title : {"&File", "&Edit", "&Display"}) {
    QMenu* menu = window.menuBar()->addMenu(title);
    menu->addAction("&Item");
  }
  window.menuBar()->addAction("&Help");
  window.setCentralWidget(new BareClientArea);
  window.resize(480, 600);
  window.show();
  return application.exec();
}

#include "bare_qt_window.moc"
