/*
 * Checks the rules that correct an outline point after it is dropped, and the derivation of the
 * tail cone corners. A test writes the dropped position into the shared outline first and then
 * calls ApplyOutlineConstraints with the point's index and the bounds from CurrentOutlineBounds,
 * which depend on view_state. The rules work in place, so each test copies the outline beforehand
 * and compares afterwards. Apart from the dropped point, only its mirror partner on the other side
 * of the centreline may change.
 */
#include "model/outline.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "model/flight_model.h"
#include "tests/support/core_fixture.h"
#include "view/view_state.h"

namespace {

struct Move {
  int point;
  OutlinePoint released;
};

// Points absent from expected must stay exactly where they were, so a case has to list the mirror
// partner whenever it moves.
struct OutlineCase {
  const char* name;
  std::vector<Move> setup;  // points placed before the release, without rules
  Move release;
  std::vector<std::pair<int, OutlinePoint>> expected;
};

class OutlineTest : public CoreFixture {
 protected:
  // The two values give the limits along x: the nose may reach 460 - 276 = 184 and the tail end
  // -276. They are set after the base class has run so that its setup cannot replace them.
  void SetUp() override {
    CoreFixture::SetUp();
    view_state.plan_width = 460;
    view_state.x_centre = 276;
  }
};

// Where two rules conflict, one has priority: with the corner at x = 190 the nose goes to 191, one
// ahead of it, although the view ends at 184.
TEST_F(OutlineTest, ReleasedPointsFollowTheRules) {
  const OutlineCase cases[] = {
      {"fuselage corner onto the centreline", {}, {1, {60, 0}}, {{1, {60, 1}}, {3, {60, -1}}}},
      {"fuselage corner too wide", {}, {1, {50, 55}}, {{1, {50, 40}}, {3, {50, -40}}}},
      {"fuselage corner past the nose", {}, {1, {150, 19}}, {{1, {140, 19}}, {3, {140, -19}}}},
      {"-y corner behind x = 0", {}, {3, {-5, -19}}, {{3, {1, -19}}, {1, {1, 19}}}},
      {"nose behind the corner", {}, {0, {40, 7}}, {{0, {51, 0}}}},
      {"nose beyond the view", {}, {0, {300, 0}}, {{0, {184, 0}}}},
      {"nose limit loses to the corner", {{1, {190, 19}}}, {0, {300, 0}}, {{0, {191, 0}}}},
      {"root trailing edge ahead of x = 0", {}, {2, {10, 19}}, {{2, {-1, 19}}, {4, {-1, -19}}}},
      {"root trailing edge behind the cone",
       {},
       {2, {-130, 19}},
       {{2, {-124, 19}}, {4, {-124, -19}}}},
      {"cone start ahead of the root", {}, {5, {-60, 3}}, {{5, {-73, 0}}}},
      {"cone start behind the tail", {}, {5, {-200, 0}}, {{5, {-191, 0}}}},
      {"tail end beyond the view", {}, {6, {-300, 0}}, {{6, {-276, 0}}}},
      {"wing tip inside the fuselage", {}, {7, {-24, 10}}, {{7, {-24, 20}}, {9, {-24, -20}}}},
      {"-y wing tip inside the fuselage", {}, {9, {-24, -10}}, {{9, {-24, -20}}, {7, {-24, 20}}}},
      {"fin tip ahead and low", {}, {15, {20, 50}}, {{15, {0, 100}}}},
      {"fin tip onto its trailing point", {}, {15, {-238, 300}}, {{15, {-236, 286}}}},
      {"fin trailing tip too close", {}, {16, {-206, 216}}, {{16, {-212, 216}}}},
      {"fin root onto its trailing point", {}, {17, {-230, 100}}, {{17, {-218, 288}}}},
      {"fin trailing root too close", {}, {18, {-130, 250}}, {{18, {-135, 288}}}},
  };
  for (const OutlineCase& c : cases) {
    std::memcpy(outline, kDefaultOutline, sizeof kDefaultOutline);
    for (const Move& m : c.setup) outline[m.point] = m.released;
    outline[c.release.point] = c.release.released;
    Outline before;
    std::memcpy(before, outline, sizeof outline);
    ApplyOutlineConstraints(c.release.point, CurrentOutlineBounds());
    for (const auto& [index, point] : c.expected) {
      EXPECT_EQ(point.x, outline[index].x) << c.name << ", point " << index;
      EXPECT_EQ(point.y, outline[index].y) << c.name << ", point " << index;
      // Writes the expected position into the copy, which then describes the whole outline as it
      // should be and can be compared in one step.
      before[index] = point;
    }
    // Nothing else moves: neighbours are never pushed.
    EXPECT_EQ(0, std::memcmp(before, outline, sizeof outline)) << c.name;
  }
}

TEST_F(OutlineTest, IndicesOutsideTheEditablePointsChangeNothing) {
  for (int n : {19, 20, 21, -1, 1000}) {
    // This position breaks the rules for point 1, so a rule run by mistake for a wrong index would
    // have something to correct. Indices 19 to 21 are real slots of the outline that cannot be
    // edited; -1 and 1000 lie outside it.
    outline[1] = {500, 500};
    Outline before;
    std::memcpy(before, outline, sizeof outline);
    ApplyOutlineConstraints(n, CurrentOutlineBounds());
    EXPECT_EQ(0, std::memcmp(before, outline, sizeof outline)) << n;
  }
}

// fmdtool check compares only these points after each release; any other point that a rule
// moved would go unreported.
TEST_F(OutlineTest, AReleaseMovesOnlyThePointAndItsMirrorPartner) {
  // The fixed seed repeats the same points on every run with the same library. The range reaches
  // past the view limits on both sides, so the rules have plenty to correct.
  std::mt19937 random(24);
  std::uniform_int_distribution<int32_t> coordinate(-400, 400);
  for (int round = 0; round < 200; ++round) {
    for (OutlinePoint& p : outline) p = {coordinate(random), coordinate(random)};
    view_state.x_centre = coordinate(random);
    for (int n = 0; n < kEditablePointCount; ++n) {
      Outline before;
      std::memcpy(before, outline, sizeof outline);
      ApplyOutlineConstraints(n, CurrentOutlineBounds());
      for (int i = 0; i < kOutlinePointCount; ++i) {
        // MirrorPartner gives -1 for a point without a partner; no index equals that, so only the
        // point itself is skipped.
        if (i == n || i == MirrorPartner(n)) continue;
        EXPECT_EQ(before[i].x, outline[i].x) << "release " << n << ", point " << i;
        EXPECT_EQ(before[i].y, outline[i].y) << "release " << n << ", point " << i;
      }
      // Each release starts from the same random points, so one correction cannot hide or cause
      // another.
      std::memcpy(outline, before, sizeof outline);
    }
  }
  EXPECT_EQ(1, MirrorPartner(3));
  EXPECT_EQ(-1, MirrorPartner(15));
  for (int n : {19, 20, 21, -1, 1000}) EXPECT_EQ(-1, MirrorPartner(n)) << n;
}

// With engine types 0 and 1 the half width is half the y of point 2, cut toward zero: 19 gives 9,
// 1 gives 0 and -19 gives -9. Type 2 takes the full 19. Point 21 mirrors point 20.
TEST_F(OutlineTest, TailConeCornersFollowTheEngineType) {
  const struct {
    int32_t jet_engine;
    int32_t y2;
    int32_t half_width;
  } cases[] = {{0, 19, 9}, {1, 19, 9}, {2, 19, 19}, {1, 1, 0}, {1, -19, -9}};
  for (const auto& c : cases) {
    flight_model.jet_engine = c.jet_engine;
    outline[2].y = c.y2;
    DeriveTailConeCorners();
    EXPECT_EQ(-125, outline[20].x);
    EXPECT_EQ(c.half_width, outline[20].y) << c.jet_engine << " " << c.y2;
    EXPECT_EQ(-125, outline[21].x);
    EXPECT_EQ(-c.half_width, outline[21].y) << c.jet_engine << " " << c.y2;
  }
}

// The nose must lie one ahead of the corner, but INT32_MAX + 1 does not fit, so it stops at
// INT32_MAX.
TEST_F(OutlineTest, RulesAtTheEndsOfTheRangeSaturate) {
  outline[1] = {INT32_MAX, 19};
  outline[0] = {0, 0};
  view_state.plan_width = INT32_MAX;
  ApplyOutlineConstraints(0, CurrentOutlineBounds());
  EXPECT_EQ(INT32_MAX, outline[0].x);
  // The -y wing tip at the far end keeps its y; its mirror cannot be negated exactly.
  outline[9] = {-24, INT32_MIN};
  ApplyOutlineConstraints(9, CurrentOutlineBounds());
  EXPECT_EQ(INT32_MIN, outline[9].y);
  EXPECT_EQ(INT32_MAX, outline[7].y);
}

}  // namespace
