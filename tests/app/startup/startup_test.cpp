/*
 * Checks the editor's start from end to end: where the main window goes, the order of the platform
 * calls, and how the project directory is found. RunEditor blocks in the message loop, so a test
 * supplies a loop hook that looks at the running state and then quits; what came before and after
 * is read from the fake's log and the globals once RunEditor returns.
 */
#include "app/startup/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup/main_window.h"
#include "document/document.h"
#include "model/flight_model.h"
#include "render/palette.h"
#include "resources/shell_resources.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_directory.h"

namespace {

// The one the editor appends to the current directory: the platform's own.
const std::string kSeparator(1, char(std::filesystem::path::preferred_separator));

namespace fs = std::filesystem;

// The frame is 480 by 600 and each offset is half the space left: 1024 x 768 gives (1024 - 480) /
// 2 = 272 and (768 - 600) / 2 = 84. A smaller screen gives negative offsets: 477 leaves -3, and -3
// / 2 is -1.
TEST(MainWindowPositionTest, CentresTheFrameTruncatingTowardZero) {
  const struct {
    int32_t screen_width, screen_height, x, y;
  } cases[] = {
      {1024, 768, 272, 84}, {640, 480, 80, -60},
      {480, 600, 0, 0},     {479, 599, 0, 0},  // -1 / 2 is 0, not -1
      {477, 597, -1, -1},   {1920, 1080, 720, 240},
  };
  for (const auto& c : cases) {
    const WindowPosition at = MainWindowPosition(c.screen_width, c.screen_height);
    EXPECT_EQ(c.x, at.x) << c.screen_width << "x" << c.screen_height;
    EXPECT_EQ(c.y, at.y) << c.screen_width << "x" << c.screen_height;
  }
}

// Runs in a fresh current directory, which may hold a "project.dat".
class StartupTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    previous_ = fs::current_path();
    dir_ = MakeTempDirectory("kvn_startup_");
    ASSERT_FALSE(dir_.empty());
    // project.dat is looked up in the current directory, so an empty one keeps stray files out of
    // the result.
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  fs::path previous_;
  fs::path dir_;
};

TEST_F(StartupTest, StepsRunInOrderAndTheLoopEndsWithZero) {
  // Only the first word of the line is the directory; the rest must be ignored.
  std::ofstream("project.dat") << "/srv/models/ further words\n";
  flight_model.airframe_weight = 1;  // the start-up reset puts the default back
  fake::state.screen_width = 640;
  fake::state.screen_height = 480;
  // These checks have to run inside the loop, because the palette exists only between the window's
  // creation and the loop's end.
  fake::state.message_loop = [] {
    EXPECT_STREQ("/srv/models/", document.project_dir);
    EXPECT_EQ(kModelDefaults.airframe_weight, flight_model.airframe_weight);
    EXPECT_EQ(Rgb(255, 0, 0), drawing_palette.red_pen.colour);  // made at creation
    WindowEvent exit{kWindowCommand};
    exit.command = kCommandExit;
    // The document is unchanged, so exit asks nothing and posts the quit that the log shows as
    // "quit 0".
    MainWindowProc(exit);
  };
  EXPECT_EQ(0, RunEditor());
  const std::vector<std::string> expected = {"register Korvane Model Editor",
                                             "create 80 -60 480 600 KVN Model Editor MENU_1",
                                             "show", "loop", "quit 0"};
  EXPECT_EQ(expected, fake::state.log);
  EXPECT_EQ(0u, drawing_palette.red_pen.colour);  // released after the loop
}

TEST_F(StartupTest, WithoutProjectDatTheCurrentDirectoryIsUsed) {
  fake::state.message_loop = [] { PlatformPostQuit(0); };
  EXPECT_EQ(0, RunEditor());
  EXPECT_EQ(fs::current_path().string() + kSeparator, document.project_dir);
}

// It says so in its own words and fails: nothing started.
TEST_F(StartupTest, NoWindowSystemEndsAtOnceWithItsReason) {
  // A failed registration is how the fake plays a missing window system.
  fake::state.register_result = 0;
  // Capturing has to start before the run, or the message goes to the real stderr.
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, RunEditor());
  EXPECT_EQ("kvn-model-editor: cannot open the display: DISPLAY is not set\n",
            testing::internal::GetCapturedStderr());
  // The log stops at the registration: no window was created and no loop entered.
  EXPECT_EQ(std::vector<std::string>{"register Korvane Model Editor"}, fake::state.log);
}

}  // namespace
