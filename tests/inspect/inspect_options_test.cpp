// The inspect command line: what is accepted, and that everything else is refused with a reason.
#include "inspect/inspect_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace autoplayer {
namespace {

using Arguments = std::vector<std::string>;

// Feeds argument lists to parseCommandLine and checks the kind of command that comes back, with
// its options, its start key or the reason for a refusal. The tests are tables: a row holds the
// arguments and the expected answer, and a loop runs the same checks on the rows. Accepted and
// refused forms sit in separate tables, because a good row is judged by its options and a bad one
// by its exact problem text.
struct GoodCase {
  Arguments arguments;
  InspectOptions expected;
};

TEST(InspectOptions, ReadsTheDirectoryAndTheSavedCapture) {
  // A missing directory becomes ".", and the two options may come in either order. The value of
  // --from may begin with a dash, as "-shot.bmp" does, while "-x" after --inspect is refused in
  // the table of bad cases.
  const GoodCase cases[] = {
      {{"--inspect"}, {".", std::nullopt}},
      {{"--inspect", "out"}, {"out", std::nullopt}},
      {{"--inspect=out"}, {"out", std::nullopt}},
      {{"--inspect", "out", "--from", "shot.bmp"}, {"out", "shot.bmp"}},
      {{"--inspect", "--from", "shot.bmp"}, {".", "shot.bmp"}},
      {{"--from=shot.bmp", "--inspect", "out"}, {"out", "shot.bmp"}},
      {{"--inspect", "/tmp/bug report", "--from", "-shot.bmp"}, {"/tmp/bug report", "-shot.bmp"}},
      {{"--inspect", "C:\\\xE6\x8A\xA5\xE5\x91\x8A"},
       {"C:\\\xE6\x8A\xA5\xE5\x91\x8A", std::nullopt}},
  };
  for (const GoodCase& c : cases) {
    const ParsedCommand command = parseCommandLine(c.arguments);
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // ASSERT stops at the first row of the wrong kind, since its options would mean nothing; the
    // parser's own reason is printed with the failure.
    ASSERT_EQ(command.kind, ParsedCommand::kInspect) << command.problem;
    EXPECT_EQ(command.options, c.expected);
  }
}

struct BadCase {
  Arguments arguments;
  std::string problem;
};

TEST(InspectOptions, RefusesWhatItDoesNotUnderstandAndSaysWhy) {
  // The texts are compared whole, so a change of wording in the parser has to be repeated here. An
  // empty directory is an error and does not fall back to ".", unlike one left out. A second
  // --inspect counts as a repeated option, not as a directory called "--inspect".
  const BadCase cases[] = {
      {{}, "--inspect is missing"},
      {{"--from", "shot.bmp"}, "--inspect is missing"},
      {{"out"}, "unexpected argument out"},
      {{"--inspect", "out", "more"}, "unexpected argument more"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--inspect", "--bogus"}, "unknown option --bogus"},
      {{"--inspect", "-x"}, "unknown option -x"},
      {{"--inspect", "--help"}, "unknown option --help"},
      {{"--inspect", "--version"}, "unknown option --version"},
      {{"--version", "--inspect"}, "unknown option --version"},
      {{"--inspectx"}, "unknown option --inspectx"},
      {{"--inspect", "--inspect"}, "--inspect is given twice"},
      {{"--inspect="}, "the directory for --inspect is empty"},
      {{"--inspect", ""}, "the directory for --inspect is empty"},
      {{"--inspect", "--from"}, "--from needs a file"},
      {{"--inspect", "--from", "--inspect"}, "--from needs a file"},
      {{"--inspect", "--from="}, "the file for --from is empty"},
      {{"--inspect", "--from", "a.bmp", "--from", "b.bmp"}, "--from is given twice"},
  };
  for (const BadCase& c : cases) {
    const ParsedCommand command = parseCommandLine(c.arguments);
    // Names the row in a failure message, as the loop runs many rows under one test name.
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    EXPECT_EQ(command.kind, ParsedCommand::kBad);
    EXPECT_EQ(command.problem, c.problem);
  }
}

TEST(InspectOptions, HelpAndVersionOnlyAlone) {
  // The last four rows are the near misses: help or version beside another argument, a value given
  // to --version, and a short form that does not exist. Just the kind is compared, so their
  // problem texts are left open here.
  const struct {
    Arguments arguments;
    ParsedCommand::Kind kind;
  } cases[] = {
      {{"--help"}, ParsedCommand::kHelp},
      {{"-h"}, ParsedCommand::kHelp},
      {{"/?"}, ParsedCommand::kHelp},
      {{"--version"}, ParsedCommand::kVersion},
      {{"--help", "--inspect"}, ParsedCommand::kBad},
      {{"--version", "--help"}, ParsedCommand::kBad},
      {{"--version=1"}, ParsedCommand::kBad},
      {{"-v"}, ParsedCommand::kBad},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parseCommandLine(c.arguments).kind, c.kind) << ::testing::PrintToString(c.arguments);
}

TEST(InspectOptions, AStartKeyOpensTheControlWindowWithIt) {
  const struct {
    Arguments arguments;
    // The number after the F, so "F9" gives 9. Lower case is accepted too: "f12" gives 12.
    int key;
  } cases[] = {
      {{"--hotkey", "F9"}, 9},
      {{"--hotkey=F1"}, 1},
      {{"--hotkey", "f12"}, 12},
      {{"--hotkey", "F4"}, 4},
  };
  for (const auto& c : cases) {
    const ParsedCommand command = parseCommandLine(c.arguments);
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    ASSERT_EQ(command.kind, ParsedCommand::kControlWindow) << command.problem;
    EXPECT_EQ(command.startKey, FunctionKey{c.key});
  }
  EXPECT_NE(usageLine().find("--hotkey F1..F12"), std::string::npos);
}

TEST(InspectOptions, AStartKeyThatIsNotF1ToF12IsRefusedAndSaysWhy) {
  // F0 and F13 lie just outside the range on either side. A missing value and an empty one get
  // different answers: "--hotkey" alone needs a key, while "--hotkey=" is told that "" is not one.
  // The clash with --inspect or --from gives the same text whichever option comes first.
  const BadCase cases[] = {
      {{"--hotkey"}, "--hotkey needs a key, F1 to F12"},
      {{"--hotkey", "--inspect"}, "--hotkey needs a key, F1 to F12"},
      {{"--hotkey", "F13"}, "--hotkey takes F1 to F12, not \"F13\""},
      {{"--hotkey", "F0"}, "--hotkey takes F1 to F12, not \"F0\""},
      {{"--hotkey", "Space"}, "--hotkey takes F1 to F12, not \"Space\""},
      {{"--hotkey", "ctrl+F4"}, "--hotkey takes F1 to F12, not \"ctrl+F4\""},
      {{"--hotkey="}, "--hotkey takes F1 to F12, not \"\""},
      {{"--hotkey", "F6", "--hotkey", "F7"}, "--hotkey is given twice"},
      {{"--hotkey", "F6", "extra"}, "unexpected argument extra"},
      {{"--hotkey", "F6", "--inspect"},
       "--hotkey opens the control window; it does not go with --inspect or --from"},
      {{"--inspect", "out", "--hotkey", "F6"},
       "--hotkey opens the control window; it does not go with --inspect or --from"},
      {{"--from", "a.bmp", "--hotkey", "F6"},
       "--hotkey opens the control window; it does not go with --inspect or --from"},
      {{"--hotkeys", "F6"}, "unknown option --hotkeys"},
  };
  for (const BadCase& c : cases) {
    const ParsedCommand command = parseCommandLine(c.arguments);
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    EXPECT_EQ(command.kind, ParsedCommand::kBad);
    EXPECT_EQ(command.problem, c.problem);
  }
}

TEST(InspectOptions, TheUsageNamesEveryForm) {
  for (const char* form : {"--inspect [DIR]", "--from SNAPSHOT.bmp", "--version", "--help"})
    EXPECT_NE(usageLine().find(form), std::string::npos) << form;
  // The first line break must also be the last character, so the usage is one line that ends in a
  // newline. On an empty text both sides would be npos and agree, but the loop above has already
  // failed by then.
  EXPECT_EQ(usageLine().find('\n'), usageLine().size() - 1);
}

}  // namespace
}  // namespace autoplayer
