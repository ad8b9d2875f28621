// A fresh project directory for each model-file test, and small helpers on files and texts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "tests/support/core_fixture.h"
#include "tests/support/temp_directory.h"

// The whole content of a file ("" when it cannot be read).
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ModelFileFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dir_ = MakeTempDirectory("kvn-modelfile-").generic_string();
    ASSERT_FALSE(dir_.empty());
    CopyPath(document.project_dir, (dir_ + "/").c_str());
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string PathOf(const std::string& name) const { return dir_ + "/" + name; }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }

  std::string ReadFile(const std::string& name) const { return ReadBytes(PathOf(name)); }

  // Names in the project directory, sorted.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
};

// The bytes of a file in tests/data.
inline std::string ReadTestData(const std::string& name) {
  return ReadBytes(std::string(KVN_TEST_DATA_DIR) + "/" + name);
}

// The lines of a CR LF text, without their line ends (LF alone does not end a line here).
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The text with the value of the line whose key is `key` (not the first line) replaced.
inline std::string WithValue(std::string text, const std::string& key, const std::string& value) {
  const size_t line = text.find("\n" + key + " ");
  EXPECT_NE(std::string::npos, line) << key;
  if (line == std::string::npos) return text;
  const size_t value_start = text.find_first_not_of(' ', line + 1 + key.size());
  const size_t value_end = text.find("\r\n", value_start);
  return text.replace(value_start, value_end - value_start, value);
}

// The text with its line number `index` (0-based) replaced.
inline std::string WithLine(const std::string& text, size_t index, const std::string& line) {
  std::vector<std::string> lines = CrLfLines(text);
  lines.at(index) = line;
  std::string joined;
  for (const std::string& each : lines) joined += each + "\r\n";
  return joined;
}
