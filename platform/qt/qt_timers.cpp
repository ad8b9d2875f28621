// The core's timers: single-shot QTimers, whose timeout becomes the main window's kTimer.
#include <QTimer>
#include <map>

#include "app/startup/main_window.h"
#include "boundary/window_services.h"

namespace {

std::map<int, QTimer*> timers;

QTimer* TimerOf(int timer) {
  // Indexing adds a null entry for a new id; through the reference the new timer is stored in the
  // map, so its timeout is connected just once.
  QTimer*& made = timers[timer];
  if (made == nullptr) {
    made = new QTimer();
    made->setSingleShot(true);
    QObject::connect(made, &QTimer::timeout, [timer] {
      WindowEvent e{kTimer};
      e.timer = timer;
      MainWindowProc(e);
    });
  }
  return made;
}

}  // namespace

void PlatformStartTimer(int timer, uint32_t milliseconds) {
  // Starting a timer still running begins its interval again, so an id has at most one timeout
  // pending.
  TimerOf(timer)->start(int(milliseconds));
}

void PlatformStopTimer(int timer) {
  // Unlike indexing, find adds no entry for an id never started.
  const auto found = timers.find(timer);
  if (found != timers.end()) found->second->stop();
}
