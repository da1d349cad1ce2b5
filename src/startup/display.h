#pragma once
// The display profile and the design space: fixed once at start-up from the
// display's shape, then read by every screen for positions and text scales.

struct Display {
  // Design space and visible area.
  double w = 1080, h = 1920;
  double hypoheight = 1920;  // visible height in design units
  double adjustedh = 1920;   // layout height of the menu, panels and dialogs
  int is_tablet = 0;

  // Board geometry that does not depend on the board size.
  double Voffset = 0.085 * 1920;
  double topedge = 0.085 * 1920;
  double bottomedge = 0.085 * 1920 + 1080;
  double old_Hoffset = 0, Hoffset = 0;
  double left_center = 108, right_center = 972;

  // Size factors by profile (wide values here).
  double theratio = 0.7, theratio3 = 0.7;
  double pps = 1700, draw_words_multiplier = 1, play_points_size = 0.73;
  double score_text_m = 0.5, score_number_m = 0.8;
  double temp_button_size = 1.3, temp_font_size = 1, temp_vert_size = 0.8;
  double star_size = 0.15, ratio2 = 1, col1 = 0;
  double rules_text_size = 0.75, rulesll = 1.3, medaltg = 160, fmtg = 0.03;
};

// Builds the profile for a display of the given size in pixels: the wide
// values, then the mid values for an aspect (height / width) of at most 1.55,
// then the tablet values for an aspect of at most 41 / 30.
Display make_display_profile(int display_width, int display_height);

// Comparison tolerance of grids, lists and maps holding reals.
inline constexpr double kTolerance = 0.00001;
