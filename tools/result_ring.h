// Where a worker process leaves the text of its results for the parent to print: a ring of
// bytes in memory the two share, so that the text is never copied through a pipe. The worker
// writes each file's text at the ring's head and tells the parent where it lies (through its
// pipe, with the file's status); the parent gives the room back once it has printed the text.
// The ring is made before the worker is forked, and mapped in both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct ResultRing;

// Null when the system refuses the memory.
ResultRing* CreateResultRing();
void DestroyResultRing(ResultRing* ring);

// The largest text the ring takes; a larger one has to travel another way.
size_t ResultRingCapacity();

// --- the worker's side ---

// Room for `size` bytes (at most the capacity), waiting until the parent has given enough
// back; `before_waiting` runs first whenever it has to wait (the worker then tells the parent
// of what it has written, so that the parent can print it and free the room). Returns the
// room's position, which the parent is told; the text goes to ResultText(ring, position).
// Returns UINT64_MAX if the parent has gone.
uint64_t ReserveResultRoom(ResultRing* ring, size_t size, void (*before_waiting)(void*),
                           void* context);

// --- both sides ---

// The bytes at `position` (which lie whole inside the ring).
char* ResultText(ResultRing* ring, uint64_t position);

// --- the parent's side ---

// Everything before `end` is printed: the worker may write there again.
void GiveBackResultRoom(ResultRing* ring, uint64_t end);

// True while the worker waits for room the parent has not given back yet: it is held up by
// the printing, not by its own work.
bool WaitsForResultRoom(const ResultRing* ring);
