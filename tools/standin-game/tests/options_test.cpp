// The command line.
#include "options.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

// An empty argument list is valid input, so the game can start without options. The default of 104
// pairs is also the largest count --pairs accepts: 208 tiles on the 19 x 11 = 209 cells of the
// standard board.
TEST(Options, DefaultsWithNoArguments) {
  const OptionsParse parse = parseOptions({});
  // Stops the test here on failure, since the options of a failed parse are not worth comparing.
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
  // Mixes both spellings on purpose: a value may be the next argument or follow an equals sign.
  // The space and backslashes in the log path must come through unchanged.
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
  // A leading minus does not turn the next argument into an option, and window positions may be
  // negative.
  EXPECT_EQ(o.windowY, -20);
  EXPECT_EQ(o.logPath, "Z:\\tmp\\game log.txt");
  EXPECT_EQ(o.boardPath, "b.txt");
  EXPECT_TRUE(o.untitled);
}

TEST(Options, RejectsBadInput) {
  // A bare --seed has no value at all, while --pairs= has an empty one and so fails the range
  // check, quoting ''. In --seed -3 the second word is still taken as the value and then refused
  // as a number.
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
  // The full message is compared, so rewording an error in the parser means changing this table
  // too.
  for (const auto& [args, error] : cases) {
    const OptionsParse parse = parseOptions(args);
    EXPECT_FALSE(parse.ok) << error;
    EXPECT_EQ(parse.error, error);
  }
}

TEST(Options, QuirksAreOffUnlessAsked) {
  const OptionsParse parse = parseOptions({"--seed", "5", "--outside"});
  ASSERT_TRUE(parse.ok) << parse.error;
  Quirks plain;
  // The game's seed is copied into the quirks even when no quirk is asked for, so the expected
  // value needs it as well.
  plain.seed = 5;
  EXPECT_EQ(parse.options.quirks, plain);
  // The comparison above would still hold if a default in Quirks changed, as both sides would
  // change together. These literal checks pin the defaults themselves.
  EXPECT_EQ(plain.busyMs, 0);
  EXPECT_EQ(plain.dropEvery, 0);
  EXPECT_EQ(plain.vanishMs, 0);
  EXPECT_EQ(plain.selectMark, SelectMark::Gap);
  EXPECT_FALSE(plain.shuffleWhenStuck);
  EXPECT_FALSE(plain.gravity);
  EXPECT_EQ(plain.boardOffset, (BoardOffset{0, 0}));
}

TEST(Options, ReadsQuirks) {
  struct Case {
    std::vector<std::string> args;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*expect)(Quirks&);  // turns default quirks into the expected ones
  };
  // Zero and 3600000 are the accepted ends of the millisecond range. When an option is repeated
  // the last one wins: inside followed by gap ends up at the default again.
  const Case cases[] = {
      {{"--busy-ms", "0"}, [](Quirks&) {}},
      {{"--busy-ms=250"}, [](Quirks& q) { q.busyMs = 250; }},
      {{"--busy-ms", "3600000"}, [](Quirks& q) { q.busyMs = 3600000; }},
      {{"--drop-every", "2"}, [](Quirks& q) { q.dropEvery = 2; }},
      {{"--drop-every=1000000000"}, [](Quirks& q) { q.dropEvery = 1000000000; }},
      {{"--vanish-ms", "500"}, [](Quirks& q) { q.vanishMs = 500; }},
      {{"--select-mark", "inside"}, [](Quirks& q) { q.selectMark = SelectMark::Inside; }},
      {{"--select-mark", "inside", "--select-mark=gap"}, [](Quirks&) {}},
      {{"--shuffle-when-stuck"}, [](Quirks& q) { q.shuffleWhenStuck = true; }},
      {{"--gravity"}, [](Quirks& q) { q.gravity = true; }},
      {{"--frame-offset", "9,7"},
       [](Quirks& q) {
         q.boardOffset = {9, 7};
       }},
      {{"--frame-offset=-9,-20"},
       [](Quirks& q) {
         // The lowest offset allowed on both axes; the first number is DX, the second DY.
         q.boardOffset = {-9, -20};
       }},
      {{"--frame-offset", "20,20"},
       [](Quirks& q) {
         // The highest offset allowed on both axes.
         q.boardOffset = {20, 20};
       }},
      {{"--frame-offset", "0,-5"},
       [](Quirks& q) {
         q.boardOffset = {0, -5};
       }},
      // The seed for rearrangements is the game's, wherever --seed stands.
      {{"--shuffle-when-stuck", "--seed", "42"},
       [](Quirks& q) {
         q.shuffleWhenStuck = true;
         q.seed = 42;
       }},
  };
  for (const Case& c : cases) {
    const OptionsParse parse = parseOptions(c.args);
    // The first argument labels a failure, so a case must never have an empty argument list.
    ASSERT_TRUE(parse.ok) << c.args[0] << ": " << parse.error;
    // Starting from fresh defaults makes each case also check that the quirks it does not name
    // stay untouched.
    Quirks expected;
    c.expect(expected);
    EXPECT_EQ(parse.options.quirks, expected) << c.args[0];
  }
}

TEST(Options, RejectsBadQuirks) {
  // Several cases sit one step outside a limit accepted above, such as 3600001 ms or a DX of -10
  // or 21. Names of marks are case-sensitive, a third number after DX,DY is refused, and switches
  // such as --gravity reject even a harmless-looking value.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--busy-ms"}, "--busy-ms needs a value"},
      {{"--busy-ms", "-1"}, "--busy-ms wants milliseconds 0..3600000, not '-1'"},
      {{"--busy-ms", "3600001"}, "--busy-ms wants milliseconds 0..3600000, not '3600001'"},
      {{"--busy-ms", "1.5"}, "--busy-ms wants milliseconds 0..3600000, not '1.5'"},
      {{"--vanish-ms", "-20"}, "--vanish-ms wants milliseconds 0..3600000, not '-20'"},
      {{"--vanish-ms="}, "--vanish-ms wants milliseconds 0..3600000, not ''"},
      {{"--drop-every", "1"}, "--drop-every wants a whole number 2 or more, not '1'"},
      {{"--drop-every", "0"}, "--drop-every wants a whole number 2 or more, not '0'"},
      {{"--drop-every", "x"}, "--drop-every wants a whole number 2 or more, not 'x'"},
      {{"--select-mark", "frame"}, "--select-mark wants gap or inside, not 'frame'"},
      {{"--select-mark", "Inside"}, "--select-mark wants gap or inside, not 'Inside'"},
      {{"--frame-offset", "-10,0"},
       "--frame-offset wants DX,DY with DX -9..20 and DY -20..20, not '-10,0'"},
      {{"--frame-offset", "21,0"},
       "--frame-offset wants DX,DY with DX -9..20 and DY -20..20, not '21,0'"},
      {{"--frame-offset", "0,-21"},
       "--frame-offset wants DX,DY with DX -9..20 and DY -20..20, not '0,-21'"},
      {{"--frame-offset", "0,21"},
       "--frame-offset wants DX,DY with DX -9..20 and DY -20..20, not '0,21'"},
      {{"--frame-offset", "5"},
       "--frame-offset wants DX,DY with DX -9..20 and DY -20..20, not '5'"},
      {{"--frame-offset", "1,2,3"},
       "--frame-offset wants DX,DY with DX -9..20 and DY -20..20, not '1,2,3'"},
      {{"--gravity=1"}, "--gravity takes no value"},
      {{"--shuffle-when-stuck=yes"}, "--shuffle-when-stuck takes no value"},
  };
  for (const auto& [args, error] : cases) {
    const OptionsParse parse = parseOptions(args);
    // A failed expectation does not end the loop, so one run reports each bad case, labelled by
    // the message it should have given.
    EXPECT_FALSE(parse.ok) << error;
    EXPECT_EQ(parse.error, error);
  }
}

}  // namespace
}  // namespace standin
