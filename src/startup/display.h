#pragma once
// The display profile and the design space: fixed once at start-up from the
// display's shape, then read by every screen for positions and text scales.

struct Display {
  // Design space and visible area.
  double w = 1080, h = 1920;
  double visible_height = 1920;  // visible height in design units
  double layout_height = 1920;   // layout height of the menu, panels and dialogs
  int is_tablet = 0;

  // Board geometry that does not depend on the board size: the board spans
  // the full width, 1080 units high, from board_top down.
  double board_top = 0.085 * 1920;
  double board_bottom = 0.085 * 1920 + 1080;
  double board_left = 0;   // the first column's left edge
  double side_margin = 0;  // room beside the board; 0: none
  double left_center = 108, right_center = 972;

  // Size factors by profile (wide values here).
  double text_scale = 0.7, medal_text_scale = 0.7;
  double points_line_y = 1700, word_list_scale = 1, play_points_size = 0.73;
  double score_label_scale = 0.5, score_number_scale = 0.8;
  double top_button_scale = 1.3, top_label_yscale = 1, top_label_xscale = 0.8;
  double spark_scale = 0.15, menu_scale = 1, menu_column_shift = 0;
  double rules_text_size = 0.75, rules_wrap = 1.3, medal_line_gap = 160, medal_message_step = 0.03;
};

// Builds the profile for a display of the given size in pixels: the wide
// values, then the mid values for an aspect (height / width) of at most 1.55,
// then the tablet values for an aspect of at most 41 / 30.
Display make_display_profile(int display_width, int display_height);
