#include "startup/match_reset.h"

#include "startup/game_state.h"

void reset_match_values(GameState& s) {
  Match& m = s.match;
  m.difficulty = s.settings.difficulty_set;
  m.defense = s.settings.set_defense;
  s.position.tiles_left = s.settings.tl_set;
  s.position.deck.turn_number = 0;

  s.position.score = 0;
  m.shown_score = 0;
  s.position.comp_score = 0;

  // Every input lock is cleared, so a match left while a hint or panel was up
  // starts with the tile free.
  m.flip_count = 0;
  m.flip_reminder_shown = 0;
  m.panel_up = 0;
  m.hint_up = 0;
  m.computer_thinking = 0;
  m.flying = 0;
  m.undo_pressed = 0;
  m.reloaded = 0;
  m.already_ended = 0;
  m.go_first_play = 0;
  // The tile in hand of an earlier match is gone with its screen.
  m.flipping = 0;
  m.dragging = 0;
  m.tile_cross_left = 0;
  m.letterangle = 1;
  m.letterxoffset = 0;
  m.computer_tile_removed = 0;

  // Both sides' latest move: points, words and their positions.
  s.player.reset();
  s.computer.reset();

  s.ai.reset_for_match();
}
