#include "app/performance/performance_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/commands/commands.h"
#include "app/document/document_life.h"
#include "document/document.h"
#include "app/history/edit_history.h"
#include "app/editing/keyboard_editing.h"
#include "app/startup/main_window.h"
#include "app/editing/mouse_editing.h"
#include "estimate/performance_inputs.h"
#include "estimate/speed_target.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "render/performance_panel.h"
#include "render/renderer.h"
#include "resources/parameter_dialogs.h"
#include "resources/shell_resources.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_surface.h"
#include "view/drag_state.h"
#include "view/view_state.h"

namespace {

constexpr int32_t kWidth = 464;
constexpr int32_t kHeight = 496;
// The control number that hides the window when clicked.
constexpr int kClose = 2;

class PerformanceWindowTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    UpdateLayout(kWidth, kHeight);
    // Painting happens inside the repaint request, so a test can read the panel right after an
    // edit without calling Paint.
    fake::state.on_repaint = [this] { Paint(); };
    fake::state.performance.surface = &panel.surface;
    fake::state.performance.area = ClientRect{0, 0, 420, 470};
  }

  // What the main window does at a repaint.
  void Paint() {
    WindowEvent e{kWindowPaint};
    RecordingSurface view;
    e.surface = &view.surface;
    e.client = ClientRect{0, 0, kWidth, kHeight};
    const std::vector<SurfaceCall> shown = panel.calls;
    panel.calls.clear();
    MainWindowProc(e);
    if (panel.calls.empty()) panel.calls = shown;  // not painted: it shows what it showed
  }

  // The panel's texts as last painted.
  std::vector<std::string> PanelTexts() const {
    std::vector<std::string> texts;
    for (const SurfaceCall& call : panel.Calls(SurfaceCallKind::kTextOut)) {
      texts.push_back(call.text);
    }
    return texts;
  }

  bool PanelShows(const std::string& text) const {
    const std::vector<std::string> texts = PanelTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  // Chooses first and clicks last: choosing another parameter drops the result, so a choice made
  // after the click would leave nothing to apply.
  void Find(int parameter, int target, const char* speed) {
    fake::ChoosePerformance(kIdParameterChoice, parameter);
    fake::ChoosePerformance(kIdTargetSpeedChoice, target);
    fake::FindPerformance(kIdTargetSpeedBox).text = speed;
    fake::ClickPerformance(kIdFindTarget);
  }

  std::string Result() { return fake::FindPerformance(kIdTargetResult).text; }

  // SetUp hands out the address of its surface, so it is a member and lives as long as the test.
  RecordingSurface panel;
};

TEST_F(PerformanceWindowTest, F2ShowsAndHidesItWithTheMenuCheck) {
  EXPECT_EQ(0, PlatformIsPerformanceWindowShown());
  EXPECT_EQ(Taken::kYes, HandleKeyDown(kKeyF2, 0));
  EXPECT_EQ(1, PlatformIsPerformanceWindowShown());
  EXPECT_EQ(1, fake::state.menu_checks[kCommandPerformance]);
  // Made once, with the six parameters and the two speeds to choose from, dry weight first.
  const fake::Control& parameters = fake::FindPerformance(kIdParameterChoice);
  ASSERT_EQ(6u, parameters.list.size());
  EXPECT_EQ("Dry weight", parameters.list[0]);
  EXPECT_EQ("Engines", parameters.list[5]);
  EXPECT_EQ(0, parameters.selection);
  EXPECT_EQ(2u, fake::FindPerformance(kIdTargetSpeedChoice).list.size());
  EXPECT_EQ(0, fake::FindPerformance(kIdApplyTarget).enabled);
  HandleCommand(kCommandPerformance);
  EXPECT_EQ(0, PlatformIsPerformanceWindowShown());
  EXPECT_EQ(0, fake::state.menu_checks[kCommandPerformance]);
  HandleKeyDown(kKeyF2, 0);
  fake::ClickPerformance(kClose);  // Close, Escape and the caption's button
  EXPECT_EQ(0, PlatformIsPerformanceWindowShown());
  EXPECT_EQ(0, fake::state.menu_checks[kCommandPerformance]);
}

// A paint of the view paints the panel while it is shown, when what the panel shows changed
// since it was last painted: a pan, a zoom or an expose of the view leaves it as it is.
TEST_F(PerformanceWindowTest, APaintOfTheViewPaintsThePanelWhenWhatItShowsChanged) {
  Paint();
  EXPECT_EQ(0, fake::state.performance.repaints);
  TogglePerformanceWindow();
  Paint();
  EXPECT_EQ(1, fake::state.performance.repaints);
  EXPECT_TRUE(PanelShows("Max speed = 244"));
  EXPECT_TRUE(PanelShows("Min speed = 61"));
  EXPECT_TRUE(PanelShows("Speeds over Dry weight"));
  EXPECT_TRUE(PanelShows("+12 -13"));  // thrust's pull on the maximum
  Paint();
  view_state.pan_x += 17;
  view_state.zoom *= 2;
  Paint();
  EXPECT_EQ(1, fake::state.performance.repaints);
  flight_model.num_engines += 1;
  Paint();
  EXPECT_EQ(2, fake::state.performance.repaints);
  flight_model.num_engines -= 1;
  Paint();
  EXPECT_EQ(3, fake::state.performance.repaints);
  // Hidden and shown again, the window system paints it afresh; a repaint then is not needed.
  TogglePerformanceWindow();
  TogglePerformanceWindow();
  fake::state.performance.paint(&panel.surface, fake::state.performance.area);
  Paint();
  EXPECT_EQ(3, fake::state.performance.repaints);
  fake::ChoosePerformance(kIdParameterChoice, kInputThrust);
  EXPECT_TRUE(PanelShows("Speeds over Thrust"));
}

// An input the estimates do not read (the roll inertia) changes no figure: the panel is left as
// it is, and a change of a figure after it still shows.
TEST_F(PerformanceWindowTest, AChangeOfNoFigureLeavesThePanelAsItIs) {
  TogglePerformanceWindow();
  Paint();
  EXPECT_EQ(1, fake::state.performance.repaints);
  flight_model.roll_inertia += 1;
  Paint();
  EXPECT_EQ(1, fake::state.performance.repaints);
  flight_model.num_engines += 1;
  Paint();
  EXPECT_EQ(2, fake::state.performance.repaints);
  EXPECT_TRUE(PanelShows("Engines"));
  const std::vector<std::string> two_engines = PanelTexts();
  flight_model.roll_inertia -= 1;
  Paint();
  EXPECT_EQ(2, fake::state.performance.repaints);
  flight_model.num_engines -= 1;  // the first picture again, from the first inputs
  Paint();
  EXPECT_EQ(3, fake::state.performance.repaints);
  EXPECT_NE(two_engines, PanelTexts());
  EXPECT_TRUE(PanelShows("Max speed = 244"));
}

// A screen reader hears the rows as the panel shows them, once for each change of them.
TEST_F(PerformanceWindowTest, TheRowsAreReadAsTheyAreShownAndHeardWhenTheyChange) {
  TogglePerformanceWindow();
  Paint();
  ASSERT_EQ(1u, fake::state.performance_descriptions.size());
  const std::string rows = fake::state.performance_descriptions[0];
  EXPECT_EQ(0u, rows.rfind("Max speed 244, min speed 61. Dry weight +10%: max speed ", 0)) << rows;
  EXPECT_NE(std::string::npos, rows.find(" Thrust +10%: max speed +12, min speed ")) << rows;
  EXPECT_NE(std::string::npos, rows.find("; -10%: max speed -13, min speed ")) << rows;
  Paint();  // nothing changed: nothing heard
  EXPECT_EQ(1u, fake::state.performance_descriptions.size());
  flight_model.thrust += 500;
  Paint();
  ASSERT_EQ(2u, fake::state.performance_descriptions.size());
  EXPECT_NE(rows, fake::state.performance_descriptions[1]);
}

// Two pictures are the same only when every figure the panel draws is: each one changed alone
// makes them differ; samples past the curve's count are not drawn and do not count.
TEST_F(PerformanceWindowTest, PicturesAreTheSameOnlyWithEveryFigureTheSame) {
  PerformancePicture shown;
  ComputePerformancePicture(CurrentPerformanceInputs(), kInputEngines, &shown);
  ASSERT_LT(shown.curve.count, kCurveSampleCount);  // one sample an engine count
  const std::function<void(PerformancePicture*)> changes[] = {
      [](PerformancePicture* p) { p->speeds.max_speed += 1; },
      [](PerformancePicture* p) { p->speeds.min_speed += 1; },
      [](PerformancePicture* p) { p->sensitivities[0].higher.max_speed += 1; },
      [](PerformancePicture* p) { p->sensitivities[kInputRootChord].lower.min_speed += 1; },
      [](PerformancePicture* p) { p->curve_input = kInputThrust; },
      [](PerformancePicture* p) { p->curve.range.low += 1; },
      [](PerformancePicture* p) { p->curve.range.high += 1; },
      [](PerformancePicture* p) { p->curve.count -= 1; },
      [](PerformancePicture* p) { p->curve.values[p->curve.count - 1] += 1; },
      [](PerformancePicture* p) { p->curve.speeds[0].min_speed += 1; },
      [](PerformancePicture* p) { p->curve.current += 1; },
  };
  PerformancePicture now = shown;
  EXPECT_TRUE(SamePerformancePicture(shown, now));
  now.curve.values[kCurveSampleCount - 1] += 1;
  EXPECT_TRUE(SamePerformancePicture(shown, now));
  for (size_t i = 0; i < std::size(changes); ++i) {
    now = shown;
    changes[i](&now);
    EXPECT_FALSE(SamePerformancePicture(shown, now)) << "change " << i;
  }
}

// The whole text, word for word; a smaller buffer holds as much of it as fits.
TEST_F(PerformanceWindowTest, TheRowsTextIsWholeAndCutShortToItsBuffer) {
  const std::string whole =
      "Max speed 244, min speed 61."
      " Dry weight +10%: max speed 0, min speed +3; -10%: max speed 0, min speed -3."
      " Airframe drag +10%: max speed -12, min speed 0; -10%: max speed +13, min speed 0."
      " Stall angle +10%: max speed 0, min speed -3; -10%: max speed 0, min speed +4."
      " Wing efficiency +10%: max speed 0, min speed -3; -10%: max speed 0, min speed +4."
      " Thrust +10%: max speed +12, min speed 0; -10%: max speed -13, min speed 0."
      " Engines +10%: max speed +101, min speed 0; -10%: max speed 0, min speed 0."
      " Wing area +10%: max speed 0, min speed -3; -10%: max speed 0, min speed +3."
      " Wing semi-span +10%: max speed -6, min speed 0; -10%: max speed +6, min speed +1."
      " Tail semi-span +10%: max speed -3, min speed 0; -10%: max speed +2, min speed 0."
      " Fin height +10%: max speed -4, min speed 0; -10%: max speed +3, min speed 0."
      " Root chord +10%: max speed 0, min speed +1; -10%: max speed 0, min speed 0.";
  PerformancePicture picture;
  ComputePerformancePicture(CurrentPerformanceInputs(), kInputDryWeight, &picture);
  char buffer[kPerformanceRowsTextSize];
  EXPECT_EQ(int(whole.size()), FormatPerformanceRows(buffer, sizeof buffer, picture));
  EXPECT_EQ(whole, buffer);
  for (int size : {1, 2, 20, 28, 29, 30, 100, int(whole.size()), int(whole.size()) + 1}) {
    std::string cut(size_t(size), 'x');
    const int length = FormatPerformanceRows(cut.data(), size, picture);
    EXPECT_EQ(std::min(size - 1, int(whole.size())), length) << size;
    EXPECT_EQ(whole.substr(0, size_t(length)), std::string(cut.c_str())) << size;
  }
  EXPECT_EQ(0, FormatPerformanceRows(buffer, 0, picture));
}

// The panel follows the drag; the view's own texts wait for the release.
TEST_F(PerformanceWindowTest, ADragMoveShowsTheSpeedsWithThePointWhereTheDragHasIt) {
  TogglePerformanceWindow();
  Paint();
  const int repaints = fake::state.performance.repaints;
  const int tip = 7;
  // The button is not released in this test, so the texts checked belong to a drag under way.
  HandleButtonDown(ModelToScreenX(outline[tip].x), ModelToScreenY(outline[tip].y),
                   kLeftButton);
  fake::state.clock += kDragDelayMs + 1;
  panel.calls.clear();
  HandleDragMove(ModelToScreenX(outline[tip].x), ModelToScreenY(outline[tip].y) + 60);
  EXPECT_EQ(repaints + 1, fake::state.performance.repaints);
  EXPECT_FALSE(PanelShows("Max speed = 244"));  // a longer wing: more drag
  // Read in mid-drag, these inputs already include the moved tip; the panel must show the estimate
  // made from them.
  const PerformanceInputs live = CurrentPerformanceInputs();
  char expected[40];
  std::snprintf(expected, sizeof expected, "Max speed = %d", EstimateSpeeds(live).max_speed);
  EXPECT_TRUE(PanelShows(expected));
}

// Whichever point is dragged (its mirror partner follows it only at the release), the panel
// shows during the drag what it shows after the release.
TEST_F(PerformanceWindowTest, EveryPointsDragShowsTheSpeedsTheReleaseGives) {
  for (int point = 0; point < kEditablePointCount; ++point) {
    SetUp();
    TogglePerformanceWindow();
    const int32_t x = ModelToScreenX(outline[point].x);
    const int32_t y = ModelToScreenY(outline[point].y);
    HandleButtonDown(x, y, kLeftButton);
    if (drag_state.selected_point != point) continue;  // another point stands on it
    fake::state.clock += kDragDelayMs + 1;
    panel.calls.clear();
    HandleDragMove(x - 30, y + (outline[point].y > 0 ? -40 : 40));
    const std::vector<std::string> during = PanelTexts();
    HandleButtonUp(x - 30, y, kLeftButton);
    EXPECT_EQ(PanelTexts(), during) << "point " << point;
  }
}

TEST_F(PerformanceWindowTest, ApplySetsTheValueFoundAsOneUndoStep) {
  TogglePerformanceWindow();
  // The model starts at thrust 3000 with a maximum of 244; 4527 is what raises it to 300, and one
  // undo brings 3000 back.
  Find(kInputThrust, kTargetMaxSpeed, "300");
  EXPECT_EQ("Thrust 4527 gives a max speed of 300.", Result());
  EXPECT_EQ(1, fake::FindPerformance(kIdApplyTarget).enabled);
  const int repaints = fake::state.repaints;
  fake::ClickPerformance(kIdApplyTarget);
  EXPECT_EQ(4527, flight_model.thrust);
  EXPECT_EQ(1, document.dirty);
  EXPECT_EQ("KVN Model Editor *", fake::state.title);  // the unsaved mark follows the edit
  EXPECT_EQ(repaints + 1, fake::state.repaints);
  EXPECT_TRUE(PanelShows("Max speed = 300"));
  ASSERT_EQ(1, UndoEdit());
  EXPECT_EQ(3000, flight_model.thrust);
  EXPECT_EQ(0, document.dirty);
  EXPECT_EQ(0, CanUndoEdit());
  ASSERT_EQ(1, RedoEdit());
  EXPECT_EQ(4527, flight_model.thrust);
}

TEST_F(PerformanceWindowTest, ApplyBringsTheModelWithinItsLimitsAsTheDialogsDo) {
  flight_model.airframe_drag = 50.0f;  // as a file may hold it
  flight_model.num_engines = 0;
  TogglePerformanceWindow();
  // The search is for the weight alone, yet Apply also brings drag 50 down to 10 and engines 0 up
  // to 1. The minimum speed still comes out at 70 afterwards, so the search has to reckon with the
  // limited values.
  Find(kInputDryWeight, kTargetMinSpeed, "70");
  fake::ClickPerformance(kIdApplyTarget);
  EXPECT_EQ(10.0f, flight_model.airframe_drag);
  EXPECT_EQ(1, flight_model.num_engines);
  EXPECT_EQ(70, EstimateSpeeds(CurrentPerformanceInputs()).min_speed);
}

TEST_F(PerformanceWindowTest, NoValueReachesTheSpeedAndTheNearestIsGiven) {
  TogglePerformanceWindow();
  Find(kInputDryWeight, kTargetMaxSpeed, "300");  // the weight cancels in the maximum
  EXPECT_EQ("No Dry weight within its limits gives 300; nearest: 5000 gives 244.", Result());
  fake::ClickPerformance(kIdApplyTarget);  // the value now: nothing changes
  EXPECT_EQ(0, CanUndoEdit());
  // Another parameter forgets what was found.
  fake::ChoosePerformance(kIdParameterChoice, kInputStallAngle);
  EXPECT_EQ(0, fake::FindPerformance(kIdApplyTarget).enabled);
  // Returns 0 as there is no result to write.
  EXPECT_EQ(0, ApplyPerformanceTarget());
}

// A box that names no speed is asked again, and nothing found before stays to be applied.
TEST_F(PerformanceWindowTest, ABoxWithoutASpeedAsksForOne) {
  TogglePerformanceWindow();
  for (const char* typed : {"", "fast", "0", "-20"}) {
    // A good search first enables Apply, so that the bad text after it is shown to disable it
    // again.
    Find(kInputThrust, kTargetMaxSpeed, "300");
    Find(kInputThrust, kTargetMaxSpeed, typed);
    EXPECT_EQ("Type a speed above zero and choose Find.", Result()) << typed;
    EXPECT_EQ(0, fake::FindPerformance(kIdApplyTarget).enabled) << typed;
  }
}

void DragTipDown() {
  const int tip = 7;
  HandleButtonDown(ModelToScreenX(outline[tip].x), ModelToScreenY(outline[tip].y), kLeftButton);
  fake::state.clock += kDragDelayMs + 1;
  HandleDragMove(ModelToScreenX(outline[tip].x), ModelToScreenY(outline[tip].y) + 40);
}

void DryWeightOk(const char* weight) {
  fake::state.dialog_scripts.push_back([weight] {
    fake::Type(kIdDryWeight, weight);
    fake::PressOk();
  });
  HandleCommand(kCommandProperties);
}

// Each row: what comes before the Find (nothing, or an edit to undo), and a change after it.
struct ChangeCase {
  const char* name;
  void (*before)();
  void (*change)();
};

void Nothing() {}

const ChangeCase kChanges[] = {
    {"New", Nothing, [] { HandleCommand(kCommandNew); }},
    // The same records as the defaults, but another document.
    {"Open",
     Nothing,
     [] {
       CopyPath(dialog_path, KVN_TEST_DATA_DIR "/default_v1.fmd");
       OpenChosenFile();
       RequestRepaint();
     }},
    {"a dialog's OK", Nothing, [] { DryWeightOk("9000"); }},
    {"undo", [] { DryWeightOk("9000"); }, [] { HandleCommand(kCommandUndo); }},
    {"redo",
     [] {
       DryWeightOk("9000");
       HandleCommand(kCommandUndo);
     },
     [] { HandleCommand(kCommandRedo); }},
    {"a point dragged", Nothing,
     [] {
       DragTipDown();
       HandleButtonUp(0, 0, kLeftButton);
     }},
    {"a drag move, before the release", Nothing, DragTipDown},
    {"another parameter", Nothing, [] { fake::ChoosePerformance(kIdParameterChoice, 0); }},
    {"the other speed", Nothing,
     [] { fake::ChoosePerformance(kIdTargetSpeedChoice, kTargetMinSpeed); }},
    {"the wanted speed typed", Nothing,
     [] { fake::TypePerformance(kIdTargetSpeedBox, "3000"); }},
    {"a dialog's OK while the window is hidden",
     Nothing,
     [] {
       TogglePerformanceWindow();
       DryWeightOk("9000");
       TogglePerformanceWindow();
     }},
};

// Thrust 4527 gives 300 for the defaults only: after any change it is never set.
TEST_F(PerformanceWindowTest, AResultGoesWithAnyChangeAndIsNeverAppliedAfterIt) {
  for (const ChangeCase& c : kChanges) {
    SetUp();
    TogglePerformanceWindow();
    c.before();
    Find(kInputThrust, kTargetMaxSpeed, "300");
    ASSERT_EQ(1, fake::FindPerformance(kIdApplyTarget).enabled) << c.name;
    c.change();
    EXPECT_EQ("", Result()) << c.name;
    EXPECT_EQ(0, fake::FindPerformance(kIdApplyTarget).enabled) << c.name;
    EXPECT_EQ(0, ApplyPerformanceTarget()) << c.name;
    EXPECT_NE(4527, flight_model.thrust) << c.name;
  }
}

// What changes nothing keeps the result: a repaint, a dialog's OK with the values as they were.
TEST_F(PerformanceWindowTest, AResultStaysWhileNothingChanges) {
  TogglePerformanceWindow();
  Find(kInputThrust, kTargetMaxSpeed, "300");
  Paint();  // it works the tail cone's corners out afresh
  fake::state.dialog_scripts.push_back([] { fake::PressOk(); });  // the values as they are
  HandleCommand(kCommandProperties);
  fake::TypePerformance(kIdTargetSpeedBox, "300");  // typed over with the same speed
  EXPECT_EQ("Thrust 4527 gives a max speed of 300.", Result());
  EXPECT_EQ(1, fake::FindPerformance(kIdApplyTarget).enabled);
  EXPECT_EQ(1, ApplyPerformanceTarget());
  EXPECT_EQ(4527, flight_model.thrust);
  // Once applied, it says so and cannot be applied again; the next change clears it.
  EXPECT_EQ("Thrust 4527 applied.", Result());
  EXPECT_EQ(0, fake::FindPerformance(kIdApplyTarget).enabled);
  HandleCommand(kCommandUndo);
  EXPECT_EQ("", Result());
}

}  // namespace
