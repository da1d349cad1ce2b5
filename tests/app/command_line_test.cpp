/*
 * Checks how an argument list is turned into a CommandLine, or refused with a message. Each test
 * calls parse, which builds an argv, runs parse_command_line on a fresh result and returns
 * success, options and error text together. The tests therefore share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace {

struct Parsed {
  bool ok;
  CommandLine cl;
  std::string error;
};

// Puts a program name in front, as main would receive it, so the cases list only the options
// themselves.
Parsed parse(std::vector<const char*> args) {
  args.insert(args.begin(), "flipword");
  Parsed p{};
  p.ok = parse_command_line(static_cast<int>(args.size()), args.data(), p.cl, p.error);
  return p;
}

TEST(CommandLine, DefaultsOpenThePortraitWindowWithTheClockSeed) {
  const Parsed p = parse({});
  ASSERT_TRUE(p.ok);
  EXPECT_FALSE(p.cl.headless);
  EXPECT_FALSE(p.cl.seed_given);
  EXPECT_EQ(p.cl.display_w, 540);
  EXPECT_EQ(p.cl.display_h, 960);
}

TEST(CommandLine, ReadsEveryOption) {
  const Parsed p = parse({"--headless", "--seed", "42", "--display", "1080x2160", "--data", "d", "--store", "s.ini",
                          "--script", "x.txt", "--dump", "out.json", "--new-game"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.cl.headless);
  EXPECT_TRUE(p.cl.seed_given);
  EXPECT_EQ(p.cl.seed, 42u);
  EXPECT_EQ(p.cl.display_w, 1080);
  EXPECT_EQ(p.cl.display_h, 2160);
  EXPECT_EQ(p.cl.data_dir, "d");
  EXPECT_EQ(p.cl.store, "s.ini");
  EXPECT_EQ(p.cl.script, "x.txt");
  EXPECT_EQ(p.cl.dump, "out.json");
  EXPECT_TRUE(p.cl.new_game);
}

TEST(CommandLine, DisplaySizeOutOfRangeNamesTheAllowedRange) {
  // Both limits are inclusive: 16 and 16384 pass, while 15 or 16385 on one side alone is enough to
  // fail.
  for (const char* size : {"16x16", "16384x16384"}) {
    const Parsed p = parse({"--display", size});
    EXPECT_TRUE(p.ok) << size << ": " << p.error;
  }
  for (const char* size : {"15x960", "540x16385", "0x0", "99999999x960"}) {
    const Parsed p = parse({"--display", size});
    EXPECT_FALSE(p.ok) << size;
    EXPECT_NE(p.error.find("16 to 16384"), std::string::npos) << p.error;
    EXPECT_NE(p.error.find(size), std::string::npos) << p.error;
  }
  // A size of the wrong form gets a message about the form, WxH.
  const Parsed malformed = parse({"--display", "540by960"});
  EXPECT_NE(malformed.error.find("WxH"), std::string::npos) << malformed.error;
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  // The lone --headless is refused although the long list in ReadsEveryOption, which contains it,
  // passes.
  const std::vector<std::vector<const char*>> bad = {
      {"--seed"}, {"--seed", "x1"}, {"--display", "540"}, {"--display", "0x0"}, {"--display", "54ax960"},
      {"--bogus"}, {"--headless"}};
  for (const auto& args : bad) {
    const Parsed p = parse(args);
    EXPECT_FALSE(p.ok) << args[0];
    EXPECT_FALSE(p.error.empty());
  }
}

}  // namespace
