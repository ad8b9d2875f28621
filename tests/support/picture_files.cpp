#include "tests/support/picture_files.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

}  // namespace

std::string EncodePicture(const std::string& format, int width, int height, uint32_t colour,
                          int alpha) {
  std::vector<unsigned char> rgba(size_t(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = (colour >> 16) & 0xFF;
    rgba[i + 1] = (colour >> 8) & 0xFF;
    rgba[i + 2] = colour & 0xFF;
    rgba[i + 3] = static_cast<unsigned char>(alpha);
  }
  std::string bytes;
  if (format == "png") {
    stbi_write_png_to_func(Append, &bytes, width, height, 4, rgba.data(), width * 4);
  } else if (format == "jpg") {
    stbi_write_jpg_to_func(Append, &bytes, width, height, 4, rgba.data(), 95);
  } else if (format == "bmp") {
    stbi_write_bmp_to_func(Append, &bytes, width, height, 4, rgba.data());
  }
  return bytes;
}
