#include "tools/result_ring.h"

#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <new>

namespace {

// A quarter of a mebibyte: the text of about 170 files of a check (1.5 KB a file), as far as a
// worker is ahead of the printing nearly always (with half of that, workers wait on the
// printing and a check takes half as long again). The parent maps every worker's ring and,
// writing to a file, counts each in its memory.
constexpr size_t kCapacity = size_t{1} << 18;

}  // namespace

// Positions count every byte ever written, so they only grow; a position's place in the ring
// is the position modulo the capacity.
struct ResultRing {
  pid_t parent;                     // who made the ring, to notice that it is gone
  uint64_t head;                    // the worker's: where the next text goes
  std::atomic<uint64_t> tail;       // the parent's: everything before it is printed
  std::atomic<uint32_t> given_back; // counts the parent's GiveBackResultRoom, for the waits
  std::atomic<uint32_t> waiting;    // the worker waits for room
  std::atomic<uint64_t> wanted;     // the tail the waiting worker needs
  alignas(64) char text[kCapacity];
};

ResultRing* CreateResultRing() {
  void* memory = mmap(nullptr, sizeof(ResultRing), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return nullptr;
  ResultRing* ring = new (memory) ResultRing;
  ring->parent = getpid();
  ring->head = 0;
  ring->tail.store(0);
  ring->given_back.store(0);
  ring->waiting.store(0);
  ring->wanted.store(0);
  return ring;
}

void DestroyResultRing(ResultRing* ring) {
  if (ring != nullptr) munmap(ring, sizeof(ResultRing));
}

// Half the ring: a text that does not fit before the ring's end starts again at its
// beginning, and with the bytes it skips it then still fits once all before it is printed.
size_t ResultRingCapacity() {
  return kCapacity / 2;
}

namespace {

// The futex is shared between processes, so not the private kind. A wait ends by itself now
// and then, so that a worker whose parent has gone notices it.
void WaitForChange(std::atomic<uint32_t>& word, uint32_t seen) {
  const timespec timeout{0, 100 * 1000 * 1000};
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAIT, seen, &timeout, nullptr, 0);
}

void WakeWaiter(std::atomic<uint32_t>& word) {
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAKE, 1, nullptr, nullptr, 0);
}

// Where the text goes: whole inside the ring, so a text that would run past its end starts
// again at its beginning; the bytes skipped are given back with the text after them.
uint64_t PlaceText(uint64_t head, size_t size) {
  if (head % kCapacity + size > kCapacity) return head - head % kCapacity + kCapacity;
  return head;
}

}  // namespace

uint64_t ReserveResultRoom(ResultRing* ring, size_t size, void (*before_waiting)(void*),
                           void* context) {
  const uint64_t start = PlaceText(ring->head, size);
  const uint64_t end = start + size;
  if (end - ring->tail.load() > kCapacity) {
    before_waiting(context);
    ring->wanted.store(end - kCapacity);
    ring->waiting.store(1);
    for (;;) {
      const uint32_t seen = ring->given_back.load();
      if (end - ring->tail.load() <= kCapacity) break;
      if (getppid() != ring->parent) return UINT64_MAX;
      WaitForChange(ring->given_back, seen);
    }
    ring->waiting.store(0);
  }
  ring->head = end;
  return start;
}

char* ResultText(ResultRing* ring, uint64_t position) {
  return ring->text + position % kCapacity;
}

void GiveBackResultRoom(ResultRing* ring, uint64_t end) {
  ring->tail.store(end);
  ring->given_back.fetch_add(1);
  if (ring->waiting.load() != 0) WakeWaiter(ring->given_back);
}

bool WaitsForResultRoom(const ResultRing* ring) {
  return ring->waiting.load() != 0 && ring->tail.load() < ring->wanted.load();
}
