#include "app/web/page.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "engine/message_box.h"
#include "app/dump.h"
#include "screen/game.h"
#include "store/store_file.h"

namespace {

struct Page {
  Game* game = nullptr;
  eng::Engine* engine = nullptr;
  eng::Backend* backend = nullptr;
  bool ready = false;
  long shown = 0;        // passes that showed a new frame
  bool all_made = false;  // every sound and picture made ahead
};
Page g_page;

// The store file lives in the browser's in-memory file system, mounted over
// IndexedDB; copying it out after each write makes it outlast the tab.
void persist_store(const std::string&) {
  EM_ASM({
    if (Module.flipwordPersist) Module.flipwordPersist();
  });
}

// A pass that took less than this makes one more sound or picture ahead of
// its first use, so that the first celebration of a match finds it ready.
constexpr double kAheadBelowMs = 8.0;

void page_pass(void*) {
  Page& p = g_page;
  const double start = emscripten_get_now();
  const bool on_menu = p.engine->screen() == kMenuScreen;
  // As many game frames as the time since the last pass asks for (up to a
  // quarter of a second's worth), then one drawing of the last.
  const long stepped = eng::run_frame_loop_pass(*p.engine, *p.backend);
  if (p.ready && !p.all_made && emscripten_get_now() - start < kAheadBelowMs) p.all_made = !p.engine->make_one_ahead();
  // The page's figures script asks for each pass's cost by setting up a list.
  EM_ASM({
    if (Module.flipwordPassLog) Module.flipwordPassLog.push($0);
  }, emscripten_get_now() - start);
  if (stepped > 0) {
    ++p.shown;
    if (on_menu && !p.ready) {
      p.ready = true;
      EM_ASM({
        if (Module.flipwordReady) Module.flipwordReady();
      });
    }
  }
  if (!p.game->startup_error.empty()) {
    emscripten_cancel_main_loop();
    eng::show_error("Flipword", p.game->startup_error, true);
    return;
  }
  if (p.engine->quit_requested()) {
    // A page cannot close itself: the page shows that the game has ended.
    emscripten_cancel_main_loop();
    EM_ASM({
      if (Module.flipwordEnded) Module.flipwordEnded();
    });
  }
}

}  // namespace

extern "C" {

// The same JSON state as the desktop's --dump, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* flipword_dump() {
  static std::string text;
  text = g_page.game ? dump_state(*g_page.game).dump() : std::string("null");
  return text.c_str();
}

// The browser's back gesture, delivered as the device's back key.
EMSCRIPTEN_KEEPALIVE void flipword_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

// Frames the game has stepped, and the passes that showed a new one, for
// measuring the frame rate from the page.
EMSCRIPTEN_KEEPALIVE double flipword_frames() { return g_page.engine ? g_page.engine->frame() : 0; }
EMSCRIPTEN_KEEPALIVE double flipword_shown() { return static_cast<double>(g_page.shown); }
// Whether every sound and picture is made ahead of its first use.
EMSCRIPTEN_KEEPALIVE int flipword_all_made() { return g_page.all_made ? 1 : 0; }
// computer_thinking, read without the cost of a whole dump.
EMSCRIPTEN_KEEPALIVE int flipword_thinking() { return g_page.game ? g_page.game->state.screen.computer_thinking : 0; }
}

void run_in_page(Game& game, eng::Engine& engine, eng::Backend& backend) {
  g_page.game = &game;
  g_page.engine = &engine;
  g_page.backend = &backend;
  set_store_written_hook(persist_store);
  // 0: at the display's refresh rate; true: the caller's frame stays alive
  // (its game, engine and backend) and this call never returns.
  emscripten_set_main_loop_arg(page_pass, nullptr, 0, true);
}
