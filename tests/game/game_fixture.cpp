/*
 * Runs the whole game for a test on a headless backend, with a lexicon and store in a temporary
 * folder of its own. The constructor writes those files, seeds the random numbers and steps one
 * frame to get through start-up. After that nothing moves by itself: input is queued on the
 * engine, and the tests step frames to see its effect.
 */
#include "game_fixture.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "lexicon/lexicon.h"
#include "screens/menu.h"
#include "app/program.h"
#include "startup/board_geometry.h"

std::string fresh_test_folder() {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, the counter the fixtures within
  // one program.
  const auto path = std::filesystem::temp_directory_path() /
                    ("flipword_game_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // A reused process id may find an old folder, so its files are cleared first.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path.string();
}

void write_fixture_lexicon(const std::string& folder, const FixtureOptions& o) {
  std::map<std::string, std::string> files;
  // Indexing creates an empty entry for each name, so a list without words is still written, as an
  // empty file.
  for (const char* name : kLexiconFiles) files[name];
  // Indexed by word length: "cat" goes to three.txt and common3.txt, "stops" to five.txt alone.
  const char* full_words[] = {"", "", "two.txt", "three.txt", "four.txt", "five.txt"};
  const char* common_words[] = {"", "", "common2.txt", "common3.txt", "common4.txt", ""};
  const char* full_threats[] = {"", "", "twovalues.txt", "threevalues.txt", "fourvalues.txt", "fivevalues.txt"};
  const char* common_threats[] = {"", "", "common2values.txt", "common3values.txt", "common4values.txt",
                                  "common5values.txt"};
  for (const std::string& w : o.words) {
    // Other lengths are dropped silently; they would index past the tables or hit their blank
    // names.
    if (w.size() < 2 || w.size() > 5) continue;
    files[full_words[w.size()]] += w + "\n";
    if (w.size() < 5) files[common_words[w.size()]] += w + "\n";
  }
  for (const auto& [key, value] : o.threats) {
    if (key.size() < 2 || key.size() > 5) continue;
    files[full_threats[key.size()]] += key + "=" + value + "\n";
    files[common_threats[key.size()]] += key + "=" + value + "\n";
  }
  for (const auto& [name, text] : files) std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << text;
}

// Members are built in declaration order, so `options` is filled before the later initialisers
// read it; `o` is moved from by then.
GameFixture::GameFixture(FixtureOptions o)
    : options(std::move(o)),
      folder(fresh_test_folder()),
      backend(eng::make_headless_backend(options.display_w, options.display_h)),
      engine_owner(std::make_unique<eng::Engine>(*backend, state.rng)),
      engine(*engine_owner),
      game_owner(std::make_unique<Game>(engine, state, GameOptions{true, options.new_game, folder})),
      game(*game_owner) {
  write_fixture_lexicon(folder, options);
  state.rng.seed_with(options.seed);
  state.store.path = folder + "/save.ini";
  // The temporary stream closes at the end of the statement, so the text is written out before
  // start-up.
  if (options.tips_seen) std::ofstream(state.store.path) << "[section]\ntips=1\n";
  start_program(game);
  frames(1);  // start-up runs and moves on to the menu
  state.position.board.cells_per_side = options.ns;
}

GameFixture::~GameFixture() {
  // The game refers to the engine and the engine to the backend, so they go in that order, before
  // their folder is deleted.
  game_owner.reset();
  engine_owner.reset();
  backend.reset();
  // With an error code a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

void GameFixture::new_match() {
  start_new_game(game);
  frames(1);
}

void GameFixture::frames(int n) {
  for (int i = 0; i < n; ++i) engine.step_frame();
}

void GameFixture::push(eng::InputKind kind, double x, double y) { engine.push_input({kind, x, y}); }
void GameFixture::press(double x, double y) { push(eng::InputKind::PointerDown, x, y); }
void GameFixture::move(double x, double y) { push(eng::InputKind::PointerMove, x, y); }
void GameFixture::release(double x, double y) { push(eng::InputKind::PointerUp, x, y); }

void GameFixture::back_to_menu() {
  // Each press closes what is on top (a notice, a panel), until the dialog asks.
  for (int presses = 0; presses < 4; ++presses) {
    push(eng::InputKind::BackKey);
    frames(1);
    for (eng::Element* e : engine.elements())
      if (e->kind == "yes") return tap(e->x, e->y);
  }
  ADD_FAILURE() << "the back key opened no leave dialog";
}

void GameFixture::tap(double x, double y) {
  press(x, y);
  // The frame between lets the press be handled before the release is queued.
  frames(1);
  release(x, y);
  frames(1);
}

std::vector<std::string> GameFixture::texts() const {
  std::vector<std::string> out;
  for (const eng::DrawnText& t : engine.texts()) out.push_back(t.text);
  return out;
}

bool GameFixture::drawn(const std::string& text) const {
  const auto& all = engine.texts();
  return std::any_of(all.begin(), all.end(), [&](const eng::DrawnText& t) { return t.text == text; });
}

double GameFixture::cell_x(int c) const { return cell_center_x(state.position.board, state.display, c); }
double GameFixture::cell_y(int r) const { return cell_center_y(state.position.board, state.display, r); }
