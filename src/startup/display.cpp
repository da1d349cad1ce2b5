/*
 * Builds the display profile in layers: wide values first, then overrides for squarer displays,
 * then the lengths that follow from the aspect. The pixel size matters only through height /
 * width.
 */
#include "startup/display.h"

Display make_display_profile(int display_width, int display_height) {
  Display d;
  // The wide profile is the default.
  d.w = 1080;
  d.h = 1920;
  d.board_top = 0.085 * d.h;
  d.spark_scale = 0.15;
  d.rules_text_size = 0.75;
  // A width of 0 or less gives aspect 1.0, which passes both tests below and so ends in the tablet
  // profile.
  const double aspect = display_width > 0 ? static_cast<double>(display_height) / display_width : 1.0;

  // Mid, then tablet (the tablet test overwrites what the mid test set).
  if (aspect <= 1.55) {
    d.is_tablet = 0;
    d.text_scale = 0.6; d.medal_text_scale = 0.65; d.board_top = 0.075 * d.h; d.points_line_y = 1580;
    d.word_list_scale = 0.73; d.play_points_size = 0.85; d.score_label_scale = 0.5;
    d.score_number_scale = 0.8; d.top_button_scale = 1; d.top_label_yscale = 1; d.top_label_xscale = 0.8;
    d.spark_scale = 0.15; d.menu_scale = 0.8; d.menu_column_shift = 0.05 * d.w; d.rules_text_size = 0.75;
    d.rules_wrap = 1.4; d.medal_line_gap = 200; d.medal_message_step = 0.04;
  }
  // 1200 x 1600 gives 1.33 and lands here; 1000 x 1500 gives 1.5 and keeps the mid values.
  if (aspect <= 1.3666666666666667) {
    d.is_tablet = 1;
    d.text_scale = 0.5; d.medal_text_scale = 0.6; d.board_top = 0.065 * d.h; d.points_line_y = 1400;
    d.word_list_scale = 0.75; d.play_points_size = 0.73; d.score_label_scale = 0.5;
    d.score_number_scale = 0.7; d.top_button_scale = 0.8; d.top_label_yscale = 1; d.top_label_xscale = 0.8;
    d.spark_scale = 0.1; d.menu_scale = 0.7; d.menu_column_shift = 0.08 * d.w; d.rules_text_size = 0.75;
    d.rules_wrap = 1.7; d.medal_line_gap = 240; d.medal_message_step = 0.04;
  }

  // visible height and centres.
  d.visible_height = 1080 * aspect;
  d.layout_height = d.visible_height;
  d.board_left = 0;
  d.side_margin = 0;
  d.left_center = 0.1 * d.w;
  d.right_center = 0.9 * d.w;

  // Must follow the profile tests, which move board_top: on a tablet 0.065 * 1920 = 124.8, so the
  // bottom is 1204.8.
  d.board_bottom = d.board_top + 1080;
  return d;
}
