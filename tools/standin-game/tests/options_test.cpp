// The command line.
#include "options.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

TEST(Options, DefaultsWithNoArguments) {
  const OptionsParse parse = parseOptions({});
  ASSERT_TRUE(parse.ok);
  const Options& o = parse.options;
  EXPECT_EQ(o.generator.seed, 1u);
  EXPECT_EQ(o.generator.types, 30);
  EXPECT_EQ(o.generator.pairs, 104);
  EXPECT_FALSE(o.aroundBoard);
  EXPECT_EQ(o.windowX, 100);
  EXPECT_EQ(o.windowY, 100);
  EXPECT_EQ(o.logPath, "");
  EXPECT_EQ(o.boardPath, "");
  EXPECT_FALSE(o.untitled);
}

TEST(Options, ReadsEveryOption) {
  const OptionsParse parse =
      parseOptions({"--seed", "77", "--types=12", "--pairs", "40", "--outside", "--pos", "0,-20",
                    "--log", "Z:\\tmp\\game log.txt", "--board=b.txt", "--untitled"});
  ASSERT_TRUE(parse.ok) << parse.error;
  const Options& o = parse.options;
  EXPECT_EQ(o.generator.seed, 77u);
  EXPECT_EQ(o.generator.types, 12);
  EXPECT_EQ(o.generator.pairs, 40);
  EXPECT_TRUE(o.aroundBoard);
  EXPECT_EQ(o.windowX, 0);
  EXPECT_EQ(o.windowY, -20);
  EXPECT_EQ(o.logPath, "Z:\\tmp\\game log.txt");
  EXPECT_EQ(o.boardPath, "b.txt");
  EXPECT_TRUE(o.untitled);
}

TEST(Options, RejectsBadInput) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-3"}, "--seed wants a whole number 0 or more, not '-3'"},
      {{"--seed", "12a"}, "--seed wants a whole number 0 or more, not '12a'"},
      {{"--types", "0"}, "--types wants 1..99, not '0'"},
      {{"--types", "100"}, "--types wants 1..99, not '100'"},
      {{"--pairs", "105"}, "--pairs wants 0..104, not '105'"},
      {{"--pairs="}, "--pairs wants 0..104, not ''"},
      {{"--pos", "10"}, "--pos wants X,Y, not '10'"},
      {{"--pos", "10,y"}, "--pos wants X,Y, not '10,y'"},
      {{"--outside=1"}, "--outside takes no value"},
      {{"--speed", "3"}, "unknown option '--speed'"},
      {{"board.txt"}, "unknown option 'board.txt'"},
  };
  for (const auto& [args, error] : cases) {
    const OptionsParse parse = parseOptions(args);
    EXPECT_FALSE(parse.ok) << error;
    EXPECT_EQ(parse.error, error);
  }
}

}  // namespace
}  // namespace standin
