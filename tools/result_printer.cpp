#include "tools/result_printer.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

Waiting& SlotOf(Printer& p, size_t index) {
  return p.window[index % p.window.size()];
}

void Queue(Printer& p, std::string_view text) {
  if (text.empty()) return;
  if (p.pieces.size() >= IOV_MAX) WriteQueuedOutput(p);
  p.pieces.push_back({const_cast<char*>(text.data()), text.size()});
}

// Its room goes back once the text before its end is written: the rooms of one ring come in
// order, so the last one counts.
void KeepRoom(Printer& p, const RingRoom& room) {
  for (RingRoom& kept : p.rooms) {
    if (kept.ring == room.ring) {
      kept.end = room.end;
      return;
    }
  }
  p.rooms.push_back(room);
}

// Whatever cannot be written is dropped, as stdio would (a closed pipe ends the process).
void WriteAllPieces(std::vector<iovec>& pieces) {
  size_t first = 0;
  while (first < pieces.size()) {
    const ssize_t n = writev(STDOUT_FILENO, pieces.data() + first, int(pieces.size() - first));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    for (size_t left = size_t(n); left > 0;) {
      iovec& piece = pieces[first];
      const size_t taken = std::min(left, piece.iov_len);
      piece.iov_base = static_cast<char*>(piece.iov_base) + taken;
      piece.iov_len -= taken;
      left -= taken;
      if (piece.iov_len == 0) ++first;
    }
    while (first < pieces.size() && pieces[first].iov_len == 0) ++first;
  }
}

void PrintOne(Printer& p, const ResultView& result, bool lasting) {
  const OutputFraming& f = p.batch.framing;
  Queue(p, p.next == 0 ? f.open : f.between);
  Queue(p, result.out);
  if (!lasting || !result.err.empty()) WriteQueuedOutput(p);
  if (!result.err.empty()) std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  p.status = std::max(p.status, result.status);
}

// The result of the file at `next`.
void PrintNext(Printer& p, const ResultView& result, const RingRoom& room, bool lasting) {
  // Text for the bar's terminal starts on a clean line; output to a file leaves it alone.
  if (p.stdout_on_terminal || !result.err.empty()) HideProgressBar(p.bar);
  PrintOne(p, result, lasting);
  // Only now may the worker write there again: PrintOne may have written what was queued
  // before this result's standard-error text, and that text is read from the room itself.
  if (room.ring != nullptr) KeepRoom(p, room);
  ++p.next;
}

void Wait(Waiting& slot, const Arrival& a) {
  slot.present = true;
  slot.room = a.room;
  if (a.room.ring != nullptr) {
    slot.view = a.view;
    return;
  }
  slot.out.assign(a.view.out);
  slot.err.assign(a.view.err);
  slot.view = {a.view.status, slot.out, slot.err};
}

}  // namespace

Printer StartPrinter(const Batch& batch, size_t window) {
  Printer p{batch, StartProgressBar(batch.files.size()), isatty(STDOUT_FILENO) == 1,
            std::vector<Waiting>(window), 0, 0, {}, {}};
  return p;
}

void Deliver(Printer& p, size_t index, const Arrival& arrival) {
  if (index == p.next) {
    PrintNext(p, arrival.view, arrival.room, arrival.lasting);
  } else {
    Wait(SlotOf(p, index), arrival);
  }
  while (p.next < p.batch.files.size() && SlotOf(p, p.next).present) {
    Waiting& slot = SlotOf(p, p.next);
    slot.present = false;
    // Copied into the slot, the text lasts until the slot is handed out again.
    PrintNext(p, slot.view, slot.room, true);
  }
  // On a terminal each file's text shows as soon as it is printed (and before the bar is
  // drawn after it).
  if (p.stdout_on_terminal) WriteQueuedOutput(p);
  AdvanceProgressBar(p.bar);
}

Arrival ArrivalOf(const FileResult& result, bool lasting) {
  return {{result.status, result.out, result.err}, {}, lasting};
}

void WriteQueuedOutput(Printer& p) {
  WriteAllPieces(p.pieces);
  p.pieces.clear();
  for (const RingRoom& room : p.rooms) GiveBackResultRoom(room.ring, room.end);
  p.rooms.clear();
}

void FinishPrinting(Printer& p) {
  if (!p.batch.files.empty()) Queue(p, p.batch.framing.close);
  WriteQueuedOutput(p);
}
