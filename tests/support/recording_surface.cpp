/*
 * Stands in for a real drawing surface: nothing is rasterised, each operation becomes an entry in
 * a list that tests can read back. The operations are free functions in one table, and each gets
 * the recorder back through its impl pointer. Those that change state store the new value first
 * and then record, so an entry shows the state as it stands after its own call. The text functions
 * below turn entries into log lines, relying on the point layout each operation stored.
 */
#include "tests/support/recording_surface.h"

namespace {

RecordingSurface* Self(void* impl) {
  return static_cast<RecordingSurface*>(impl);
}

// Appends an entry holding a copy of the current state, so later changes of pen or mode don't
// alter it. The colour starts as the pen, and operations with a colour of their own overwrite it.
// The returned reference points into the vector and holds only until the next entry is added.
SurfaceCall& Record(void* impl, SurfaceCallKind kind) {
  RecordingSurface* s = Self(impl);
  SurfaceCall call;
  call.kind = kind;
  call.colour = s->pen;
  call.brush = s->brush;
  call.mix = s->mix;
  call.background = s->background;
  call.clipped = s->clipped;
  s->calls.push_back(call);
  return s->calls.back();
}

void SelectPen(void* impl, Colour colour) {
  Self(impl)->pen = colour;
  Record(impl, SurfaceCallKind::kSelectPen);
}

void SelectBrush(void* impl, Colour colour) {
  Self(impl)->brush = colour;
  // The entry's colour would otherwise be the pen in force.
  Record(impl, SurfaceCallKind::kSelectBrush).colour = colour;
}

void MoveTo(void* impl, int32_t x, int32_t y) {
  Self(impl)->position = {x, y};
  Record(impl, SurfaceCallKind::kMoveTo).points = {{x, y}};
}

void LineTo(void* impl, int32_t x, int32_t y) {
  // The old position must be read before it is replaced: after a move to 4,4, a line to 458,4
  // records both points and leaves the position at 458,4.
  const SurfacePoint from = Self(impl)->position;
  Self(impl)->position = {x, y};
  Record(impl, SurfaceCallKind::kLineTo).points = {from, {x, y}};
}

void Polygon(void* impl, const SurfacePoint* points, int count) {
  Record(impl, SurfaceCallKind::kPolygon).points.assign(points, points + count);
}

void Ellipse(void* impl, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Record(impl, SurfaceCallKind::kEllipse).points = {{left, top}, {right, bottom}};
}

void FillRect(void* impl, int32_t left, int32_t top, int32_t right, int32_t bottom, Colour colour) {
  SurfaceCall& call = Record(impl, SurfaceCallKind::kFillRect);
  call.points = {{left, top}, {right, bottom}};
  call.colour = colour;
}

void SetTextColour(void* impl, Colour colour) {
  Self(impl)->text_colour = colour;
  Record(impl, SurfaceCallKind::kSetTextColour).colour = colour;
}

void SetBackgroundMode(void* impl, BackgroundMode mode) {
  Self(impl)->background = mode;
  Record(impl, SurfaceCallKind::kSetBackgroundMode);
}

void TextOut(void* impl, int32_t x, int32_t y, const char* text, int length) {
  SurfaceCall& call = Record(impl, SurfaceCallKind::kTextOut);
  call.colour = Self(impl)->text_colour;
  call.points = {{x, y}};
  // A zero or negative length records empty text; a negative one would otherwise turn into a huge
  // unsigned count.
  call.text.assign(text, length > 0 ? length : 0);
}

void SetMixMode(void* impl, MixMode mode) {
  Self(impl)->mix = mode;
  Record(impl, SurfaceCallKind::kSetMixMode);
}

// The clip is recorded, not applied: a test sees every figure and where the clip stood.
void SetClip(void* impl, const ClientRect* clip) {
  RecordingSurface* s = Self(impl);
  s->clipped = clip != nullptr;
  // With a null clip the last box stays in the field, so only the clipped flag tells whether it is
  // in force.
  if (clip) s->clip = *clip;
  SurfaceCall& call = Record(impl, SurfaceCallKind::kSetClip);
  // Leaving the points empty is what makes the log say "clip none".
  if (clip) call.points = {{clip->left, clip->top}, {clip->right, clip->bottom}};
}

void DrawImage(void* impl, const SurfaceImage& image, const ClientRect& target,
               const ClientRect& clip, int32_t opacity) {
  SurfaceCall& call = Record(impl, SurfaceCallKind::kDrawImage);
  call.points = {{target.left, target.top},
                 {target.right, target.bottom},
                 {clip.left, clip.top},
                 {clip.right, clip.bottom}};
  call.image = image;
  call.opacity = opacity;
}

// Designated initialisers must follow the order in which the struct declares its members.
const SurfaceOps kRecordingOps = {
    .select_pen = SelectPen,
    .select_brush = SelectBrush,
    .move_to = MoveTo,
    .line_to = LineTo,
    .polygon = Polygon,
    .ellipse = Ellipse,
    .fill_rect = FillRect,
    .set_text_colour = SetTextColour,
    .set_background_mode = SetBackgroundMode,
    .text_out = TextOut,
    .set_mix_mode = SetMixMode,
    .set_clip = SetClip,
    .draw_image = DrawImage,
};

std::string PointsText(const std::vector<SurfacePoint>& points) {
  std::string text;
  for (const SurfacePoint& p : points) {
    text += " " + std::to_string(p.x) + "," + std::to_string(p.y);
  }
  return text;
}

}  // namespace

// The surface carries this object's address as impl, so the recorder must stay in place while the
// surface is used.
RecordingSurface::RecordingSurface() : surface{&kRecordingOps, this} {}

std::string ColourText(Colour colour) {
  return std::to_string(ColourRed(colour)) + "," + std::to_string(ColourGreen(colour)) + "," +
         std::to_string(ColourBlue(colour));
}

std::string SurfaceCallText(const SurfaceCall& call) {
  switch (call.kind) {
    case SurfaceCallKind::kSelectPen:
      return "pen " + ColourText(call.colour);
    case SurfaceCallKind::kSelectBrush:
      return "brush " + ColourText(call.colour);
    case SurfaceCallKind::kMoveTo:
      return "move" + PointsText(call.points);
    case SurfaceCallKind::kLineTo:
      return "line" + PointsText(call.points);
    case SurfaceCallKind::kPolygon:
      return "polygon" + PointsText(call.points);
    case SurfaceCallKind::kEllipse:
      return "ellipse" + PointsText(call.points);
    case SurfaceCallKind::kFillRect:
      return "fill" + PointsText(call.points) + " " + ColourText(call.colour);
    case SurfaceCallKind::kSetTextColour:
      return "text colour " + ColourText(call.colour);
    case SurfaceCallKind::kSetBackgroundMode:
      return call.background == BackgroundMode::kOpaque ? "background opaque"
                                                        : "background transparent";
    case SurfaceCallKind::kTextOut:
      return "text" + PointsText(call.points) + " " + call.text;
    case SurfaceCallKind::kSetMixMode:
      return call.mix == MixMode::kXor ? "mix xor" : "mix copy";
    case SurfaceCallKind::kSetClip:
      return call.points.empty() ? "clip none" : "clip" + PointsText(call.points);
    case SurfaceCallKind::kDrawImage:
      // Needs the four points stored by DrawImage: target corners first, then clip corners.
      return "image " + std::to_string(call.image.width) + "x" + std::to_string(call.image.height) +
             PointsText({call.points[0], call.points[1]}) + " clip" +
             PointsText({call.points[2], call.points[3]}) + " opacity " +
             std::to_string(call.opacity);
  }
  // Reached only by a kind outside the enumerators.
  return "?";
}

std::vector<std::string> RecordingSurface::Log() const {
  std::vector<std::string> lines;
  for (const SurfaceCall& call : calls) lines.push_back(SurfaceCallText(call));
  return lines;
}

// Returns copies, which stay valid when more calls are recorded.
std::vector<SurfaceCall> RecordingSurface::Calls(SurfaceCallKind kind) const {
  std::vector<SurfaceCall> found;
  for (const SurfaceCall& call : calls) {
    if (call.kind == kind) found.push_back(call);
  }
  return found;
}
