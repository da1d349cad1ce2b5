// The random-input soak: seeded random scripts (taps, drags, turns of the tile,
// keys, the top bar, settings on the menu, every board size and level) fed to
// the game through the script runner, with the state dump checked after every
// piece of script. Run under the sanitizer build it also finds memory faults.
//
//   flipword_soak [--frames N] [--seed S] [--data FOLDER] [--script-out FILE]
//
// On a failure it names the seed, the frame and the broken rule, and writes the
// script so far to --script-out (default soak-failure.txt) for replaying with
// flipword --script.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "board/board.h"
#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "screens/menu_controls.h"
#include "game/top_bar.h"
#include "app/drawn_tiles.h"
#include "app/dump.h"
#include "screen/game.h"
#include "app/program.h"
#include "app/script_runner.h"
#include "startup/board_geometry.h"

namespace {

using nlohmann::json;

struct Options {
  long frames = 100000;
  std::uint64_t seed = 1;
  std::string data = FLIPWORD_SOAK_DATA;
  std::string script_out = "soak-failure.txt";
};

// What the checks remember of the match on screen.
struct MatchTrack {
  long build = -1;        // the element id of the screen's Undo button: new at every build
  int tiles_and_left = -1;  // the player's tiles on the board plus tl: the same all match long
  double score = 0, comp_score = 0;
  int player = 0;  // the player's tiles on the board at the last check
  bool ended = false;
};

class Soak {
 public:
  explicit Soak(const Options& o)
      : o_(o), rand_(o.seed), folder_(std::filesystem::temp_directory_path() / ("flipword_soak_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    backend_ = eng::make_headless_backend(1080, 1920);
    engine_ = std::make_unique<eng::Engine>(*backend_, state_.rng);
    game_ = std::make_unique<Game>(*engine_, state_, GameOptions{true, false, o.data});
    state_.rng.seed_with(o.seed);
    state_.store.path = (folder_ / "save.ini").string();
  }
  ~Soak() {
    game_.reset();
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  int run() {
    start_program(*game_);
    if (!feed("frames 2\n")) return 1;
    if (!game_->startup_error.empty()) {
      std::cerr << "soak: " << game_->startup_error << "\n";
      return 1;
    }
    while (engine_->frame() < o_.frames) {
      if (engine_->quit_requested()) return fail("the program ended");
      if (!feed(next_piece())) return 1;
      if (!check()) return 1;
    }
    std::cout << "soak: " << engine_->frame() << " frames, " << matches_ << " matches, " << placed_
              << " tiles placed, " << ended_ << " matches ended, " << pieces_ << " pieces of script, seed "
              << o_.seed << ": every check held\n";
    return 0;
  }

 private:
  int below(int n) { return static_cast<int>(rand_() % static_cast<std::uint64_t>(n)); }
  double coord(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(rand_() % 10000) / 10000.0; }
  static std::string pt(double x, double y) { return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)); }

  bool feed(const std::string& piece) {
    script_ += piece;
    ++pieces_;
    std::istringstream in(piece);
    const ScriptOutcome out = run_script(*game_, in, false);
    if (!out.ok) return fail("the script runner refused \"" + piece + "\": " + out.message) == 0;
    return true;
  }

  // A point of the view that no Exit button covers (it would end the program);
  // one on Undo is noted as a press of it.
  std::string safe_point() {
    for (;;) {
      const double x = coord(0, 1080), y = coord(0, 1920);
      bool on_exit = false;
      for (MenuButton* b : engine_->all<MenuButton>()) on_exit |= b->label() == "Exit" && b->contains_point(x, y);
      if (on_exit) continue;
      // A tap there may be a press of Undo, which may take scores back.
      const TopBarButton* undo = top_bar_button(*game_, "Undo");
      if (undo && engine_->screen() == kGameScreen && undo->contains_point(x, y)) undo_pressed_ = true;
      return pt(x, y);
    }
  }

  std::string frames(int lo, int hi) { return "frames " + std::to_string(lo + below(hi - lo + 1)) + "\n"; }

  std::string menu_piece() {
    if (below(3) == 0) {
      // Every board size and level comes round in turn; the rest at random.
      const int k = static_cast<int>(matches_started_++);
      std::string s = "set ns " + std::to_string(5 + k % 11) + "\n";
      s += "set difficulty_set " + std::to_string(1 + (k * 7) % 10) + "\n";
      s += "set tl_set " + std::to_string(20 + 5 * below(4)) + "\n";
      const char* weights[] = {"100", "4", "2", "1", "0.5", "0.2", "0"};
      s += std::string("set set_defense ") + weights[below(7)] + "\n";
      s += "set go_first " + std::to_string(below(2)) + "\n";
      s += "set score_2_letter_words " + std::to_string(below(2)) + "\n";
      return s + (below(4) ? "newgame\n" : "tap " + safe_point() + "\n") + frames(1, 5);
    }
    std::vector<MenuButton*> buttons;
    for (MenuButton* b : engine_->all<MenuButton>())
      if (b->label() != "Exit") buttons.push_back(b);
    if (!buttons.empty() && below(2) == 0) {
      const MenuButton* b = buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))];
      return "tap " + pt(b->x, b->y) + "\n" + frames(1, 20);
    }
    return "tap " + safe_point() + "\n" + frames(1, 20);
  }

  std::string cell_point() {
    const Board& b = state_.position.board;
    const int c = below(b.cells_per_side), r = below(b.cells_per_side);
    return pt(cell_center_x(b, state_.display, c), cell_center_y(b, state_.display, r));
  }

  std::string top_bar_tap(const char* label) {
    const TopBarButton* b = top_bar_button(*game_, label);
    if (!b) return "";
    if (std::string(label) == "Undo") undo_pressed_ = true;  // noted before the piece runs
    return "tap " + pt(b->x, b->y) + "\n";
  }

  std::string game_piece() {
    // The leave dialog up (the back key opens it): often its "Yes", so that matches end and start again.
    for (const eng::Element* e : engine_->elements())
      if (e->kind == "yes" && below(3) != 0) return "tap " + pt(e->x, e->y) + "\n" + frames(1, 5);
    const int roll = below(100);
    if (roll < 30) {  // drag the tile in hand onto a cell
      const TileBody* hand = tile_in_hand(*game_);
      const std::string from = hand ? pt(hand->x, hand->y) : pt(tile_home_x(*game_), tile_home_y(*game_));
      return "drag " + from + " " + cell_point() + " " + std::to_string(2 + below(10)) + "\n" + frames(3, 60);
    }
    if (roll < 50) return "tap " + cell_point() + "\n" + frames(1, 40);
    if (roll < 58) {  // turn the tile over
      switch (below(3)) {
        case 0: return "tap " + pt(tile_home_x(*game_), tile_home_y(*game_)) + "\n" + frames(1, 20);
        case 1: return "right down\nframes 1\nright up\n" + frames(1, 20);
        default: return "wheel down\n" + frames(1, 20);
      }
    }
    if (roll < 68) return top_bar_tap("Undo") + frames(1, 40);
    if (roll < 71) return top_bar_tap("Save") + frames(1, 20) + "tap 540 960\n" + frames(1, 5);
    if (roll < 73) return top_bar_tap("Rules") + frames(1, 20) + "tap " + safe_point() + "\n" + frames(1, 5);
    if (roll < 75) return top_bar_tap("Menu") + frames(1, 20) + "tap " + safe_point() + "\n" + frames(1, 5);
    if (roll < 80) {
      return "tap " + safe_point() + "\n" + frames(1, 30);
    }
    if (roll < 82 || (state_.match.already_ended && roll < 90)) return "key back\n" + frames(1, 10);
    return frames(10, 120);  // time for the computer's move and the celebrations
  }

  std::string next_piece() {
    undo_pressed_ = false;
    const std::string& screen = engine_->screen();
    if (screen == kMenuScreen) return menu_piece();
    if (screen == kGameScreen) return game_piece();
    return "frames 1\n";
  }

  int fail(const std::string& what) {
    std::cerr << "soak: seed " << o_.seed << ", frame " << engine_->frame() << ": " << what << "\n";
    std::ofstream(o_.script_out) << "# flipword soak, seed " << o_.seed << "\n" << script_;
    std::cerr << "soak: the script so far is in " << o_.script_out << "\n";
    return 1;
  }

  bool check() {
    if (engine_->screen() != kGameScreen) {
      track_ = MatchTrack{};
      return true;
    }
    const json d = dump_state(*game_);
    const json& v = d["values"];
    const int ns = v["ns"];
    const json& board = d["board"];
    const json& owners = d["case_board"];
    if (static_cast<int>(board.size()) != ns || static_cast<int>(owners.size()) != ns) return fail("the board is not ns rows") == 0;
    int player = 0, computer = 0;
    for (int r = 0; r < ns; ++r) {
      for (int c = 0; c < ns; ++c) {
        const std::string cell = board[r][c];
        const int owner = owners[r][c];
        const char l = cell.size() == 1 ? cell[0] : '?';
        const bool ok = (l == kEmptyCell && (owner == kOwnerEmpty || owner == kOwnerUnknown)) ||
                        (l >= 'A' && l <= 'Z' && owner == kOwnerPlayer) ||
                        (l >= 'a' && l <= 'z' && owner == kOwnerComputer) ||
                        (owner == kOwnerUnknown && state_.match.reloaded);
        if (!ok)
          return fail("cell " + std::to_string(c) + "," + std::to_string(r) + " holds \"" + cell + "\" with owner " +
                      std::to_string(owner)) == 0;
        player += owner == kOwnerPlayer;
        computer += owner == kOwnerComputer;
      }
    }
    // What is drawn is what the board holds: no letter without its tile, no tile without its letter.
    if (const std::string wrong = drawn_tiles_mismatch(d); !wrong.empty()) return fail(wrong) == 0;
    // The soak's store can be written: every match Save is offered must be one it can write and Load resume.
    if (engine_->count_kind("save failed notice") != 0) return fail("Save failed") == 0;
    const int tl = v["tl"], turn_number = v["deckcount"];
    if (tl < 0 || tl > 35) return fail("tl is " + std::to_string(tl)) == 0;
    if (turn_number < 0 || turn_number > 36) return fail("deckcount is " + std::to_string(turn_number)) == 0;
    if (computer > player + 1 || player > computer + 1)
      return fail(std::to_string(player) + " tiles of the player and " + std::to_string(computer) +
                  " of the computer") == 0;
    const double score = v["score"], comp_score = v["comp_score"];

    const TopBarButton* undo = top_bar_button(*game_, "Undo");
    const long build = undo ? undo->id() : -1;
    if (build != track_.build) {  // a new match: the game screen was built again
      track_ = MatchTrack{build, player + tl, score, comp_score, player, state_.match.already_ended != 0};
      last_undo_frame_ = -1;
      ++matches_;
      return true;
    }
    if (player + tl != track_.tiles_and_left)
      return fail(std::to_string(player) + " tiles on the board and tl " + std::to_string(tl) + ", but " +
                  std::to_string(track_.tiles_and_left) + " at the start of the match") == 0;
    // Undo may finish its work some frames after the press (it waits for the
    // computer's move), so a score may go down for a while after one.
    if (undo_pressed_) last_undo_frame_ = engine_->frame();
    const bool after_undo = last_undo_frame_ >= 0 && engine_->frame() - last_undo_frame_ <= kUndoFrames;
    if (!after_undo && (score < track_.score || comp_score < track_.comp_score))
      return fail("a score went down without undo: " + std::to_string(track_.score) + "-" +
                  std::to_string(track_.comp_score) + " became " + std::to_string(score) + "-" +
                  std::to_string(comp_score)) == 0;
    if (player > track_.player) placed_ += player - track_.player;
    if (state_.match.already_ended && !track_.ended) ++ended_;
    track_.player = player;
    track_.ended = state_.match.already_ended;
    track_.score = score;
    track_.comp_score = comp_score;
    return true;
  }

  Options o_;
  std::mt19937_64 rand_;
  std::filesystem::path folder_;
  GameState state_;
  std::unique_ptr<eng::Backend> backend_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<Game> game_;
  std::string script_;
  MatchTrack track_;
  bool undo_pressed_ = false;  // in the piece that just ran
  long last_undo_frame_ = -1;
  static constexpr long kUndoFrames = 240;
  long matches_ = 0, matches_started_ = 0, pieces_ = 0, placed_ = 0, ended_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--frames") o.frames = std::stol(value);
    else if (flag == "--seed") o.seed = std::stoull(value);
    else if (flag == "--data") o.data = value;
    else if (flag == "--script-out") o.script_out = value;
    else {
      std::cerr << "usage: flipword_soak [--frames N] [--seed S] [--data FOLDER] [--script-out FILE]\n";
      return 2;
    }
  }
  return Soak(o).run();
}
