/*
 * Turns the losses ListVersion1Losses reports into lines such as "autopilot 1 -> 0" and compares
 * the whole list, so a missing, extra or misplaced entry fails. One test alters a version 2 model
 * and expects five losses; the other takes a model through version 1 text and back and expects
 * none.
 */
#include "model/version1_losses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/model/default_content.h"

namespace {

std::vector<std::string> Losses(const ModelFileContent& content) {
  Version1Loss losses[kMostVersion1Losses];
  std::vector<std::string> texts;
  const int count = ListVersion1Losses(content, losses);
  for (int i = 0; i < count; ++i) {
    texts.push_back(std::string(losses[i].what) + " -> " + losses[i].read_back);
  }
  return texts;
}

TEST(Version1LossesTest, NamesTheValuesAVersion1FileGivesBackOtherwise) {
  ModelFileContent content = DefaultContent(2);
  content.model.autopilot = 1;
  // Messages count points from 1, so index 19 is reported as point 20.
  content.points[19] = {7, 7};           // the spare point
  content.points[20] = {1, 1};           // a tail-cone corner: every paint derives it anew
  content.model.airframe_weight = 9000;  // version 1 keeps it
  EXPECT_EQ(
      (std::vector<std::string>{"autopilot 1 -> 0", "reheat 0 -> 1", "idle_thrust 750 -> 600",
                                "reheat_thrust 3750 -> 4500", "point 20 (7, 7) -> (-125, 19)"}),
      Losses(content));
}

TEST(Version1LossesTest, AModelAVersion1FileGaveLosesNothing) {
  ModelFileContent content = DefaultContent(1);
  char text[kModelFileTextSize];
  const size_t size = FormatModelFile(content, text, sizeof text);
  ASSERT_EQ(1, ParseModelFile(text, size, 24, &content));
  // Only the version changes: the values stay as parsed from version 1 text.
  content.version = 2;  // as after Save As with "New model file"
  EXPECT_TRUE(Losses(content).empty());
}

}  // namespace
