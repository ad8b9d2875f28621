#include "startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

const char* watched_class = nullptr;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The client size asked for by KVN_PROBE_CLIENT_SIZE ("3840x2160"); empty when unset.
QSize AskedClientSize() {
  const char* text = std::getenv("KVN_PROBE_CLIENT_SIZE");
  int width = 0, height = 0;
  if (!text || std::sscanf(text, "%dx%d", &width, &height) != 2) return QSize();
  return QSize(width, height);
}

// Delivers the first paint of the client area itself, so that the clock is read when it is
// done, then lets the program end as it would on Exit. With a client size asked for, paints at
// another size only resize the window, and the first paint at that size counts.
class FirstPaintProbe : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (done_ || event->type() != QEvent::Paint || !target->inherits(watched_class)) {
      return false;
    }
    QWidget* client = static_cast<QWidget*>(target);
    const QSize asked = AskedClientSize();
    if (asked.isValid() && client->size() != asked) {
      // Not from inside the paint: the resize paints again.
      QWidget* window = client->window();
      const QSize outer = window->size() + asked - client->size();
      QMetaObject::invokeMethod(
          window, [window, outer] { window->resize(outer); }, Qt::QueuedConnection);
      return false;
    }
    done_ = true;
    target->event(event);
    std::printf("%lld\n", MonotonicNanoseconds());
    std::fflush(stdout);
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
    return true;
  }

 private:
  bool done_ = false;
};

void InstallOnApplication() {
  QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

}  // namespace

void InstallFirstPaintProbe(const char* widget_class) {
  watched_class = widget_class;
  qAddPreRoutine(InstallOnApplication);
}
