// A file name as a path: a name in any script comes back as the same bytes, on POSIX and on
// Windows alike, and on Windows the path the system is given is the name's own letters.
#include "app/files/file_name_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FileNamePathTest, NamesInAnyScriptComeBackAsTheSameBytes) {
  for (const char* name : {"plane.fmd", "МиГ-21.fmd", "Ту-154 (ранний).fmd", "飛行機.fmd",
                           "models/МиГ-21.fmd", "\xF0\x9F\x9B\xA9.fmd"}) {
    EXPECT_TRUE(IsUtf8(name)) << name;
    EXPECT_EQ(name, PathOfName(name).string());
    EXPECT_EQ(PathOfName(name).filename().string(),
              std::string(name).substr(std::string(name).find_last_of('/') + 1));
  }
}

#ifdef _WIN32
TEST(FileNamePathTest, OnWindowsThePathHoldsTheNamesLetters) {
  EXPECT_EQ(L"\u041C\u0438\u0413-21.fmd", PathOfName("МиГ-21.fmd").wstring());
}
#endif

// Bytes that are no UTF-8 still make a path, without a fault; on POSIX they are the name.
TEST(FileNamePathTest, WhatIsNotUtf8IsToldApart) {
  for (const char* text : {"\xC0\xAF.fmd", "\xED\xA0\x80.fmd", "\xF4\x90\x80\x80.fmd",
                           "\xE2\x82.fmd", "\xFF.fmd", "\x80.fmd", "\xD0"}) {
    EXPECT_FALSE(IsUtf8(text)) << text;
    EXPECT_FALSE(PathOfName(text).empty());
#ifndef _WIN32
    EXPECT_EQ(text, PathOfName(text).string());
#endif
  }
}

}  // namespace
