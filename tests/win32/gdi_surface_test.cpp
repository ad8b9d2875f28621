// The GDI surface keeps the drawing surface's pixel rules, read back from a DIB section: the
// same table of cases the Qt surface passes.
#include <gtest/gtest.h>

#include "tests/win32/gdi_picture.h"

namespace {

class GdiSurfaceRuleTest : public testing::TestWithParam<SurfaceRule> {
 protected:
  void TearDown() override { FreeGdiPicture(&picture_); }
  GdiPicture picture_;
};

TEST_P(GdiSurfaceRuleTest, Holds) {
  RulePicture under_test = GdiRulePicture(&picture_);
  EXPECT_EQ("", GetParam().check(under_test));
}

INSTANTIATE_TEST_SUITE_P(Rules, GdiSurfaceRuleTest,
                         testing::ValuesIn(kSurfaceRules, kSurfaceRules + kSurfaceRuleCount),
                         [](const testing::TestParamInfo<SurfaceRule>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
