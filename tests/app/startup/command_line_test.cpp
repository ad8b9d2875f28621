/*
 * Tests the command line in two layers: first the parse alone, from a table of argument lists and
 * the request each should give, then whole runs, judged by exit code, texts and the fake
 * platform's log. The helpers put the program's name in front, so a case lists only what is typed
 * after it. In the runs that only reply, an empty log shows that the run ended before a window was
 * made.
 */
#include "app/startup/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/core_fixture.h"
#include "tests/support/fake_platform.h"

namespace {

// Takes the list by value, so the insert leaves the caller's list alone: {"jet.fmd"} is parsed
// with a count of 2. The pointer array dies at the return, but the texts are literals, so a
// request that points at one stays usable.
StartRequest Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "kvn-model-editor");
  return ParseCommandLine(int(arguments.size()), arguments.data());
}

// A nullptr in the table is itself an expectation: EXPECT_STREQ takes two nulls as equal, and a
// null and a text, even an empty one, as different.
TEST(ParseCommandLineTest, DecidesWhatTheArgumentsAskFor) {
  const struct {
    std::vector<const char*> arguments;
    StartAction action;
    const char* model_file;
    int models_folder;
    const char* bad_argument;
  } cases[] = {
      {{}, kStartEditor, nullptr, 0, nullptr},
      {{"jet.fmd"}, kStartEditor, "jet.fmd", 0, nullptr},
      {{"/models/my jet.fmd"}, kStartEditor, "/models/my jet.fmd", 0, nullptr},
      {{"-"}, kStartEditor, "-", 0, nullptr},  // a file called "-"
      {{"--", "-jet.fmd"}, kStartEditor, "-jet.fmd", 0, nullptr},
      {{"--", "--help"}, kStartEditor, "--help", 0, nullptr},
      {{"jet.fmd", "--"}, kStartEditor, "jet.fmd", 0, nullptr},
      {{"--help"}, kPrintManual, nullptr, 0, nullptr},
      {{"jet.fmd", "--help"}, kPrintManual, nullptr, 0, nullptr},
      {{"--version"}, kPrintVersion, nullptr, 0, nullptr},
      {{"--help", "--bogus"}, kPrintManual, nullptr, 0, nullptr},  // the first one decides
      {{"--bogus"}, kUsageError, nullptr, 0, "--bogus"},
      {{"-h"}, kPrintManual, nullptr, 0, nullptr},  // the short form of --help
      {{"-hx"}, kUsageError, nullptr, 0, "-hx"},
      {{"-platform", "xcb"}, kUsageError, nullptr, 0, "-platform"},  // Qt's options are not taken
      {{"a.fmd", "b.fmd"}, kUsageError, nullptr, 0, "b.fmd"},
      {{"--", "a.fmd", "b.fmd"}, kUsageError, nullptr, 0, "b.fmd"},
      {{"a.fmd", "--version"}, kPrintVersion, nullptr, 0, nullptr},
      // The desktop entry's start: the models folder, or a file's folder with the file.
      {{"--models-folder"}, kStartEditor, nullptr, 1, nullptr},
      {{"--models-folder", "jet.fmd"}, kStartEditor, "jet.fmd", 1, nullptr},
      {{"jet.fmd", "--models-folder"}, kStartEditor, "jet.fmd", 1, nullptr},
      {{"--", "--models-folder"}, kStartEditor, "--models-folder", 0, nullptr},
      {{"--models-folder=x"}, kUsageError, nullptr, 0, "--models-folder=x"},
  };
  for (const auto& c : cases) {
    // Joins the arguments to name the failing row, as " -- -jet.fmd".
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(" ") + argument;
    const StartRequest request = Parse(c.arguments);
    EXPECT_EQ(c.action, request.action) << shown;
    EXPECT_STREQ(c.model_file, request.model_file) << shown;
    // The folder flag is compared only when the editor is to start; in the other rows the 0 just
    // fills the column.
    if (c.action == kStartEditor) {
      EXPECT_EQ(c.models_folder, request.models_folder) << shown;
    }
    EXPECT_STREQ(c.bad_argument, request.bad_argument) << shown;
  }
}

class CommandLineRunTest : public CoreFixture {
 protected:
  // Both captures must be fetched before the next run, since googletest allows one capture of a
  // stream at a time.
  int Run(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "kvn-model-editor");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit_code = RunEditorFromCommandLine(int(arguments.size()), arguments.data());
    out_ = testing::internal::GetCapturedStdout();
    err_ = testing::internal::GetCapturedStderr();
    return exit_code;
  }
  // Each run overwrites both texts, so an expectation on them speaks of the latest run only.
  std::string out_;
  std::string err_;
};

TEST_F(CommandLineRunTest, HelpAndVersionPrintAndEndWithoutAWindow) {
  EXPECT_EQ(0, Run({"--help"}));
  // A find that gives 0 means the output begins with this text.
  EXPECT_EQ(0u, out_.find("KVN-MODEL-EDITOR(1)"));
  EXPECT_NE(std::string::npos, out_.find("kvn-model-editor [--models-folder] [FILE]"));
  EXPECT_EQ(0, Run({"--version"}));
  EXPECT_EQ(std::string("kvn-model-editor (KVN Model Editor) ") + KVN_VERSION + "\n", out_);
  EXPECT_TRUE(err_.empty());
  EXPECT_TRUE(fake::state.log.empty());  // no window class, no window
}

TEST_F(CommandLineRunTest, AUsageErrorSaysWhyOnStandardErrorAndEndsWithTwo) {
  EXPECT_EQ(2, Run({"--bogus"}));
  EXPECT_EQ(
      "kvn-model-editor: unknown option '--bogus'\n"
      "usage: kvn-model-editor [--models-folder] [FILE]\n"
      "Try 'kvn-model-editor --help'.\n",
      err_);
  EXPECT_EQ(2, Run({"a.fmd", "b.fmd"}));
  // Checks only the start, so the usage lines may follow the reason.
  EXPECT_EQ(0u, err_.find("kvn-model-editor: one model file at most, not also 'b.fmd'\n"));
  EXPECT_TRUE(out_.empty());
  EXPECT_TRUE(fake::state.log.empty());
}

// A program without a console (the Windows editor) puts the texts where it chooses.
TEST_F(CommandLineRunTest, TheRepliesGoWhereTheCallerSays) {
  // Static, so that the lambda can name it without a capture and still convert to a plain function
  // pointer. It outlives the test, hence the clear for a repeated run.
  static std::vector<std::pair<std::string, int>> replies;
  replies.clear();
  const auto keep = [](const char* text, int is_error) { replies.push_back({text, is_error}); };
  const char* version[] = {"kvn-model-editor", "--version"};
  EXPECT_EQ(0, RunEditorFromCommandLine(2, version, keep));
  const char* bogus[] = {"kvn-model-editor", "-x"};
  EXPECT_EQ(2, RunEditorFromCommandLine(2, bogus, keep));
  ASSERT_EQ(2u, replies.size());
  EXPECT_EQ(std::string("kvn-model-editor (KVN Model Editor) ") + KVN_VERSION + "\n",
            replies[0].first);
  EXPECT_EQ(0, replies[0].second);
  EXPECT_EQ(0u, replies[1].first.find("kvn-model-editor: unknown option '-x'\n"));
  EXPECT_EQ(1, replies[1].second);
  EXPECT_TRUE(fake::state.log.empty());
}

TEST_F(CommandLineRunTest, NoArgumentsRunTheEditorAsBefore) {
  // Posts the quit as soon as the loop is entered, so the run returns.
  fake::state.message_loop = [] { PlatformPostQuit(0); };
  EXPECT_EQ(0, Run({}));
  const std::vector<std::string> expected = {"register Korvane Model Editor",
                                             "create 272 84 480 600 KVN Model Editor MENU_1",
                                             "show", "loop", "quit 0"};
  // Compares the whole log: an extra, absent or reordered call fails it.
  EXPECT_EQ(expected, fake::state.log);
}

}  // namespace
