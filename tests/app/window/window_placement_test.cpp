#include "app/window/window_placement.h"

#include <gtest/gtest.h>

namespace {

// Each row: the work area, the main window's outer frame, the window's outer size and where
// it goes.
struct PlacementCase {
  const char* name;
  ScreenRect work_area;
  ScreenRect main_window;
  int32_t width;
  int32_t height;
  ScreenPoint place;
};

constexpr ScreenRect k1280{0, 0, 1280, 1024};
constexpr ScreenRect k1024{0, 0, 1024, 768};
constexpr ScreenRect k1024Panel{0, 0, 1024, 740};  // a panel along the bottom
constexpr ScreenRect k3840{0, 0, 3840, 2160};
// The second monitor, right of a first one of 1920 x 1080, with a panel at its top.
constexpr ScreenRect kSecond{1920, 28, 4480, 1440};

const PlacementCase kCases[] = {
    {"both sides: the right", k1280, {400, 212, 880, 812}, 350, 460, {880, 212}},
    {"right only", k1280, {100, 100, 580, 700}, 350, 460, {580, 100}},
    {"left only", k1280, {800, 100, 1280, 700}, 350, 460, {450, 100}},
    {"flush to the right edge still fits", k1280, {0, 0, 930, 600}, 350, 460, {930, 0}},
    // Neither side: the side with more room, the window moved back inside.
    {"neither, more room right", k1024, {150, 84, 730, 684}, 350, 460, {674, 84}},
    {"neither, more room left", k1024, {300, 84, 980, 684}, 350, 460, {0, 84}},
    // Maximised: the frame may reach past the work area (Windows hangs it 8 pixels over).
    {"maximised 1024 x 768", k1024, {-8, -8, 1032, 748}, 350, 460, {674, 0}},
    {"maximised above a panel", k1024Panel, {0, 0, 1024, 740}, 350, 460, {674, 0}},
    {"3840 x 2160, centred", k3840, {1680, 780, 2160, 1380}, 350, 460, {2160, 780}},
    {"maximised 3840 x 2160", k3840, {0, 0, 3840, 2160}, 350, 460, {3490, 0}},
    // Low on the screen: the top moves up so that the whole window shows.
    {"bottom kept inside", k1024, {100, 500, 580, 1100}, 350, 460, {580, 308}},
    {"a second monitor", kSecond, {2000, 10, 2480, 610}, 350, 460, {2480, 28}},
    {"on its left on a second monitor", kSecond, {4000, 200, 4480, 800}, 350, 460, {3650, 200}},
    // Larger than the work area: its top-left corner is the work area's.
    {"larger than the work area", k1024, {100, 100, 580, 700}, 1100, 800, {0, 0}},
};

TEST(WindowPlacementTest, BesideTheMainWindowAndInsideTheWorkArea) {
  for (const PlacementCase& c : kCases) {
    const ScreenPoint p = PlaceBesideMainWindow(c.work_area, c.main_window, c.width, c.height);
    EXPECT_EQ(c.place.x, p.x) << c.name;
    EXPECT_EQ(c.place.y, p.y) << c.name;
  }
}

}  // namespace
