#include "platform/qt/pixel_polygon.h"

#include <algorithm>
#include <vector>

namespace {

// A row offset times an edge's run can exceed 64 bits when vertices lie far outside.
__extension__ using Wide = __int128;

// An edge oriented downwards, crossing the rows top..bottom-1. At row y its crossing is
// x0 + (y - y0) * run / rise; `column` and `remainder` hold that quotient (floored) and its
// remainder at the current row, stepped one row at a time by additions.
struct Edge {
  int64_t top, bottom;
  int64_t column, remainder;
  int64_t column_step, remainder_step;
  int64_t rise;
};

// Floor division with a non-negative remainder; the divisor is positive.
void DivideFloor(Wide numerator, int64_t divisor, int64_t* quotient, int64_t* remainder) {
  Wide q = numerator / divisor;
  Wide r = numerator % divisor;
  if (r < 0) {
    q -= 1;
    r += divisor;
  }
  *quotient = static_cast<int64_t>(q);
  *remainder = static_cast<int64_t>(r);
}

// The edge a-b positioned at row `first`; false for a horizontal edge, which crosses no row.
bool MakeEdge(SurfacePoint a, SurfacePoint b, int64_t first, Edge* edge) {
  if (a.y == b.y) return false;
  if (a.y > b.y) std::swap(a, b);
  edge->top = a.y;
  edge->bottom = b.y;
  edge->rise = int64_t{b.y} - a.y;
  const int64_t run = int64_t{b.x} - a.x;
  const int64_t start = std::max<int64_t>(first, a.y);
  DivideFloor(Wide{start - a.y} * run, edge->rise, &edge->column, &edge->remainder);
  edge->column += a.x;
  DivideFloor(run, edge->rise, &edge->column_step, &edge->remainder_step);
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

void FillSpan(const PixelTarget& target, int64_t y, int64_t from, int64_t to, uint32_t value) {
  from = std::max<int64_t>(from, 0);
  to = std::min<int64_t>(to, target.width);
  if (from < to) FillPixels(target.pixels + y * target.row_pitch + from, to - from, value);
}

// The crossings are few (two for a convex polygon), so they are sorted by insertion.
void SortCrossings(std::vector<int64_t>& xs) {
  for (size_t i = 1; i < xs.size(); ++i) {
    const int64_t x = xs[i];
    size_t j = i;
    for (; j > 0 && xs[j - 1] > x; --j) xs[j] = xs[j - 1];
    xs[j] = x;
  }
}

void FillRow(const PixelTarget& target, int64_t y, std::vector<Edge>& edges,
             std::vector<int64_t>& xs, uint32_t value) {
  xs.clear();
  for (Edge& e : edges) {
    if (y < e.top || y >= e.bottom) continue;
    xs.push_back(Crossing(e));
    StepEdge(&e);
  }
  SortCrossings(xs);
  for (size_t i = 0; i + 1 < xs.size(); i += 2) FillSpan(target, y, xs[i], xs[i + 1], value);
}

}  // namespace

void FillPixelPolygon(const PixelTarget& target, const SurfacePoint* points, int count,
                      uint32_t value) {
  if (count < 3) return;
  int64_t top = points[0].y;
  int64_t bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min<int64_t>(top, points[i].y);
    bottom = std::max<int64_t>(bottom, points[i].y);
  }
  const int64_t first = std::max<int64_t>(top, 0);
  const int64_t end = std::min<int64_t>(bottom, target.height);
  std::vector<Edge> edges;
  edges.reserve(count);
  for (int i = 0; i < count; ++i) {
    Edge e;
    if (MakeEdge(points[i], points[(i + 1) % count], first, &e)) edges.push_back(e);
  }
  std::vector<int64_t> xs;
  xs.reserve(edges.size());
  for (int64_t y = first; y < end; ++y) FillRow(target, y, edges, xs, value);
}
