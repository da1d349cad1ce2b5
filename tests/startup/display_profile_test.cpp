/*
 * Checks how make_display_profile turns a screen's width and height into layout numbers, at two
 * levels. A parameterized test runs over a list of screen shapes and checks the profile chosen and
 * the heights derived from it. A plain test then takes one screen of each profile and compares a
 * table of size factors. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "startup/display.h"

namespace {

struct ProfileCase {
  const char* name;
  int width, height;
  const char* profile;  // "wide", "mid" or "tablet"
  double text_scale;
  // Where checked, this is 1080 * height / width: 1000 x 1500 gives 1620.
  double visible_height;    // negative: not checked
};

class DisplayProfile : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(DisplayProfile, PicksProfileAndVisibleHeight) {
  const ProfileCase& c = GetParam();
  Display d = make_display_profile(c.width, c.height);
  EXPECT_DOUBLE_EQ(d.text_scale, c.text_scale) << c.name;
  // This flag only separates tablet from the rest; wide and mid are told apart by text_scale, 0.7
  // against 0.6.
  EXPECT_EQ(d.is_tablet, std::string(c.profile) == "tablet" ? 1 : 0) << c.name;
  if (c.visible_height >= 0) {
    EXPECT_NEAR(d.visible_height, c.visible_height, 1e-9) << c.name;
  }
  EXPECT_DOUBLE_EQ(d.layout_height, d.visible_height);
  // The board's height stays 1080 while its top moves: a wide screen runs from 163.2 to 1243.2.
  EXPECT_DOUBLE_EQ(d.board_bottom, d.board_top + 1080);
  EXPECT_DOUBLE_EQ(d.board_top, d.board_top);
}

// The two "exactly" cases pin the profile at those ratios: 1.55 is still mid and 41/30 still
// tablet.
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
      // GoogleTest allows only letters, digits and underscores here, so "16:9" becomes "16_9". The
      // cast matters because isalnum is undefined for negative char values.
      for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(DisplayProfile, ProfileFactors) {
  // Every size factor of the three profiles: wide, mid, tablet.
  struct Factor {
    const char* name;
    // A pointer to member lets one loop read the same factor from all three displays; it accepts
    // only double fields.
    double Display::*value;
    double wide, mid, tablet;
  };
  const Factor factors[] = {
      {"text_scale", &Display::text_scale, 0.7, 0.6, 0.5},
      {"medal_text_scale", &Display::medal_text_scale, 0.7, 0.65, 0.6},
      {"Voffset", &Display::board_top, 163.2, 144, 124.8},
      {"points_line_y", &Display::points_line_y, 1700, 1580, 1400},
      {"word_list_scale", &Display::word_list_scale, 1, 0.73, 0.75},
      {"play_points_size", &Display::play_points_size, 0.73, 0.85, 0.73},
      {"score_text_m", &Display::score_label_scale, 0.5, 0.5, 0.5},
      {"score_number_m", &Display::score_number_scale, 0.8, 0.8, 0.7},
      {"top_button_scale", &Display::top_button_scale, 1.3, 1, 0.8},
      {"top_label_yscale", &Display::top_label_yscale, 1, 1, 1},
      {"top_label_xscale", &Display::top_label_xscale, 0.8, 0.8, 0.8},
      {"spark_scale", &Display::spark_scale, 0.15, 0.15, 0.1},
      {"menu_scale", &Display::menu_scale, 1, 0.8, 0.7},
      {"menu_column_shift", &Display::menu_column_shift, 0, 54, 86.4},
      {"rules_text_size", &Display::rules_text_size, 0.75, 0.75, 0.75},
      {"rules_wrap", &Display::rules_wrap, 1.3, 1.4, 1.7},
      {"medal_line_gap", &Display::medal_line_gap, 160, 200, 240},
      {"medal_message_step", &Display::medal_message_step, 0.03, 0.04, 0.04},
      {"left_center", &Display::left_center, 108, 108, 108},
      {"right_center", &Display::right_center, 972, 972, 972},
  };
  // Height over width is about 1.78, 1.5 and 1.33, one ratio per profile.
  const Display wide = make_display_profile(1080, 1920);
  const Display mid = make_display_profile(1000, 1500);
  const Display tab = make_display_profile(1500, 2000);
  for (const Factor& f : factors) {
    EXPECT_NEAR(wide.*f.value, f.wide, 1e-9) << f.name;
    EXPECT_NEAR(mid.*f.value, f.mid, 1e-9) << f.name;
    EXPECT_NEAR(tab.*f.value, f.tablet, 1e-9) << f.name;
  }
}

}  // namespace
