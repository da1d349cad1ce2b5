/*
 * Plays a script by turning each line into an immediate action on the engine or the game.
 * run_script cuts comments and hands the lines to a single Runner, which parses each command
 * strictly and refuses leftover words. Pointer input is handed over without stepping the engine,
 * except for the frames inside tap and drag, so a script must ask for frames after a press or
 * release to let the game act on it. The first error ends the run.
 */
#include "app/script_runner.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/backend.h"
#include "screens/menu.h"
#include "screens/settings_control.h"
#include "app/dump.h"
#include "screen/game.h"

namespace {

// Names match exactly, in lower case. Back, escape and f11 are not here because run handles them
// before asking.
std::optional<eng::Key> key_named(const std::string& name) {
  static const std::map<std::string, eng::Key> keys = {
      {"left", eng::Key::Left},   {"right", eng::Key::Right}, {"up", eng::Key::Up},
      {"down", eng::Key::Down},   {"space", eng::Key::Space}, {"enter", eng::Key::Enter},
      {"tab", eng::Key::Tab},     {"backtab", eng::Key::BackTab}};
  const auto it = keys.find(name);
  if (it == keys.end()) return std::nullopt;
  return it->second;
}

class Runner {
 public:
  Runner(Game& g, bool present) : g_(g), present_(present) {}

  // One command; an empty string when it ran, else what is wrong.
  std::string run(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    // A blank line, or one that held only a comment, counts as run.
    if (!(in >> cmd)) return {};
    if (cmd == "frames") {
      long n = 0;
      // A count too large for long fails the read as well. "frames 2.5" reads 2 and is refused by
      // the next test for the ".5" left over.
      if (!(in >> n) || n < 0) return "frames needs a count of 0 or more";
      if (!at_end(in)) return "unexpected text after the count";
      frames(n);
    } else if (cmd == "press" || cmd == "move" || cmd == "release" || cmd == "tap") {
      double x = 0, y = 0;
      if (!(in >> x >> y) || !at_end(in)) return cmd + " needs X Y";
      if (cmd == "press") push(eng::InputKind::PointerDown, x, y);
      if (cmd == "move") push(eng::InputKind::PointerMove, x, y);
      if (cmd == "release") push(eng::InputKind::PointerUp, x, y);
      if (cmd == "tap") {
        push(eng::InputKind::PointerDown, x, y);
        // Without this frame, press and release would reach the engine with no step between them.
        frames(1);
        push(eng::InputKind::PointerUp, x, y);
      }
    } else if (cmd == "drag") {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      long n = 0;
      if (!(in >> x1 >> y1 >> x2 >> y2 >> n) || n < 1 || !at_end(in)) return "drag needs X1 Y1 X2 Y2 N (N at least 1)";
      // Clamped before the steps between are worked out, which would overflow from far-off ends.
      x1 = eng::clamp_pointer(x1), y1 = eng::clamp_pointer(y1), x2 = eng::clamp_pointer(x2), y2 = eng::clamp_pointer(y2);
      push(eng::InputKind::PointerDown, x1, y1);
      // Each move follows a frame, and the release follows the last move with none between: drag 0
      // 0 100 0 4 moves to x 25, 50, 75 and 100, then releases at 100. N is at least 1 here, as t
      // divides by it.
      for (long i = 1; i <= n; ++i) {
        frames(1);
        const double t = static_cast<double>(i) / static_cast<double>(n);
        push(eng::InputKind::PointerMove, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
      }
      push(eng::InputKind::PointerUp, x2, y2);
    } else if (cmd == "right") {
      std::string what;
      if (!(in >> what) || (what != "down" && what != "up") || !at_end(in)) return "right needs down or up";
      push(what == "down" ? eng::InputKind::RightDown : eng::InputKind::RightUp, g_.engine.mouse_x(), g_.engine.mouse_y());
    } else if (cmd == "wheel") {
      std::string what;
      if (!(in >> what) || what != "down" || !at_end(in)) return "wheel needs down";
      push(eng::InputKind::WheelDown, g_.engine.mouse_x(), g_.engine.mouse_y());
    } else if (cmd == "key") {
      std::string what;
      if (!(in >> what) || !at_end(in)) return "key needs a key name";
      if (what == "back" || what == "escape") {
        push(eng::InputKind::BackKey, 0, 0);
      } else if (what == "f11") {
        g_.engine.backend().toggle_fullscreen();
      } else if (const auto k = key_named(what)) {
        // Bypasses push, which has no parameter for the key.
        g_.engine.push_input({eng::InputKind::KeyPress, g_.engine.mouse_x(), g_.engine.mouse_y(), *k});
      } else {
        return "no key " + what + " (left right up down space enter tab backtab escape back f11)";
      }
    } else if (cmd == "dump" || cmd == "screenshot") {
      // Takes the rest of the line, so a path may hold spaces, but not '#', where run_script cuts.
      const std::string path = rest_of(in);
      if (path.empty()) return cmd + " needs a file";
      if (cmd == "dump") {
        std::ofstream out(path, std::ios::binary);
        out << dump_state(g_).dump(2) << '\n';
        if (!out) return "cannot write " + path;
      } else if (!g_.engine.screenshot(path)) {
        return "cannot write the screenshot " + path;
      }
    } else if (cmd == "set") {
      std::string name;
      double value = 0;
      if (!(in >> name >> value) || !at_end(in)) return "set needs NAME VALUE";
      // Comes before the screen test, which would otherwise refuse a set at the top of a script
      // while the boot screen is still up.
      finish_startup();
      // As the menu's controls: a setting changed under a running match would
      // disagree with the board that match was built for.
      if (g_.engine.screen() != kMenuScreen) return "set acts only on the menu, not on the " + g_.engine.screen() + " screen";
      if (!apply_setting(g_, name, value)) return "no setting " + name + " takes that value";
    } else if (cmd == "newgame") {
      // Tested first, so that a bad line steps no frames. Unlike set, newgame is not tied to the
      // menu.
      if (!at_end(in)) return "newgame takes nothing more";
      finish_startup();
      start_new_game(g_);
    } else {
      return "unknown command " + cmd;
    }
    return {};
  }

 private:
  static bool at_end(std::istringstream& in) {
    std::string extra;
    return !(in >> extra);
  }
  static std::string rest_of(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return rest;
  }
  void push(eng::InputKind k, double x, double y) {
    g_.engine.push_input({k, eng::clamp_pointer(x), eng::clamp_pointer(y)});
  }
  // Start-up (art, defaults, lexicon, records) runs in the first frame and
  // then opens the menu. A setting made before it would be reset by the
  // defaults, and a match started before it would have no art or words, so
  // these commands first let it run, wherever they stand in the script.
  void finish_startup() {
    const auto started = [this] { return g_.engine.screen() == kMenuScreen || g_.engine.screen() == kGameScreen; };
    // Steps nothing once the menu or game is up, so a later set or newgame does not shift the
    // script's timing. The limit of 10 frames keeps a start-up that never gets there from hanging
    // the script.
    for (int i = 0; i < 10 && !started() && !g_.engine.quit_requested(); ++i) frames(1);
  }
  void frames(long n) {
    // Quit is tested before each step, so a long count ends early.
    for (long i = 0; i < n && !g_.engine.quit_requested(); ++i) {
      // A window stays responsive while a script drives it; its own input is not used.
      if (present_) g_.engine.backend().poll_events();
      g_.engine.step_frame();
      if (present_) g_.engine.present();
    }
  }

  Game& g_;
  bool present_;
};

}  // namespace

ScriptOutcome run_script(Game& g, std::istream& script, bool present) {
  Runner runner(g, present);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Counts blank and comment lines too, so the number reported matches the script's text.
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string error = runner.run(line);
    if (!error.empty()) return {false, number, error};
    // Being asked to end is not an error: the remaining lines are skipped and the outcome is ok.
    if (g.engine.quit_requested()) break;
  }
  return {};
}
