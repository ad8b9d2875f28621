// One picture, two platforms: the default model's client area painted by the GDI surface agrees
// pixel for pixel with the Qt surface's, outside the text boxes (the fonts differ). The Qt
// surface's picture is the stored one its own test holds it to, read here with GDI+.
#include <windows.h>
// GDI+ wants the min and max of windows.h.
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/win32/gdi_picture.h"

namespace {

const char* const kStoredPicture = KVN_TEST_DATA_DIR "/default_view_464x496.png";

// The stored picture's pixels as 0x00RRGGBB, or none when it cannot be read.
std::vector<uint32_t> ReadStoredPicture(int width, int height) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return {};
  std::vector<uint32_t> pixels;
  {
    const std::wstring path(kStoredPicture, kStoredPicture + std::strlen(kStoredPicture));
    Gdiplus::Bitmap bitmap(path.c_str());
    if (bitmap.GetLastStatus() == Gdiplus::Ok && int(bitmap.GetWidth()) == width &&
        int(bitmap.GetHeight()) == height) {
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          Gdiplus::Color c;
          bitmap.GetPixel(x, y, &c);
          pixels.push_back(c.GetValue() & 0xFFFFFF);
        }
      }
    }
  }
  Gdiplus::GdiplusShutdown(token);
  return pixels;
}

TEST(GdiDefaultPictureTest, AgreesWithTheQtSurfaceOutsideTheTextBoxes) {
  constexpr int w = kDefaultPictureWidth;
  constexpr int h = kDefaultPictureHeight;
  const std::vector<uint32_t> stored = ReadStoredPicture(w, h);
  ASSERT_EQ(size_t(w) * h, stored.size()) << kStoredPicture;
  GdiPicture picture;
  RulePicture under_test = GdiRulePicture(&picture);
  PaintDefaultPicture(under_test, w, h);
  int differing = 0;
  std::string first;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t painted = picture.bits[y * w + x];
      if (InDefaultPictureTextBox(x, y) || painted == stored[size_t(y) * w + x]) continue;
      if (differing++ < 10) {
        char line[96];
        std::snprintf(line, sizeof line, "(%d, %d): GDI %06x, Qt %06x\n", x, y, unsigned(painted),
                      unsigned(stored[size_t(y) * w + x]));
        first += line;
      }
    }
  }
  FreeGdiPicture(&picture);
  EXPECT_EQ(0, differing) << first;
}

}  // namespace
