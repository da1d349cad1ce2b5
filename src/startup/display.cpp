#include "startup/display.h"

Display make_display_profile(int display_width, int display_height) {
  Display d;
  // 2. the wide profile is the default.
  d.w = 1080;
  d.h = 1920;
  d.Voffset = 0.085 * d.h;
  d.star_size = 0.15;
  d.rules_text_size = 0.75;
  const double aspect = display_width > 0 ? static_cast<double>(display_height) / display_width : 1.0;

  // 3. mid, then tablet (the tablet test overwrites what the mid test set).
  if (aspect <= 1.55) {
    d.is_tablet = 0;
    d.theratio = 0.6; d.theratio3 = 0.65; d.Voffset = 0.075 * d.h; d.pps = 1580;
    d.draw_words_multiplier = 0.73; d.play_points_size = 0.85; d.score_text_m = 0.5;
    d.score_number_m = 0.8; d.temp_button_size = 1; d.temp_font_size = 1; d.temp_vert_size = 0.8;
    d.star_size = 0.15; d.ratio2 = 0.8; d.col1 = 0.05 * d.w; d.rules_text_size = 0.75;
    d.rulesll = 1.4; d.medaltg = 200; d.fmtg = 0.04;
  }
  if (aspect <= 1.3666666666666667) {
    d.is_tablet = 1;
    d.theratio = 0.5; d.theratio3 = 0.6; d.Voffset = 0.065 * d.h; d.pps = 1400;
    d.draw_words_multiplier = 0.75; d.play_points_size = 0.73; d.score_text_m = 0.5;
    d.score_number_m = 0.7; d.temp_button_size = 0.8; d.temp_font_size = 1; d.temp_vert_size = 0.8;
    d.star_size = 0.1; d.ratio2 = 0.7; d.col1 = 0.08 * d.w; d.rules_text_size = 0.75;
    d.rulesll = 1.7; d.medaltg = 240; d.fmtg = 0.04;
  }

  // 4. visible height and centres.
  d.hypoheight = 1080 * aspect;
  d.adjustedh = d.hypoheight;
  d.old_Hoffset = 0;
  d.Hoffset = 0;
  d.left_center = 0.1 * d.w;
  d.right_center = 0.9 * d.w;

  // 6-7. board edges: the board always spans the full width, 1080 units high.
  d.topedge = d.Voffset;
  d.bottomedge = d.Voffset + 1080;
  return d;
}
