#include "app/program.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "art/load_art.h"
#include "board/ui/board_cursor.h"
#include "screens/first_play_hints.h"
#include "screens/key_focus.h"
#include "screens/menu.h"
#include "sound/load_sounds.h"
#include "startup/ui/start_game.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "game/match_setup.h"
#include "game/turn_flow.h"

namespace {

// Particle systems go with the screen that was showing, so the game screen
// makes its word-celebration and victory effects afresh each time it is built.
void create_effect_systems(Game& g) {
  eng::Engine& e = g.engine;
  g.refs.victory = e.create_particle_system(depth::kVictory);
  for (std::size_t L = 2; L <= 5; ++L) {
    g.refs.player_systems[L] = e.create_particle_system(depth::kCelebration);
    g.refs.comp_systems[L] = e.create_particle_system(depth::kCelebration);
  }
}

}  // namespace

#if defined(__EMSCRIPTEN__)
// The browser build has no threads (see engine/jobs.h): every picture is drawn when first needed.
class EarlyPictures {
 public:
  void let_go() {}
};
#else
// The menu's pictures, drawn on their own thread and held until let go of.
class EarlyPictures {
 public:
  explicit EarlyPictures(float resolution) : thread_([this, resolution] { draw(resolution); }) {}
  ~EarlyPictures() { let_go(); }
  EarlyPictures(const EarlyPictures&) = delete;
  EarlyPictures& operator=(const EarlyPictures&) = delete;

  // Stops after the picture in hand and lets go of the pictures drawn: the engine holds its own.
  void let_go() {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    held_.clear();
  }

 private:
  void draw(float resolution) {
    // What the menu shows, the largest first; one missing from the list is drawn when first shown.
    static const char* const kMenuPictures[] = {"menu_tiles", "logo", "sound_toggle", "button_wide",
                                                "music_toggle", "checkbox", "cell"};
    const std::vector<std::string>& names = game_picture_names();
    for (const char* name : kMenuPictures) {
      if (stop_.load()) return;
      const auto it = std::find(names.begin(), names.end(), name);
      if (it == names.end()) continue;
      try {
        held_.push_back(game_picture(static_cast<std::size_t>(it - names.begin()), resolution));
      } catch (...) {
        return;  // drawn again, and failing in the open, when first needed
      }
    }
  }

  std::mutex mutex_;
  std::atomic<bool> stop_{false};
  std::vector<std::shared_ptr<const eng::PictureDef>> held_;  // the thread's until it is joined
  std::thread thread_;  // last: it starts once the rest is ready
};
#endif

std::shared_ptr<EarlyPictures> draw_menu_pictures_early(int display_w, int display_h) {
#if defined(__EMSCRIPTEN__)
  (void)display_w;
  (void)display_h;
  return nullptr;
#else
  // The window's drawing area as it opens: the size asked for, else 540 x 960,
  // made portrait. Another size (a window manager's) only leaves them unused.
  int w = display_w > 0 ? display_w : 540;
  const int h = display_h > 0 ? display_h : 960;
  if (w * 4 > h * 3) w = h * 3 / 4;
  try {
    return std::make_shared<EarlyPictures>(display_resolution(w));
  } catch (const std::system_error&) {
    return nullptr;
  }
#endif
}

void register_screens(Game& g) {
  eng::Engine& e = g.engine;
  e.add_screen(kBootScreen, [&g](eng::Engine& engine) {
    load_art(engine);
    make_hint_pictures_only_when_needed(g);
    load_sounds(engine);
    start_game(g);
  });
  e.add_screen(kMenuScreen, [&g](eng::Engine&) { build_menu_screen(g); });
  e.add_screen(kGameScreen, [&g](eng::Engine&) {
    finish_lexicon(g.state);  // the computer and the scoring use it from the start
    create_effect_systems(g);
    build_game_screen(g);
    g.engine.create<KeyFocus>(0, 0, g, g.engine.first<BoardCursor>());
  });
}

void start_program(Game& g, std::shared_ptr<EarlyPictures> early) {
  g.turns = &match_turns();
  if (early) g.engine.add_ahead_job([early] { early->let_go(); });
  register_screens(g);
  g.engine.goto_screen(kBootScreen);
}
