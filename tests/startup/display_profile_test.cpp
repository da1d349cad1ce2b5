#include <gtest/gtest.h>

#include "startup/display.h"

namespace {

struct ProfileCase {
  const char* name;
  int width, height;
  const char* profile;  // "wide", "mid" or "tablet"
  double theratio;
  double hypoheight;    // negative: not checked
};

class DisplayProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(DisplayProfile, PicksProfileAndVisibleHeight) {
  const ProfileCase& c = GetParam();
  Display d = make_display_profile(c.width, c.height);
  EXPECT_DOUBLE_EQ(d.theratio, c.theratio) << c.name;
  EXPECT_EQ(d.is_tablet, std::string(c.profile) == "tablet" ? 1 : 0) << c.name;
  if (c.hypoheight >= 0) {
    EXPECT_NEAR(d.hypoheight, c.hypoheight, 1e-9) << c.name;
  }
  EXPECT_DOUBLE_EQ(d.adjustedh, d.hypoheight);
  EXPECT_DOUBLE_EQ(d.bottomedge, d.Voffset + 1080);
  EXPECT_DOUBLE_EQ(d.topedge, d.Voffset);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, DisplayProfile,
    ::testing::Values(ProfileCase{"16:9", 1080, 1920, "wide", 0.7, 1920},
                      ProfileCase{"18:9", 1080, 2160, "wide", 0.7, 2160},
                      ProfileCase{"3:2", 1000, 1500, "mid", 0.6, 1620},
                      ProfileCase{"exactly 1.55", 1000, 1550, "mid", 0.6, 1674},
                      ProfileCase{"4:3", 1500, 2000, "tablet", 0.5, 1440},
                      ProfileCase{"exactly 41/30", 30, 41, "tablet", 0.5, -1},
                      ProfileCase{"landscape", 1920, 1080, "tablet", 0.5, -1}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(DisplayProfile, ProfileFactors) {
  Display wide = make_display_profile(1080, 1920);
  EXPECT_NEAR(wide.Voffset, 163.2, 1e-9);
  EXPECT_EQ(wide.pps, 1700);
  EXPECT_EQ(wide.col1, 0);
  Display mid = make_display_profile(1000, 1500);
  EXPECT_NEAR(mid.Voffset, 144, 1e-9);
  EXPECT_NEAR(mid.col1, 54, 1e-9);
  EXPECT_EQ(mid.medaltg, 200);
  Display tab = make_display_profile(1500, 2000);
  EXPECT_NEAR(tab.Voffset, 124.8, 1e-9);
  EXPECT_NEAR(tab.col1, 86.4, 1e-9);
  EXPECT_EQ(tab.star_size, 0.1);
  EXPECT_EQ(tab.score_number_m, 0.7);
}

}  // namespace
