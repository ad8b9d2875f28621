// Texts rendered once by Qt and then copied into the image at every paint (render/memory/
// rendered_text.h): laying out and rasterising a line of text costs Qt more than ten
// microseconds, the whole paint of a small window not much more, and the same few texts come
// back at every paint.
#pragma once

#include <QFont>
#include <memory>
#include <string_view>

#include "render/memory/rendered_text.h"
#include "render/surface.h"

// The text (Latin-1 bytes) as rendered for these settings, from the cache or rendered now. The
// reference stays valid until the next call; the text itself as long as a copy of the pointer.
const std::shared_ptr<const RenderedText>& FindRenderedText(const QFont& font,
                                                            std::string_view text, Colour colour,
                                                            bool opaque);
