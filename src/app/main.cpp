// flipword: the program's entry. Reads the command line, opens a window (or
// runs headless), starts the game and drives its frames until it ends.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/fonts.h"
#include "engine/frame_loop.h"
#include "engine/message_box.h"
#include "engine/storage.h"
#include "app/command_line.h"
#include "app/option_paths.h"
#include "app/dump.h"
#include "screen/game.h"
#include "app/program.h"
#include "app/script_runner.h"
#include "art/icon_picture.h"
#include "store/store.h"
#ifdef __EMSCRIPTEN__
#include "app/web/page.h"
#endif

namespace {

std::string folder_of(const char* argv0) {
  if (char* base = SDL_GetBasePath()) {
    std::string dir = base;
    SDL_free(base);
    return dir;
  }
  const std::string path = argv0 ? argv0 : "";
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::uint64_t clock_seed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// SDL's own messages carry the program's name too, like every line on standard error.
void log_line(void*, int, SDL_LogPriority, const char* message) { std::fprintf(stderr, "flipword: %s\n", message); }

}  // namespace

int main(int argc, char** argv) {
  SDL_LogSetOutputFunction(log_line, nullptr);
  CommandLine cl;
  std::string error;
  if (!parse_command_line(argc, argv, cl, error)) {
    std::cerr << "flipword: " << error << "\nflipword: try 'flipword --help' for the options\n";
    return 2;
  }
  if (cl.help) {
    std::cout << command_line_usage();
    return 0;
  }
  if (cl.version) {
    std::cout << program_version() << "\n";
    return 0;
  }
  if (!check_option_paths(cl, error)) {
    std::cerr << "flipword: " << error << "\n";
    return 2;
  }
  eng::set_executable_dir(folder_of(argc > 0 ? argv[0] : nullptr));
  // Without a font the game would show screens with no text at all.
  if (const std::string problem = eng::font_problem(); !problem.empty()) {
    std::cerr << "flipword: " << problem << "\n";
    return 1;
  }

  std::unique_ptr<eng::Backend> backend;
  std::shared_ptr<EarlyPictures> early_pictures;
  if (cl.headless) {
    backend = eng::make_headless_backend(cl.display_w, cl.display_h);
  } else {
    early_pictures = draw_menu_pictures_early(cl.display_w, cl.display_h);
    backend = eng::make_sdl_backend(cl.display_w, cl.display_h, &error);
    if (!backend) {
      eng::show_error("Flipword", "the game window cannot be opened: " + error, false);
      return 1;
    }
#ifndef __EMSCRIPTEN__
    backend->set_icon(art::icon_picture(64));
#endif
  }

  GameState state;
  state.rng.seed_with(cl.seed_given ? cl.seed : clock_seed());
  state.store.path = !cl.store.empty() ? cl.store : eng::private_storage_dir("Flipword", "flipword") + "save.ini";
  state.store.makes_folder = cl.store.empty();

  eng::Engine engine(*backend, state.rng);
  GameOptions options;
  options.headless = cl.headless;
  options.new_game = cl.new_game;
  options.data_dir = cl.data_dir;
  Game game(engine, state, options);
  start_program(game, std::move(early_pictures));

  int status = 0;
  if (!cl.script.empty()) {
    std::ifstream script(cl.script);
    if (!script) {
      std::cerr << "flipword: cannot read the script " << cl.script << "\n";
      return 2;
    }
    const ScriptOutcome outcome = run_script(game, script, !cl.headless);
    if (!outcome.ok) {
      std::cerr << "flipword: " << cl.script << ":" << outcome.line << ": " << outcome.message << "\n";
      status = 3;
    }
  } else {
#ifdef __EMSCRIPTEN__
    run_in_page(game, engine, *backend);
#endif
    eng::run_frame_loop(engine, *backend);
  }
  // Store changes that failed to be written get a last chance; lost, they make
  // the run a failure, so that no one takes it for one that kept its records.
  if (!flush_store(state.store) && status == 0) status = 1;

  if (!game.startup_error.empty()) {
    eng::show_error("Flipword", game.startup_error, !cl.headless);
    return 1;
  }
  if (!cl.dump.empty()) {
    std::ofstream out(cl.dump, std::ios::binary);
    out << dump_state(game).dump(2) << '\n';
    if (!out) {
      std::cerr << "flipword: cannot write " << cl.dump << "\n";
      return status ? status : 4;
    }
  }
  return status;
}
