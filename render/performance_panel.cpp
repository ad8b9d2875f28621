/*
 * Works out, compares, draws and words the picture of the two estimated speeds, of how they move
 * when an input changes by 10 %, and of their curve over one input. ComputePerformancePicture
 * fills a PerformancePicture from the inputs, and the drawing, the comparison and the spoken rows
 * then read that record alone, so they agree on the figures. Drawing goes from the top down:
 * LayOut fixes the coordinates, then come the estimates, the sensitivity rows and the curve in the
 * height that is left. Text is cut at the buffer's end, never written past it.
 */
#include "render/performance_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/decimal_text.h"
#include "render/speed_texts.h"

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kNavy = Rgb(0, 0, 128);
constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kHigherColour = Rgb(0, 96, 192);  // the input 10 % higher
constexpr Colour kLowerColour = Rgb(224, 128, 0);  // and 10 % lower
constexpr Colour kMaxSpeedColour = Rgb(192, 0, 0);
constexpr Colour kMinSpeedColour = Rgb(0, 128, 0);

constexpr int32_t kMargin = 6;
constexpr int32_t kRowHeight = 16;
constexpr int32_t kHeaderRows = 2;  // the estimates, then the column titles

// The edges and tops are surface coordinates, already shifted by the area's own corner, so the
// drawing functions use them without adding it again.
struct Layout {
  ClientRect area;
  int32_t name_right;    // the input names end here
  int32_t column_width;  // of each speed's column
  int32_t bar_width;     // of the bars' part of a column
  int32_t rows_top;
  int32_t curve_top;
};

// Percentages are taken in whole pixels, rounded down. An area 600 wide starting at 0 gives
// name_right 6 + 168 = 174, column_width (600 - 6 - 174) / 2 = 210 and bar_width 115; with its top
// at 0 the rows begin at 6 + 2 * 16 = 38.
Layout LayOut(const ClientRect& a) {
  Layout l;
  l.area = a;
  const int32_t width = a.right - a.left;
  l.name_right = a.left + kMargin + width * 28 / 100;
  l.column_width = (a.right - kMargin - l.name_right) / 2;
  l.bar_width = l.column_width * 55 / 100;
  l.rows_top = a.top + kMargin + kHeaderRows * kRowHeight;
  l.curve_top = l.rows_top + kPerformanceInputCount * kRowHeight + kRowHeight / 2;
  return l;
}

void Text(DrawingSurface* s, int32_t x, int32_t y, const char* text, Colour colour) {
  SurfaceSetTextColour(s, colour);
  SurfaceTextOut(s, x, y, text, int(std::strlen(text)));
}

// Leaves its colour as the selected pen and the position at the line's end, so code that draws
// lines after it selects a pen and moves first.
void Line(DrawingSurface* s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Colour colour) {
  SurfaceSelectPen(s, colour);
  SurfaceMoveTo(s, x0, y0);
  SurfaceLineTo(s, x1, y1);
}

// Column 0 is the maximum speed and column 1 the minimum, for the bars, the curves and the spoken
// rows alike. Changes come in the same pair type as speeds, so this serves both.
int32_t Speed(const SpeedPair& pair, int column) {
  return column == 0 ? pair.max_speed : pair.min_speed;
}

// The largest change in a column sets the bars' scale, so that the strongest pull fills its side.
int32_t LargestChange(const PerformancePicture& p, int column) {
  // Starting from 1 keeps DrawBar's divisor above zero when the whole column is zero or undefined.
  int32_t largest = 1;
  for (const SpeedSensitivity& s : p.sensitivities) {
    for (int32_t change : {Speed(s.higher, column), Speed(s.lower, column)}) {
      if (change != kChangeUndefined) largest = std::max(largest, std::abs(change));
    }
  }
  return largest;
}

// A bar from the centre line toward the change's side, in the top or the bottom half of a row.
void DrawBar(DrawingSurface* s, int32_t centre, int32_t top, int32_t change, int32_t largest,
             int32_t half_width, Colour colour) {
  if (change == kChangeUndefined || change == 0) return;
  // The product is taken in 64 bits so that it cannot overflow, and a change too small for the
  // scale still gets one pixel. With half_width 56 and largest 10, a change of 3 gives 56 * 3 / 10
  // = 16 pixels.
  const int32_t length =
      std::max<int32_t>(1, int32_t(int64_t{half_width} * std::abs(change) / largest));
  // Either way the bar starts beside the centre line: with centre 231 and length 16, a rise runs
  // from 232 to 248 and a fall from 215 to 231.
  const int32_t left = change > 0 ? centre + 1 : centre - length;
  SurfaceFillRect(s, left, top, left + length, top + kRowHeight / 2 - 2, colour);
}

void DrawSensitivityCell(DrawingSurface* s, const Layout& l, int column, int row,
                         const SpeedSensitivity& sens, int32_t largest) {
  const int32_t column_left = l.name_right + column * l.column_width;
  const int32_t centre = column_left + l.bar_width / 2;
  const int32_t top = l.rows_top + row * kRowHeight;
  const int32_t half = l.bar_width / 2 - 1;
  // The bars are 16 / 2 - 2 = 6 pixels high, so the higher one spans top + 2 to top + 8 and the
  // lower one top + 8 to top + 14: they meet without overlapping.
  DrawBar(s, centre, top + 2, Speed(sens.higher, column), largest, half, kHigherColour);
  DrawBar(s, centre, top + kRowHeight / 2, Speed(sens.lower, column), largest, half, kLowerColour);
  // A figure takes at most 11 characters, so two of them, the space and the terminator need 24
  // bytes. The space replaces the first figure's terminator.
  char both[32];
  int length = FormatSpeedChange(both, 16, Speed(sens.higher, column));
  both[length++] = ' ';
  length += FormatSpeedChange(both + length, 16, Speed(sens.lower, column));
  SurfaceSetTextColour(s, kBlack);
  SurfaceTextOut(s, column_left + l.bar_width + 4, top, both, length);
}

void DrawSensitivities(DrawingSurface* s, const Layout& l, const PerformancePicture& p) {
  const int32_t titles_top = l.rows_top - kRowHeight;
  Text(s, l.area.left + kMargin, titles_top, "+10% / -10%", kBlack);
  Text(s, l.name_right + 2, titles_top, "Max speed", kMaxSpeedColour);
  Text(s, l.name_right + l.column_width + 2, titles_top, "Min speed", kMinSpeedColour);
  const int32_t bottom = l.rows_top + kPerformanceInputCount * kRowHeight;
  for (int column = 0; column < 2; ++column) {
    // The scale is found per column, so bar lengths compare between rows of one column but not
    // between the two columns.
    const int32_t largest = LargestChange(p, column);
    const int32_t centre = l.name_right + column * l.column_width + l.bar_width / 2;
    Line(s, centre, l.rows_top, centre, bottom, kGrey);
    for (int row = 0; row < kPerformanceInputCount; ++row) {
      DrawSensitivityCell(s, l, column, row, p.sensitivities[row], largest);
    }
  }
  for (int row = 0; row < kPerformanceInputCount; ++row) {
    Text(s, l.area.left + kMargin, l.rows_top + row * kRowHeight, PerformanceInputName(row),
         kBlack);
  }
}

// A whole-number input loses its fraction here, cut toward zero rather than rounded: 12.9 is
// written as 12.
int FormatInputValue(char* buffer, int size, int input, double value) {
  if (IsWholeNumberInput(input)) return std::snprintf(buffer, size_t(size), "%d", int(value));
  return FormatFixed2(buffer, size, float(value));
}

// The plot's frame inside the curve's part of the panel.
struct Plot {
  int32_t left, top, right, bottom;
  int32_t top_speed;  // the speed at the top edge
};

int32_t PlotX(const Plot& plot, const SpeedCurve& c, double value) {
  // A range without width puts the value at the left edge instead of dividing by zero, and a value
  // outside the range stays on the nearer edge. In a range of 100 to 300, the value 150 lies a
  // quarter of the way across.
  const double span = c.range.high - c.range.low;
  const double t = span > 0 ? (value - c.range.low) / span : 0;
  return plot.left + int32_t(std::clamp(t, 0.0, 1.0) * (plot.right - plot.left));
}

// Screen y grows downward, so the height is taken off the bottom edge. With bottom 200, height 100
// and top_speed 250, speed 61 gives 200 - 24 = 176. The division needs top_speed above zero, which
// TopSpeed ensures.
int32_t PlotY(const Plot& plot, int32_t speed) {
  const int64_t height = plot.bottom - plot.top;
  return plot.bottom - int32_t(height * std::min(speed, plot.top_speed) / plot.top_speed);
}

// The top speed rounded up to a whole 50, so that the scale reads easily.
int32_t TopSpeed(const SpeedCurve& c) {
  int32_t top = 1;
  for (int i = 0; i < c.count; ++i) {
    for (int column = 0; column < 2; ++column) {
      const int32_t v = Speed(c.speeds[i], column);
      if (v != kSpeedUndefined) top = std::max(top, v);
    }
  }
  // 244 becomes 293 / 50 * 50 = 250, and 250 stays 250. With no defined speed the starting 1
  // becomes 50. Close to the 32-bit limit the value is returned unrounded, because adding 49 could
  // overflow.
  return top > INT32_MAX - 50 ? top : (top + 49) / 50 * 50;
}

// Joins the samples that have a speed; a gap is left where one has none.
void DrawSpeedLine(DrawingSurface* s, const Plot& plot, const SpeedCurve& c, int column,
                   Colour colour) {
  SurfaceSelectPen(s, colour);
  bool drawing = false;
  for (int i = 0; i < c.count; ++i) {
    const int32_t speed = Speed(c.speeds[i], column);
    if (speed == kSpeedUndefined) {
      drawing = false;
      continue;
    }
    const int32_t x = PlotX(plot, c, c.values[i]);
    const int32_t y = PlotY(plot, speed);
    // The first sample after a gap only moves the position, so no line crosses the gap. The small
    // square drawn on the sample keeps one with gaps on both sides visible.
    if (drawing) {
      SurfaceLineTo(s, x, y);
    } else {
      SurfaceMoveTo(s, x, y);
    }
    SurfaceFillRect(s, x - 1, y - 1, x + 2, y + 2, colour);
    drawing = true;
  }
}

void DrawCurveLabels(DrawingSurface* s, const Layout& l, const Plot& plot,
                     const PerformancePicture& p) {
  char text[64];
  std::snprintf(text, sizeof text, "Speeds over %s", PerformanceInputName(p.curve_input));
  Text(s, l.area.left + kMargin, l.curve_top, text, kBlack);
  Text(s, plot.right - 90, l.curve_top, "Max", kMaxSpeedColour);
  Text(s, plot.right - 50, l.curve_top, "Min", kMinSpeedColour);
  std::snprintf(text, sizeof text, "%d", plot.top_speed);
  Text(s, l.area.left + kMargin, plot.top - 6, text, kBlack);
  Text(s, l.area.left + kMargin, plot.bottom - 6, "0", kBlack);
  FormatInputValue(text, sizeof text, p.curve_input, p.curve.range.low);
  Text(s, plot.left, plot.bottom + 2, text, kBlack);
  FormatInputValue(text, sizeof text, p.curve_input, p.curve.range.high);
  // Counts 8 pixels a character to end the text at the plot's right edge: a text of four
  // characters starts 32 pixels before it.
  Text(s, plot.right - 8 * int32_t(std::strlen(text)), plot.bottom + 2, text, kBlack);
  FormatInputValue(text, sizeof text, p.curve_input, p.curve.current);
  const int32_t x = PlotX(plot, p.curve, p.curve.current);
  Text(s, x + 3, plot.top, text, kNavy);
}

void DrawCurve(DrawingSurface* s, const Layout& l, const PerformancePicture& p) {
  Plot plot;
  // The 44 pixels beside the margin hold the speed scale's figures; the row kept free under
  // plot.bottom holds the ends of the range.
  plot.left = l.area.left + kMargin + 44;
  plot.right = l.area.right - kMargin - 4;
  plot.top = l.curve_top + kRowHeight + 6;
  plot.bottom = l.area.bottom - kRowHeight - 4;
  plot.top_speed = TopSpeed(p.curve);
  // In a panel too low or too narrow the whole curve part is left out, labels included, while the
  // rows above it are still drawn.
  if (plot.bottom - plot.top < 8 || plot.right - plot.left < 8) return;
  Line(s, plot.left, plot.top, plot.left, plot.bottom, kBlack);
  Line(s, plot.left, plot.bottom, plot.right + 1, plot.bottom, kBlack);
  const int32_t marker = PlotX(plot, p.curve, p.curve.current);
  // The marker goes down before the speed lines, so that they are drawn over it.
  Line(s, marker, plot.top, marker, plot.bottom, kNavy);
  DrawSpeedLine(s, plot, p.curve, 0, kMaxSpeedColour);
  DrawSpeedLine(s, plot, p.curve, 1, kMinSpeedColour);
  DrawCurveLabels(s, l, plot, p);
}

}  // namespace

// Written out by hand: a refresh writes 22 of them, at every drag move.
int FormatSpeedChange(char* buffer, int size, int32_t change) {
  if (size < 13) return 0;  // a sign, ten digits and the terminator, with room to spare
  if (change == kChangeUndefined) {
    std::memcpy(buffer, "--", 3);
    return 2;
  }
  char digits[12];
  int count = 0;
  // Negated as unsigned, because the most negative 32-bit value has no positive counterpart in
  // int32_t.
  uint32_t magnitude = change < 0 ? 0u - uint32_t(change) : uint32_t(change);
  // Digits come out lowest first and are copied back in reverse; the loop runs at least once, so
  // zero gives "0". For -12 it collects '2' and '1', then writes "-12" and returns 3.
  do {
    digits[count++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  int length = 0;
  if (change > 0) buffer[length++] = '+';
  if (change < 0) buffer[length++] = '-';
  while (count > 0) buffer[length++] = digits[--count];
  buffer[length] = '\0';
  return length;
}

namespace {

// Appends to the text, cut short at the buffer's end; returns the new length. Copied, not
// formatted: the rows are written out again at every paint that changes a figure, a drag's
// every move.
int Append(char* buffer, int size, int length, const char* text) {
  // Needs length to be at most size - 1, or the subtraction would wrap to a huge count. With size
  // 10 and length 7, two characters fit and the terminator goes to index 9; once the buffer is
  // full, further calls add nothing.
  const size_t count = std::min(std::strlen(text), size_t(size - 1 - length));
  std::memcpy(buffer + length, text, count);
  buffer[length + int(count)] = '\0';
  return length + int(count);
}

// With side " +10%" and changes of -3 and 2 this adds " +10%: max speed -3, min speed +2". The
// local buffers must keep at least the 13 bytes FormatSpeedChange asks for, since its refusal
// would leave them unset.
int AppendChanges(char* buffer, int size, int length, const char* side, const SpeedPair& pair) {
  char max_change[16];
  char min_change[16];
  FormatSpeedChange(max_change, sizeof max_change, Speed(pair, 0));
  FormatSpeedChange(min_change, sizeof min_change, Speed(pair, 1));
  const char* const parts[] = {side, ": max speed ", max_change, ", min speed ", min_change};
  for (const char* part : parts) {
    length = Append(buffer, size, length, part);
  }
  return length;
}

}  // namespace

int FormatPerformanceRows(char* buffer, int size, const PerformancePicture& p) {
  // Append needs room for the terminator, so a buffer without any is left untouched.
  if (size <= 0) return 0;
  char max_speed[16];
  char min_speed[16];
  FormatSpeedValue(max_speed, sizeof max_speed, p.speeds.max_speed);
  FormatSpeedValue(min_speed, sizeof min_speed, p.speeds.min_speed);
  buffer[0] = '\0';
  int length = 0;
  const char* const parts[] = {"Max speed ", max_speed, ", min speed ", min_speed, "."};
  for (const char* part : parts) {
    length = Append(buffer, size, length, part);
  }
  for (int row = 0; row < kPerformanceInputCount; ++row) {
    length = Append(buffer, size, length, " ");
    length = Append(buffer, size, length, PerformanceInputName(row));
    length = AppendChanges(buffer, size, length, " +10%", p.sensitivities[row].higher);
    length = AppendChanges(buffer, size, length, "; -10%", p.sensitivities[row].lower);
    length = Append(buffer, size, length, ".");
  }
  return length;
}

void ComputePerformancePicture(const PerformanceInputs& inputs, int curve_input,
                               PerformancePicture* picture) {
  // The estimates come first, because the sensitivities are worked out against them.
  picture->speeds = EstimateSpeeds(inputs);
  for (int i = 0; i < kPerformanceInputCount; ++i) {
    picture->sensitivities[i] = SensitivityFrom(inputs, picture->speeds, i);
  }
  picture->curve_input = curve_input;
  SampleSpeedCurve(inputs, curve_input, &picture->curve);
}

namespace {

bool SamePair(const SpeedPair& a, const SpeedPair& b) {
  return a.max_speed == b.max_speed && a.min_speed == b.min_speed;
}

bool SameCurve(const SpeedCurve& a, const SpeedCurve& b) {
  if (a.range.low != b.range.low || a.range.high != b.range.high || a.count != b.count ||
      a.current != b.current) {
    return false;
  }
  // Only the first count samples are compared, as only those are drawn; what lies behind them in
  // the arrays must not make two curves differ. The counts are already known to be equal here.
  for (int i = 0; i < a.count && i < kCurveSampleCount; ++i) {
    if (a.values[i] != b.values[i] || !SamePair(a.speeds[i], b.speeds[i])) return false;
  }
  return true;
}

}  // namespace

// Field by field: the record has padding, which memcmp would read.
bool SamePerformancePicture(const PerformancePicture& a, const PerformancePicture& b) {
  // A field added to the picture has to be compared in this function too, or a change in it alone
  // would pass for the same picture.
  if (!SamePair(a.speeds, b.speeds) || a.curve_input != b.curve_input) return false;
  for (int i = 0; i < kPerformanceInputCount; ++i) {
    if (!SamePair(a.sensitivities[i].higher, b.sensitivities[i].higher) ||
        !SamePair(a.sensitivities[i].lower, b.sensitivities[i].lower)) {
      return false;
    }
  }
  return SameCurve(a.curve, b.curve);
}

void DrawPerformancePanel(DrawingSurface* s, const ClientRect& area, const PerformancePicture& p) {
  // Keeps long texts and the curve's labels inside the area; the clip is lifted again at the end
  // so that later drawing is not cut.
  SurfaceSetClip(s, &area);
  SurfaceFillRect(s, area.left, area.top, area.right, area.bottom, kWhite);
  // Every text stands on white: drawn opaque, its cell is simply white.
  SurfaceSetBackgroundMode(s, BackgroundMode::kOpaque);
  const Layout l = LayOut(area);
  char text[kSpeedTextBufferSize];
  FormatSpeedText(text, "Max", p.speeds.max_speed);
  Text(s, area.left + kMargin, area.top + kMargin, text, kMaxSpeedColour);
  FormatSpeedText(text, "Min", p.speeds.min_speed);
  Text(s, l.name_right + l.column_width + 2, area.top + kMargin, text, kMinSpeedColour);
  DrawSensitivities(s, l, p);
  DrawCurve(s, l, p);
  SurfaceSetClip(s, nullptr);
}
