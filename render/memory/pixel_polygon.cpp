#include "render/memory/pixel_polygon.h"

#include <algorithm>
#include <vector>

namespace {

// An edge oriented downwards, crossing the rows top..bottom-1. At row y its crossing is
// x0 + (y - y0) * run / rise; `column` and `remainder` hold that quotient (floored) and its
// remainder at the current row, stepped one row at a time by additions.
struct Edge {
  int64_t top, bottom;
  int64_t column, remainder;
  int64_t column_step, remainder_step;
  int64_t rise;
};

// The edge a-b positioned at row `first`; false for a horizontal edge, which crosses no row.
bool MakeEdge(SurfacePoint a, SurfacePoint b, int64_t first, Edge* edge) {
  if (a.y == b.y) return false;
  if (a.y > b.y) std::swap(a, b);
  edge->top = a.y;
  edge->bottom = b.y;
  edge->rise = int64_t{b.y} - a.y;
  const int64_t run = int64_t{b.x} - a.x;
  const int64_t start = std::max<int64_t>(first, a.y);
  edge->column = a.x + static_cast<int64_t>(
                           DivideFloor(WideInt{start - a.y} * run, edge->rise, &edge->remainder));
  edge->column_step = static_cast<int64_t>(DivideFloor(run, edge->rise, &edge->remainder_step));
  return true;
}

// The first pixel column at or right of the crossing.
int64_t Crossing(const Edge& e) {
  return e.remainder > 0 ? e.column + 1 : e.column;
}

void StepEdge(Edge* e) {
  e->column += e->column_step;
  e->remainder += e->remainder_step;
  if (e->remainder >= e->rise) {
    e->remainder -= e->rise;
    e->column += 1;
  }
}

// The pixels a span covers, set to value (kCopy) or to their mean with it (kMean).
struct SpanFill {
  uint32_t value;
  PixelMix mix;
};

void FillSpan(const PixelTarget& target, int64_t y, int64_t from, int64_t to, SpanFill fill) {
  from = std::max<int64_t>(from, target.left);
  to = std::min<int64_t>(to, target.right);
  if (from >= to) return;
  uint32_t* p = target.pixels + y * target.row_pitch + from;
  if (fill.mix == PixelMix::kMean) {
    MeanPixels(p, to - from, fill.value);
  } else {
    FillPixels(p, to - from, fill.value);
  }
}

// The crossings are few (two for a convex polygon), so they are sorted by insertion.
void SortCrossings(int64_t* xs, int count) {
  for (int i = 1; i < count; ++i) {
    const int64_t x = xs[i];
    int j = i;
    for (; j > 0 && xs[j - 1] > x; --j) xs[j] = xs[j - 1];
    xs[j] = x;
  }
}

// Room for the edges of one polygon, the ones crossing a row and their crossings: on the stack
// for the drawing's polygons (four vertices), from the heap only for larger ones.
constexpr int kFewVertices = 8;

struct ScanStore {
  ScanStore(const ScanStore&) = delete;
  ScanStore& operator=(const ScanStore&) = delete;
  explicit ScanStore(int count) {
    if (count > kFewVertices) {
      heap_edges.resize(count);
      heap_active.resize(count);
      heap_xs.resize(count);
    }
    edges = count > kFewVertices ? heap_edges.data() : few_edges;
    active = count > kFewVertices ? heap_active.data() : few_active;
    xs = count > kFewVertices ? heap_xs.data() : few_xs;
  }
  Edge few_edges[kFewVertices];
  Edge* few_active[kFewVertices];
  int64_t few_xs[kFewVertices];
  std::vector<Edge> heap_edges;
  std::vector<Edge*> heap_active;
  std::vector<int64_t> heap_xs;
  Edge* edges;
  Edge** active;
  int64_t* xs;
};

// The edges that cross row y, into `active`, and in *next the first row after it (before end)
// where one of them ends or another begins.
int ActiveEdges(Edge* edges, int edge_count, int64_t y, int64_t end, Edge** active, int64_t* next) {
  int count = 0;
  *next = end;
  for (int i = 0; i < edge_count; ++i) {
    Edge& e = edges[i];
    if (e.top > y) {
      *next = std::min(*next, e.top);
    } else if (y < e.bottom) {
      active[count++] = &e;
      *next = std::min(*next, e.bottom);
    }
  }
  return count;
}

// Rows y..end-1, all crossed by the same edges. Two of them (every row of a convex polygon,
// most rows of any other) bound one span and need no sorting.
void FillRows(const PixelTarget& target, int64_t y, int64_t end, Edge** active, int count,
              int64_t* xs, SpanFill value) {
  if (count == 2) {
    Edge& a = *active[0];
    Edge& b = *active[1];
    for (; y < end; ++y, StepEdge(&a), StepEdge(&b)) {
      const int64_t xa = Crossing(a);
      const int64_t xb = Crossing(b);
      FillSpan(target, y, std::min(xa, xb), std::max(xa, xb), value);
    }
    return;
  }
  for (; y < end; ++y) {
    for (int i = 0; i < count; ++i) {
      xs[i] = Crossing(*active[i]);
      StepEdge(active[i]);
    }
    SortCrossings(xs, count);
    for (int i = 0; i + 1 < count; i += 2) FillSpan(target, y, xs[i], xs[i + 1], value);
  }
}

}  // namespace

void FillPixelPolygon(const PixelTarget& target, const SurfacePoint* points, int count,
                      uint32_t value, PixelMix mix) {
  if (count < 3) return;
  int64_t top = points[0].y;
  int64_t bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min<int64_t>(top, points[i].y);
    bottom = std::max<int64_t>(bottom, points[i].y);
  }
  const int64_t first = std::max<int64_t>(top, target.top);
  const int64_t end = std::min<int64_t>(bottom, target.bottom);
  if (first >= end) return;
  ScanStore store(count);
  int edge_count = 0;
  for (int i = 0; i < count; ++i) {
    if (MakeEdge(points[i], points[(i + 1) % count], first, &store.edges[edge_count])) ++edge_count;
  }
  for (int64_t y = first; y < end;) {
    int64_t next;
    const int active = ActiveEdges(store.edges, edge_count, y, end, store.active, &next);
    FillRows(target, y, next, store.active, active, store.xs, SpanFill{value, mix});
    y = next;
  }
}
