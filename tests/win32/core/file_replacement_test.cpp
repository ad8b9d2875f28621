// Saving on Windows loses nothing: a save that cannot be completed leaves the file on the disk
// as it was, reports 0 and leaves no stray file behind; what the old file carried besides its
// bytes stays with it.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <thread>

#include "app/files/model_file.h"
#include "boundary/file_access.h"
#include "tests/model/model_file_fixture.h"

namespace {

// The Unix name of a file under Wine; empty on Windows.
std::string UnixName(const std::string& name) {
  using Lookup = char* (*)(const wchar_t*);
  const auto lookup = reinterpret_cast<Lookup>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
  if (!lookup) return {};
  char* found = lookup(std::filesystem::path(name).wstring().c_str());
  if (!found) return {};
  std::string unix_name = found;
  HeapFree(GetProcessHeap(), 0, found);
  return unix_name;
}

// Runs a Unix program under Wine, which does not wait for it: done() is polled instead.
bool RunUnix(std::string command, bool (*done)(const std::string&), const std::string& name) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (int i = 0; i < 100; ++i, Sleep(50)) {
    if (done(name)) return true;
  }
  return false;
}

bool Exists(const std::string& name) {
  return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Makes `link` a symbolic link to the name `target` beside it. Windows does it with
// CreateSymbolicLinkA, which Wine accepts without doing anything; under Wine a Unix link is
// made instead, which Wine shows to programs as a link. False when neither works.
bool MakeLink(const std::string& link, const std::string& target) {
  if (CreateSymbolicLinkA(link.c_str(), target.c_str(), 0) && Exists(link)) return true;
  const std::string unix_link = UnixName(link);
  return !unix_link.empty() &&
         RunUnix("Z:\\bin\\ln -s \"" + target + "\" \"" + unix_link + "\"", Exists, link);
}

// Wine's DeleteFileA removes the file a Unix link leads to, and not the link.
void RemoveLink(const std::string& link) {
  const std::string unix_link = UnixName(link);
  if (unix_link.empty()) {
    DeleteFileA(link.c_str());
    return;
  }
  RunUnix(
      "Z:\\bin\\rm -f \"" + unix_link + "\"", [](const std::string& name) { return !Exists(name); },
      link);
}

class WindowsSaveTest : public ModelFileFixture {
 protected:
  DWORD AttributesOf(const std::string& name) const {
    return GetFileAttributesA(PathOf(name).c_str());
  }
  void SetAttributes(const std::string& name, DWORD attributes) const {
    ASSERT_TRUE(SetFileAttributesA(PathOf(name).c_str(), attributes));
  }
  void TearDown() override {
    // The fixture removes the directory, but would leave a read-only file, and the C++
    // library of mingw-w64 does not come back from removing a link under Wine.
    for (const std::string& name : Listing()) {
      SetFileAttributesA(PathOf(name).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(PathOf(name).c_str());
    }
    ModelFileFixture::TearDown();
  }
};

TEST_F(WindowsSaveTest, SaveReplacesTheFileAndKeepsItsAttributes) {
  WriteFile("jet.fmd", "old");
  SetAttributes("jet.fmd", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
  ASSERT_EQ(1, SaveModelFile("jet.fmd"));
  EXPECT_EQ(ReadTestData("default_v1.fmd"), ReadFile("jet.fmd"));
  EXPECT_TRUE(AttributesOf("jet.fmd") & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(std::vector<std::string>{"jet.fmd"}, Listing());
  ASSERT_EQ(1, SaveModelFile("new.fmd"));
  EXPECT_EQ(ReadTestData("default_v1.fmd"), ReadFile("new.fmd"));
  EXPECT_EQ((std::vector<std::string>{"jet.fmd", "new.fmd"}), Listing());
}

TEST_F(WindowsSaveTest, MissingDirectoryReportsZero) {
  CopyPath(document.project_dir, (dir_ + "/missing/").c_str());
  EXPECT_EQ(0, SaveModelFile("jet.fmd"));
  EXPECT_TRUE(Listing().empty());
}

TEST_F(WindowsSaveTest, ReadOnlyFileIsRefusedAndKept) {
  WriteFile("jet.fmd", "the previous model");
  SetAttributes("jet.fmd", FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(0, SaveModelFile("jet.fmd"));
  SetAttributes("jet.fmd", FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ("the previous model", ReadFile("jet.fmd"));
  EXPECT_EQ(std::vector<std::string>{"jet.fmd"}, Listing());
}

// Another program holds the file open and lets nobody delete or rename it: the new contents
// are written, but cannot take the old file's place.
TEST_F(WindowsSaveTest, FileHeldByAnotherProgramKeepsItsContentsAndLeavesNoStrayFile) {
  WriteFile("jet.fmd", "the previous model");
  HANDLE held = CreateFileA(PathOf("jet.fmd").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  const int result = SaveModelFile("jet.fmd");
  CloseHandle(held);
  EXPECT_EQ(0, result);
  EXPECT_EQ("the previous model", ReadFile("jet.fmd"));
  EXPECT_EQ(std::vector<std::string>{"jet.fmd"}, Listing());
}

TEST_F(WindowsSaveTest, OnlyOrdinaryFilesAreReadOrReplaced) {
  std::filesystem::create_directory(PathOf("folder.fmd"));
  EXPECT_EQ(0, SaveModelFile("folder.fmd"));
  EXPECT_EQ(0, LoadModelFile("folder.fmd"));
  EXPECT_EQ(0, SaveModelFile(""));  // the directory itself
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("folder.fmd")));
  EXPECT_EQ(std::vector<std::string>{"folder.fmd"}, Listing());
  // A DOS device name opens the device wherever it stands.
  RegularFile file{};
  EXPECT_EQ(0, OpenRegularFile("NUL", &file));
  EXPECT_EQ(0, ReplaceFileContents("NUL", "x", 1));
}

// A file with a second name is written in place, under its lock, so that both names keep it;
// no copy of the old contents is left.
TEST_F(WindowsSaveTest, HardLinkedFileKeepsItsOtherName) {
  WriteFile("jet.fmd", ReadTestData("default_v2.fmd"));
  if (!CreateHardLinkA(PathOf("other.fmd").c_str(), PathOf("jet.fmd").c_str(), nullptr)) {
    GTEST_SKIP() << "no hard links here";
  }
  ASSERT_EQ(1, SaveModelFile("jet.fmd"));
  EXPECT_EQ(ReadTestData("default_v1.fmd"), ReadFile("other.fmd"));
  EXPECT_EQ(ReadTestData("default_v1.fmd"), ReadFile("jet.fmd"));
  EXPECT_STREQ("", KeptCopyPath());
  EXPECT_EQ((std::vector<std::string>{"jet.fmd", "other.fmd"}), Listing());
}

// Saves of a linked file from two threads at once follow one another under the file's lock:
// every save succeeds, and the file holds one whole version.
TEST_F(WindowsSaveTest, SavesOfALinkedFileAtOnceLeaveOneWholeVersion) {
  const std::string long_text = ReadTestData("default_v2.fmd");
  const std::string short_text = ReadTestData("default_v1.fmd");
  WriteFile("jet.fmd", long_text);
  if (!CreateHardLinkA(PathOf("other.fmd").c_str(), PathOf("jet.fmd").c_str(), nullptr)) {
    GTEST_SKIP() << "no hard links here";
  }
  const std::string path = PathOf("jet.fmd");
  int failures = 0;
  std::thread first([&] {
    for (int i = 0; i < 100; ++i) {
      if (!ReplaceFileContents(path.c_str(), long_text.data(), long_text.size())) ++failures;
    }
  });
  int second_failures = 0;
  for (int i = 0; i < 100; ++i) {
    if (!ReplaceFileContents(path.c_str(), short_text.data(), short_text.size())) {
      ++second_failures;
    }
  }
  first.join();
  EXPECT_EQ(0, failures + second_failures);
  const std::string last = ReadFile("other.fmd");
  EXPECT_TRUE(last == long_text || last == short_text) << last;
  EXPECT_EQ((std::vector<std::string>{"jet.fmd", "other.fmd"}), Listing());
}

// A failed read names what the system said when it failed.
TEST_F(WindowsSaveTest, AFailedReadSaysWhy) {
  WriteFile("empty.fmd", "");
  EXPECT_EQ(0, LoadModelFile("missing.fmd"));
  EXPECT_EQ(0u, std::string(ModelReadFailureReason()).find("cannot open: "));
  EXPECT_EQ(0, LoadModelFile("empty.fmd"));
  EXPECT_STREQ("empty file", ModelReadFailureReason());
}

// A link stays a link, and the file it leads to takes the new contents.
TEST_F(WindowsSaveTest, SavingThroughALinkReplacesTheFileItLeadsTo) {
  WriteFile("real.fmd", "old");
  if (!MakeLink(PathOf("link.fmd"), "real.fmd")) GTEST_SKIP() << "no symbolic links here";
  ASSERT_EQ(1, SaveModelFile("link.fmd"));
  EXPECT_EQ(ReadTestData("default_v1.fmd"), ReadFile("real.fmd"));
  EXPECT_TRUE(GetFileAttributesA(PathOf("link.fmd").c_str()) != INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ReadFile("real.fmd"), ReadFile("link.fmd"));
  RemoveLink(PathOf("link.fmd"));
  for (const std::string& name : Listing()) EXPECT_EQ(std::string::npos, name.find(".tmp"));
}

}  // namespace
