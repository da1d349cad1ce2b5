#include "startup/match_reset.h"

#include "startup/game_state.h"

void reset_match_values(GameState& s) {
  MatchRules& m = s.match;
  ScreenState& screen = s.screen;
  m.difficulty = s.settings.chosen_level;
  m.defense = s.settings.chosen_strategy_weight;
  s.position.tiles_left = s.settings.tiles_per_side;
  s.position.deck.turn_number = 0;

  s.position.score = 0;
  screen.shown_score = 0;
  s.position.comp_score = 0;

  // Every input lock is cleared, so a match left while a hint or panel was up
  // starts with the tile free.
  screen.flip_count = 0;
  screen.flip_reminder_shown = 0;
  screen.panel_up = 0;
  screen.hint_up = 0;
  screen.computer_thinking = 0;
  screen.flying = 0;
  screen.undo_pressed = 0;
  m.reloaded = 0;
  m.already_ended = 0;
  m.computer_opens = 0;
  // The tile in hand of an earlier match is gone with its screen.
  screen.flipping = 0;
  screen.dragging = 0;
  screen.tile_cross_left = 0;
  screen.letter_width = 1;
  screen.letter_shift = 0;
  screen.computer_tile_removed = 0;

  // Both sides' latest move: points, words and their positions.
  s.player.reset();
  s.computer.reset();

  s.ai.reset_for_match();
}
