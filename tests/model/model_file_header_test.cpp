// The reader takes any header word and keeps it as the file gave it, for a check to judge.
#include <gtest/gtest.h>

#include <string>

#include "model/model_file_text.h"

namespace {

TEST(ModelFileHeaderTest, KeepsTheHeaderWordAsGiven) {
  const struct {
    std::string text;
    int parsed;
    const char* word;
    int32_t version;
  } cases[] = {
      {"KVN_Model 2\r\n", 1, "KVN_Model", 2},
      {"  \r\n\tKVN_Modle 7\r\n", 1, "KVN_Modle", 7},
      {"2 1\r\n", 1, "2", 1},  // a number where the word stands is still a word
      {std::string(40, 'K') + " 1\n", 1, "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK", 1},  // its first 31
      {"KVN_Model\nabc\n", 0, "KVN_Model", 0},  // no version: no model file
      {"   \n", 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ModelFileContent content;
    EXPECT_EQ(c.parsed, ParseModelFile(c.text.data(), c.text.size(), 24, &content));
    EXPECT_STREQ(c.word, content.header_word);
    if (c.parsed) {
      EXPECT_EQ(c.version, content.version);
    }
  }
}

}  // namespace
