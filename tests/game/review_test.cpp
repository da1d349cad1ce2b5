// The review of a finished match: the best placement worked out by hand on a
// small board, then whole matches played through input, the review opened by
// its button and paged by key, tap and swipe, read through the state dump,
// and the way back to the end of the match.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/dump.h"
#include "endgame/review.h"
#include "endgame/ui/review_screen.h"
#include "startup/ui/start_game.h"
#include "screens/key_focus.h"
#include "screens/menu_controls.h"
#include "turn_play.h"

using namespace turn_play;
using nlohmann::json;

namespace {

// C and A of the player on the top row, the computer's o below the C.
Position small_position() {
  Position p;
  reset_board(p.board, 5);
  place_player_tile(p.board, 0, 0, 'C');
  place_player_tile(p.board, 1, 0, 'A');
  place_computer_tile(p.board, 0, 1, 'o');
  return p;
}

// The menu leaves the lexicon's tables to be made; these checks use them without a match.
WordScoring rules(GameFixture& f, bool two_letter) {
  finish_lexicon(f.state);
  return {f.state.lexicon, two_letter, CellCentres{}};
}

TEST(ReviewBestMove, IsWorkedOutOverEveryCellAndBothFacesByThePlayersCheck) {
  GameFixture f;  // its lexicon: at, to, cat, tac, ...
  // T right of C A reads CAT forward and TAC backward (3 + 3), and with
  // two-letter words AT (1); X makes nothing anywhere.
  const struct {
    bool two_letter;
    int points;
    std::vector<std::string> words;
  } cases[] = {{true, 7, {"CAT", "TAC", "AT"}}, {false, 6, {"CAT", "TAC"}}};
  for (const auto& k : cases) {
    const ReviewPlacement best = best_player_placement(small_position(), 'X', 't', rules(f, k.two_letter));
    EXPECT_EQ(best.x, 2);
    EXPECT_EQ(best.y, 0);
    EXPECT_EQ(best.letter, 'T');
    EXPECT_EQ(best.points, k.points);
    EXPECT_EQ(best.words, k.words);
  }
  // The computer's o breaks the column: T under it scores nothing.
  EXPECT_EQ(score_player_placement(small_position(), 0, 2, 'T', rules(f, true)).points, 0);

  // A turn that played X elsewhere missed all seven points.
  Position after = small_position();
  place_player_tile(after.board, 3, 3, 'X');
  place_computer_tile(after.board, 4, 4, 'd');
  const MatchReview r = review_turns({{small_position(), 'X', 'T'}, {after, 0, 0}}, rules(f, true));
  ASSERT_EQ(r.turns.size(), 1u);
  EXPECT_EQ(r.turns[0].played.x, 3);
  EXPECT_EQ(r.turns[0].played.letter, 'X');
  EXPECT_EQ(r.turns[0].best.points, 7);
  EXPECT_EQ(r.scored, 0);
  EXPECT_EQ(r.possible, 7);
  EXPECT_EQ(r.best_moves, 0);
  EXPECT_EQ(r.biggest_miss, 0);
}

TEST(ReviewBestMove, EqualsThePlayedMoveWhenThatScoredAsMuch) {
  GameFixture f;
  Position after = small_position();
  place_player_tile(after.board, 2, 0, 'T');  // the best cell itself
  const MatchReview r = review_turns({{small_position(), 'T', 'X'}, {after, 0, 0}}, rules(f, true));
  ASSERT_EQ(r.turns.size(), 1u);
  EXPECT_TRUE(r.turns[0].best_found());
  EXPECT_EQ(r.turns[0].played.points, 7);
  EXPECT_EQ(r.best_moves, 1);
  EXPECT_EQ(r.biggest_miss, -1);
}

void key(GameFixture& f, eng::Key k) {
  f.engine.push_input({eng::InputKind::KeyPress, 0, 0, k});
  f.frames(1);
}

eng::Element* element_of_kind(GameFixture& f, const std::string& kind) {
  for (eng::Element* e : f.engine.elements())
    if (e->kind == kind) return e;
  return nullptr;
}

bool tap_kind(GameFixture& f, const std::string& kind) {
  eng::Element* e = element_of_kind(f, kind);
  if (!e) return false;
  f.tap(e->x, e->y);
  return true;
}

// Plays every turn until the match is over: on odd turns the placement that
// scores most (turning the tile over for its back face), on even turns the
// first empty cell.
bool play_to_the_end(GameFixture& f) {
  for (int turns = 0; turns < 60 && f.state.match.already_ended == 0; ++turns) {
    const int turn = f.state.position.deck.turn_number;
    auto [c, r] = first_empty(f);
    if (turn % 2 == 1) {
      const Deck& d = f.state.position.deck;
      const ReviewPlacement best = best_player_placement(f.state.position, d.front_face, d.back_face,
                                                         rules(f, f.state.settings.score_2_letter_words == 1));
      c = best.x;
      r = best.y;
      if (best.letter != d.face_up) {
        if (!wait_until(f, [&] { return can_tap(f); })) return false;
        f.tap(home_x(f), home_y(f));
        if (!wait_until(f, [&] { return d.face_up == best.letter && f.state.screen.flipping == 0; }, 120))
          return false;
      }
    }
    if (!tap_cell_when_open(f, c, r)) return false;
    if (!wait_until(f, [&] { return f.state.position.deck.turn_number > turn || f.state.match.already_ended == 1; }, 300))
      return false;
  }
  f.frames(60);
  return f.state.match.already_ended == 1;
}

json review_dump(GameFixture& f) {
  const json d = dump_state(f.game);
  return d.contains("review") ? d["review"] : json();
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Words enough that most turns offer points: every two letters with a vowel,
// and a few longer words.
std::vector<std::string> many_words() {
  std::vector<std::string> words{"cat", "tac", "ate", "eat", "tea", "sea", "ten", "net", "rate", "tear"};
  for (char v : std::string("aeiou"))
    for (char x = 'a'; x <= 'z'; ++x) {
      words.push_back(std::string{v, x});
      if (std::string("aeiou").find(x) == std::string::npos) words.push_back(std::string{x, v});
    }
  return words;
}

class ReviewOfAMatch : public ::testing::TestWithParam<int> {};

TEST_P(ReviewOfAMatch, OpensFromTheEndPagesByKeyTapAndSwipeAndGoesBackAsItWas) {
  FixtureOptions o;
  o.ns = GetParam();
  o.seed = 7;
  o.words = many_words();
  GameFixture f(o);
  f.state.settings.score_2_letter_words = 1;
  f.state.settings.tiles_per_side = 20;
  f.new_match();
  ASSERT_TRUE(tile_ready(f));
  ASSERT_TRUE(play_to_the_end(f));
  EXPECT_EQ(review_dump(f), json());  // not open yet
  const std::string store_before = file_text(f.state.store.path);

  ASSERT_TRUE(tap_kind(f, "review button"));
  json r = review_dump(f);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["page"], 0);
  const json turns = r["turns"];
  // Every turn of the match, in order; the summary's sums are the turns' sums.
  ASSERT_EQ(static_cast<int>(turns.size()), f.state.position.deck.turn_number - 1);
  int played = 0, best = 0;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const json& t = turns[i];
    EXPECT_EQ(t["turn"], static_cast<int>(i) + 1);
    played += t["played"]["points"].get<int>();
    best += t["best"]["points"].get<int>();
    EXPECT_GE(t["best"]["points"].get<int>(), t["played"]["points"].get<int>());
    // The played letter is one of the two faces dealt.
    EXPECT_TRUE(t["played"]["letter"] == t["faces"][0] || t["played"]["letter"] == t["faces"][1]);
  }
  EXPECT_EQ(played, static_cast<int>(f.state.position.score));
  EXPECT_GT(played, 0);
  EXPECT_GE(best, played);
  // The 9x9 match leaves points on the board, so that its biggest miss below is a link to follow.
  if (GetParam() == 9) {
    EXPECT_GT(best, played);
  }
  // Every odd turn was played at its best placement.
  EXPECT_GE(f.engine.first<ReviewScreen>()->review().best_moves, static_cast<int>(turns.size() + 1) / 2);
  EXPECT_EQ(r["scored"], played);
  EXPECT_EQ(r["possible"], best);
  EXPECT_EQ(r["board"], dump_state(f.game)["board"]);  // the summary shows the end
  const ReviewScreen* screen = f.engine.first<ReviewScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(f.drawn(screen->scored_text()));
  EXPECT_TRUE(f.drawn(screen->best_moves_text()));

  // Right and Left keys; a page shows the board its turn started from.
  key(f, eng::Key::Right);
  r = review_dump(f);
  EXPECT_EQ(r["page"], 1);
  Grid<char> start = f.state.snapshots.letters[1];
  EXPECT_EQ(start, screen->page_board());
  key(f, eng::Key::Right);
  EXPECT_EQ(review_dump(f)["page"], 2);
  key(f, eng::Key::Left);
  EXPECT_EQ(review_dump(f)["page"], 1);
  // A swipe to the left turns on, one to the right back; Next and Previous by tap.
  f.press(850, 900);
  f.frames(1);
  f.move(300, 900);
  f.frames(1);
  f.release(300, 900);
  f.frames(1);
  EXPECT_EQ(review_dump(f)["page"], 2);
  ASSERT_TRUE(tap_kind(f, "review button Previous"));
  EXPECT_EQ(review_dump(f)["page"], 1);
  ASSERT_TRUE(tap_kind(f, "review button Next"));
  EXPECT_EQ(review_dump(f)["page"], 2);
  // The page's texts say what was played and what was best.
  const json& t2 = turns[1];
  if (t2["best"]["points"] == t2["played"]["points"]) {
    EXPECT_TRUE(f.drawn("Best move!"));
  }

  // The biggest miss on the summary takes to its turn.
  for (int i = 0; i < 3; ++i) key(f, eng::Key::Left);
  EXPECT_EQ(review_dump(f)["page"], 0);
  if (screen->review().biggest_miss >= 0) {
    ASSERT_TRUE(tap_kind(f, "review biggest miss"));
    EXPECT_EQ(review_dump(f)["page"], screen->review().biggest_miss + 1);
  }

  // A tap where Undo stands behind the review does nothing to the match.
  const int deckcount = f.state.position.deck.turn_number;
  f.tap(top_bar_button(f.game, "Undo")->x, top_bar_button(f.game, "Undo")->y);
  f.frames(10);
  EXPECT_EQ(f.state.position.deck.turn_number, deckcount);
  EXPECT_EQ(f.state.match.already_ended, 1);

  // The back key: the end of the match as it was, the store untouched.
  f.push(eng::InputKind::BackKey);
  f.frames(1);
  EXPECT_EQ(f.engine.first<ReviewScreen>(), nullptr);
  EXPECT_EQ(f.engine.screen(), kGameScreen);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  EXPECT_NE(element_of_kind(f, "review button"), nullptr);
  EXPECT_EQ(file_text(f.state.store.path), store_before);
  // It opens again, and Close leaves it too.
  ASSERT_TRUE(tap_kind(f, "review button"));
  ASSERT_TRUE(tap_kind(f, "review button Close"));
  EXPECT_EQ(f.engine.first<ReviewScreen>(), nullptr);
  // Play Again works: a new match.
  ASSERT_TRUE(tap_kind(f, "play again button"));
  f.frames(2);
  EXPECT_EQ(f.state.match.already_ended, 0);
  EXPECT_TRUE(tile_ready(f));
  EXPECT_EQ(element_of_kind(f, "review button"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boards, ReviewOfAMatch, ::testing::Values(5, 9));

FixtureOptions five_by_five() {
  FixtureOptions o;
  o.ns = 5;
  return o;
}

// A 5x5 match played to its end: the banner with Play Again and Review is up.
class EndedMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    f.new_match();
    ASSERT_TRUE(tile_ready(f));
    ASSERT_TRUE(play_to_the_end(f));
  }
  GameFixture f{five_by_five()};
};

TEST_F(EndedMatch, ReviewGoesWithAnUndoThatReopensTheMatchAndTheReviewLeavesOutTurnsTakenBack) {
  ASSERT_NE(element_of_kind(f, "review button"), nullptr);
  const int turns = f.state.position.deck.turn_number - 1;
  press_button(f, "Undo");
  f.frames(10);
  EXPECT_EQ(f.state.match.already_ended, 0);
  EXPECT_EQ(element_of_kind(f, "review button"), nullptr);
  // Played to its end again: the review has as many turns as before, the last one replayed.
  ASSERT_TRUE(play_to_the_end(f));
  ASSERT_TRUE(tap_kind(f, "review button"));
  EXPECT_EQ(static_cast<int>(review_dump(f)["turns"].size()), turns);
}

// Tab until the keyboard's frame is on an element of this kind; false if it never comes.
bool tab_to(GameFixture& f, const std::string& kind) {
  for (int i = 0; i < 12; ++i) {
    key(f, eng::Key::Tab);
    const KeyFocus* focus = f.engine.first<KeyFocus>();
    if (focus && focus->focused() && focus->focused()->kind == kind) return true;
  }
  return false;
}

TEST_F(EndedMatch, ReviewOpensPagesAndClosesWithKeysAlone) {
  ASSERT_TRUE(tab_to(f, "review button"));
  key(f, eng::Key::Enter);
  ASSERT_EQ(review_dump(f)["page"], 0);
  // The review takes the focus on Next: Enter turns to the first turn.
  const KeyFocus* focus = f.engine.first<KeyFocus>();
  ASSERT_NE(focus, nullptr);
  ASSERT_NE(focus->focused(), nullptr);
  EXPECT_EQ(focus->focused()->kind, "review button Next");
  key(f, eng::Key::Enter);
  EXPECT_EQ(review_dump(f)["page"], 1);
  key(f, eng::Key::Left);
  // Left and Right turn the pages while the frame stays on its button.
  key(f, eng::Key::Right);
  key(f, eng::Key::Right);
  EXPECT_EQ(review_dump(f)["page"], 2);
  key(f, eng::Key::Left);
  EXPECT_EQ(review_dump(f)["page"], 1);
  ASSERT_TRUE(tab_to(f, "review button Close"));
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.engine.first<ReviewScreen>(), nullptr);
  EXPECT_EQ(f.state.match.already_ended, 1);
  // The focus goes back to Review, which opened it.
  ASSERT_NE(focus->focused(), nullptr);
  EXPECT_EQ(focus->focused()->kind, "review button");
}

TEST(ReviewOfAResumedMatch, StartsAtTheTurnTheMatchWasResumed) {
  FixtureOptions o;
  o.ns = 5;
  o.words = many_words();
  GameFixture f(o);
  f.state.settings.score_2_letter_words = 1;
  f.new_match();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(play_turn(f));
  f.state.position.score = 14;  // a score the match brings along
  press_button(f, "Save");
  f.frames(2);
  f.back_to_menu();
  ASSERT_EQ(f.engine.screen(), kMenuScreen);
  double load_x = -1, load_y = -1;
  for (const MenuButton* b : f.engine.all<MenuButton>())
    if (b->label() == "Load Game") {
      load_x = b->x;
      load_y = b->y;
    }
  ASSERT_GE(load_x, 0);
  f.tap(load_x, load_y);  // the menu goes with this tap
  f.frames(5);
  ASSERT_EQ(f.state.match.reloaded, 1);
  ASSERT_TRUE(tile_ready(f));
  const char front = f.state.position.deck.front_face, back = f.state.position.deck.back_face;
  const Grid<char> resumed = f.state.position.board.letters;
  ASSERT_TRUE(play_to_the_end(f));
  ASSERT_TRUE(tap_kind(f, "review button"));
  const json r = review_dump(f);
  ASSERT_EQ(static_cast<int>(r["turns"].size()), f.state.position.deck.turn_number - 1);
  // Its first turn is the tile that was in hand on the position that was saved.
  EXPECT_EQ(r["turns"][0]["faces"], json({std::string(1, front), std::string(1, back)}));
  EXPECT_EQ(f.engine.first<ReviewScreen>()->review().turns[0].board, resumed);
  // The turns reviewed add up to what was scored since.
  EXPECT_EQ(r["scored"].get<int>(), static_cast<int>(f.state.position.score) - 14);
}

}  // namespace
