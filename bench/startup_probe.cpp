#include "startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

const char* watched_class = nullptr;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Delivers the first paint of the client area itself, so that the clock is read when it is
// done, then lets the program end as it would on Exit.
class FirstPaintProbe : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (done_ || event->type() != QEvent::Paint || !target->inherits(watched_class)) {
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
