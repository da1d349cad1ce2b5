#include "startup/ui/start_game.h"

#include "engine/fonts.h"
#include "lexicon/pending_lexicon.h"
#include "startup/defaults.h"
#include "screen/game.h"
#include "store/store.h"

bool start_game(Game& g) {
  GameState& s = g.state;
  eng::Engine& e = g.engine;

  // Match settings, flip and hint values at their defaults. The effect
  // systems (victory and word celebrations) live with the screen that shows
  // them, so the game screen makes them each time it is built.
  set_global_defaults(s);
  g.refs = ScreenRefs{};

  // The display profile from the display's shape, the visible height, the centres.
  int display_w = 0, display_h = 0;
  e.display_size(display_w, display_h);
  s.display = make_display_profile(display_w, display_h);

  // Reals compare with kTolerance (base/real_number.h) throughout; the generator was seeded by
  // the caller (from the clock, or from --seed).

  // The start-up board and the visible area, 1080 x visible_height units.
  reset_board(s.position.board, 9);
  s.scratch.resize(9);
  e.set_view(s.display.w, s.display.visible_height);

  // Word lists, position lists and grids were emptied by the defaults.

  // The word lists; the game cannot run without them. Their files are read
  // now, so that one missing is told at once, but their tables are made
  // after the first frames (the menu needs none of them): on the
  // drawing-ahead thread, or by the first match if it comes before.
  const std::string folder = find_lexicon_folder(g.options.data_dir, eng::executable_dir());
  auto pending = std::make_shared<PendingLexicon>();
  const LexiconLoadResult loaded = pending->read(folder);
  if (!loaded.ok) {
    g.startup_error = loaded.message();
    e.end_program();
    return false;
  }
  s.lexicon_to_make = pending;
  e.add_ahead_job([pending] { pending->make_tables(); });

  // The high-score lists, then the achievement flags, from the store.
  load_records(s.store, s.records);

  // The menu (or, when asked, straight into a fresh match).
  e.goto_screen(g.options.new_game ? kGameScreen : kMenuScreen);
  return true;
}

void finish_lexicon(GameState& s) {
  if (!s.lexicon_to_make) return;
  s.lexicon_to_make->move_into(s.lexicon);
  s.lexicon_to_make.reset();
}
