// The word celebrations of both sides, driven from move records set up by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screen/clear_effects.h"
#include "screen/big_burst.h"
#include "scoring/ui/celebration.h"
#include "scoring/ui/score_popup.h"
#include "scoring/ui/word_list.h"
#include "scoring/ui/word_trail.h"
#include "game/game_fixture.h"
#include "screen/legible.h"

namespace {

struct Cell {
  int c, r;
};

// What a chain showed, in the order it happened.
struct Seen {
  struct Trail {
    int length;
    eng::Colour from, to;
    double x, y;  // where it started
  };
  struct Popup {
    std::string kind;
    int points;
    double x, y;
  };
  std::vector<Trail> trails;
  std::vector<Popup> popups;
  std::vector<std::string> sounds;
  int bursts = 0;
};

class CelebrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.new_match();
    // A placement empties the records and starts both sides' sparks from white.
    f.state.player.reset();
    f.state.computer.reset();
    f.game.refs.player_spark_colour = eng::kWhite;
    f.game.refs.comp_spark_colour = eng::kWhite;
    f.engine.take_sounds();
  }

  // Records a word running from cell a to cell b, as the board checks do.
  void add_word(MoveRecord& m, const std::string& word, Cell a, Cell b) {
    const int L = static_cast<int>(word.size());
    std::string upper = word;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    m.record(upper, L, f.cell_x(a.c), f.cell_y(a.r), f.cell_x(b.c), f.cell_y(b.r));
    m.playscore += word_points(L);
  }

  // Steps frames, noting every trail, pop-up, burst and sound as it appears.
  Seen watch(int n) {
    Seen seen;
    for (int i = 0; i < n; ++i) {
      for (WordTrail* t : f.engine.all<WordTrail>())
        if (seen_ids.insert(t->id()).second)
          seen.trails.push_back({t->length(), t->spark_type().colour_start, t->spark_type().colour_end, t->x, t->y});
      for (ScorePopup* p : f.engine.all<ScorePopup>())
        if (seen_ids.insert(p->id()).second) seen.popups.push_back({p->kind, p->points(), p->x, p->y});
      for (BigBurst* b : f.engine.all<BigBurst>())
        if (seen_ids.insert(b->id()).second) ++seen.bursts;
      f.frames(1);
      for (const auto& s : f.engine.take_sounds()) seen.sounds.push_back(s.name);
    }
    return seen;
  }

  std::size_t live(const char* kind) const { return f.engine.count_kind(kind); }

  GameFixture f;
  std::set<long> seen_ids;
};

std::vector<int> lengths_of(const std::vector<Seen::Trail>& trails) {
  std::vector<int> out;
  for (const auto& t : trails) out.push_back(t.length);
  return out;
}

int count_in(const std::vector<std::string>& sounds, const std::vector<std::string>& names) {
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const std::string& s) {
    return std::find(names.begin(), names.end(), s) != names.end();
  }));
}

const std::vector<std::string> kPlayerSounds{"score1", "score2", "score3", "score4", "score5"};
const std::vector<std::string> kCompSounds{"comp_score1", "comp_score2", "comp_score3"};

TEST_F(CelebrationTest, PlayerChainRunsTwoToFiveLetterWordsInOrderWithAlternatingColours) {
  MoveRecord& m = f.state.player;
  // Found in this order by the check: the three-letter pair first, the two-letter word last.
  add_word(m, "cat", {1, 1}, {3, 1});
  add_word(m, "tac", {3, 1}, {1, 1});
  add_word(m, "stops", {0, 5}, {4, 5});
  add_word(m, "at", {2, 1}, {3, 1});

  celebrate_player_move(f.game);
  const Seen seen = watch(400);

  // One trail per word, plus the empty four-letter stage passed on the way.
  EXPECT_EQ(lengths_of(seen.trails), (std::vector<int>{2, 3, 3, 4, 5}));
  // Words alternate blue-to-white and white-to-blue; the empty stage keeps the pair.
  const eng::Colour B = eng::kBlue, W = eng::kWhite;
  const std::vector<std::pair<eng::Colour, eng::Colour>> want{{B, W}, {W, B}, {B, W}, {B, W}, {W, B}};
  for (std::size_t i = 0; i < seen.trails.size() && i < want.size(); ++i) {
    EXPECT_EQ(seen.trails[i].from, want[i].first) << "trail " << i;
    EXPECT_EQ(seen.trails[i].to, want[i].second) << "trail " << i;
  }
  // CAT and TAC run over the same cells in opposite directions.
  ASSERT_GE(seen.trails.size(), 3u);
  EXPECT_DOUBLE_EQ(seen.trails[1].x, f.cell_x(1));
  EXPECT_DOUBLE_EQ(seen.trails[2].x, f.cell_x(3));

  // A pop-up at each word's end, in the same order, and one burst for the five-letter word.
  ASSERT_EQ(seen.popups.size(), 4u);
  const std::vector<std::pair<int, Cell>> ends{{1, {3, 1}}, {3, {3, 1}}, {3, {1, 1}}, {27, {4, 5}}};
  for (std::size_t i = 0; i < ends.size(); ++i) {
    EXPECT_EQ(seen.popups[i].kind, "score pop-up");
    EXPECT_EQ(seen.popups[i].points, ends[i].first);
    EXPECT_DOUBLE_EQ(seen.popups[i].x, f.cell_x(ends[i].second.c));
    EXPECT_DOUBLE_EQ(seen.popups[i].y, f.cell_y(ends[i].second.r));
  }
  EXPECT_EQ(seen.bursts, 1);
  EXPECT_EQ(count_in(seen.sounds, kPlayerSounds), 4);
  EXPECT_EQ(count_in(seen.sounds, {"big_firework"}), 1);
  // The chain has ended; the pop-ups stay until the flag or a victory removes them.
  EXPECT_EQ(live("word trail"), 0u);
  EXPECT_EQ(live("score pop-up"), 4u);
}

TEST_F(CelebrationTest, HorizontalFiveLetterWordOnNineByNinePopsUpAtTheTrailsFiftyThirdUpdate) {
  ASSERT_EQ(f.state.position.board.cells_per_side, 9);
  add_word(f.state.player, "stops", {2, 4}, {6, 4});
  const double start_x = f.cell_x(2);
  celebrate_player_move(f.game);

  int last_updates = 0;
  double last_x = 0;
  for (int i = 0; i < 200 && live("score pop-up") == 0; ++i) {
    for (WordTrail* t : f.engine.all<WordTrail>())
      if (t->length() == 5) {
        last_updates = t->updates();
        last_x = t->x;
      }
    f.frames(1);
  }
  ASSERT_EQ(live("score pop-up"), 1u);
  // 52 moves of 9 pixels leave it 12 pixels short of the last letter; the 53rd update pops up.
  EXPECT_EQ(last_updates, 52);
  EXPECT_DOUBLE_EQ(last_x, start_x + 52 * 9);
  EXPECT_EQ(live("word trail"), 0u);
  EXPECT_EQ(live("big burst"), 1u);
}

// The celebrations play while the player is to move: each pop-up's figure is
// readable at once and gone within a second, the sparks a trail leaves on a
// letter fade within that second too, and when the chains have ended nothing of
// them is left on the board.
TEST_F(CelebrationTest, PopUpsReadAtOnceAndEveryParticleIsGoneWithinASecond) {
  for (MoveRecord* m : {&f.state.player, &f.state.computer}) {
    add_word(*m, "at", {2, 1}, {3, 1});
    add_word(*m, "cat", {1, 2}, {3, 2});
    add_word(*m, "stop", {0, 4}, {3, 4});
    add_word(*m, "stops", {0, 6}, {4, 6});
  }
  celebrate_player_move(f.game);
  celebrate_computer_move(f.game);
  const double least = min_text_em(f.state.display);
  std::map<long, long> born;  // pop-up id -> frame it appeared
  std::set<int> lengths;
  int popups = 0;
  for (int i = 0; i < 600; ++i) {
    for (WordTrail* t : f.engine.all<WordTrail>()) {
      EXPECT_LE(t->spark_type().life_max, 36);
      EXPECT_EQ(t->spark_type().alpha_end, 0);
    }
    for (ScorePopup* p : f.engine.all<ScorePopup>()) {
      if (born.emplace(p->id(), f.engine.frame()).second) {
        ++popups;
        EXPECT_GE(p->particle_type().size_min * kPopupFigurePx, least - 1e-9) << p->kind << " " << p->points();
      }
      const long age = f.engine.frame() - born[p->id()];
      if (age > 60) {
        EXPECT_EQ(f.engine.particle_count(p->effect_system()), 0u) << p->kind << " at " << age;
      }
    }
    f.frames(1);
  }
  EXPECT_EQ(popups, 8);
  EXPECT_EQ(f.engine.particle_count(), 0u);
}

TEST_F(CelebrationTest, SoundOffCelebratesSilently) {
  f.state.settings.volume = 0;
  add_word(f.state.player, "stops", {0, 0}, {4, 4});
  add_word(f.state.computer, "pop", {0, 8}, {2, 8});
  celebrate_player_move(f.game);
  celebrate_computer_move(f.game);
  const Seen seen = watch(200);
  EXPECT_EQ(seen.popups.size(), 2u);
  EXPECT_EQ(seen.bursts, 1);
  EXPECT_EQ(count_in(seen.sounds, kPlayerSounds) + count_in(seen.sounds, kCompSounds), 0);
  EXPECT_EQ(count_in(seen.sounds, {"big_firework"}), 0);
}

TEST_F(CelebrationTest, ComputerChainBlocksTapsUntilItsEndAndAlternatesDarkRedAndWhite) {
  MoveRecord& m = f.state.computer;
  add_word(m, "pop", {4, 2}, {4, 4});  // read downwards
  add_word(m, "pop", {4, 4}, {4, 2});  // and upwards: a word that reads the same both ways
  add_word(m, "at", {5, 3}, {6, 3});

  celebrate_computer_move(f.game);
  EXPECT_EQ(f.state.screen.computer_thinking, 1);
  Seen seen;
  int frames_blocked = 0;
  for (int i = 0; i < 300; ++i) {
    Seen s = watch(1);
    seen.trails.insert(seen.trails.end(), s.trails.begin(), s.trails.end());
    seen.popups.insert(seen.popups.end(), s.popups.begin(), s.popups.end());
    seen.sounds.insert(seen.sounds.end(), s.sounds.begin(), s.sounds.end());
    if (f.state.screen.computer_thinking == 1) ++frames_blocked;
  }
  EXPECT_EQ(lengths_of(seen.trails), (std::vector<int>{2, 3, 3, 4, 5}));
  const eng::Colour R = eng::kDarkRed, W = eng::kWhite;
  for (std::size_t i = 0; i < 3 && i < seen.trails.size(); ++i) {
    EXPECT_EQ(seen.trails[i].from, i % 2 == 0 ? R : W) << "trail " << i;
    EXPECT_EQ(seen.trails[i].to, i % 2 == 0 ? W : R) << "trail " << i;
  }
  ASSERT_EQ(seen.popups.size(), 3u);
  EXPECT_EQ(seen.popups[0].kind, "comp score pop-up");
  EXPECT_EQ(seen.popups[0].points, 1);
  EXPECT_EQ(seen.popups[1].points, 3);
  EXPECT_DOUBLE_EQ(seen.popups[1].y, f.cell_y(4));
  EXPECT_DOUBLE_EQ(seen.popups[2].y, f.cell_y(2));
  // One point sounds like the player's words; three and more have the computer's own sounds.
  EXPECT_EQ(count_in(seen.sounds, kPlayerSounds), 1);
  EXPECT_EQ(count_in(seen.sounds, kCompSounds), 2);
  // Blocked while the chain ran, then free again.
  EXPECT_GT(frames_blocked, 20);
  EXPECT_LT(frames_blocked, 300);
  EXPECT_EQ(f.state.screen.computer_thinking, 0);
  EXPECT_EQ(live("comp word trail"), 0u);
}

TEST_F(CelebrationTest, MoveWithoutWordsRunsBothChainsOutWithinFiveFrames) {
  celebrate_player_move(f.game);
  celebrate_computer_move(f.game);
  const Seen seen = watch(5);
  EXPECT_EQ(lengths_of(seen.trails), (std::vector<int>{2, 2, 3, 3, 4, 4, 5, 5}));
  EXPECT_TRUE(seen.popups.empty());
  EXPECT_EQ(live("word trail") + live("comp word trail"), 0u);
  EXPECT_EQ(f.state.screen.computer_thinking, 0);
  EXPECT_EQ(f.game.refs.player_spark_colour, eng::kWhite);  // no word, no swap
}

TEST_F(CelebrationTest, ClearEffectsFlagEndsRunningChainsButSparesOnesStartedAfterIt) {
  add_word(f.state.player, "cat", {0, 0}, {2, 0});
  add_word(f.state.player, "stops", {0, 2}, {4, 2});
  add_word(f.state.computer, "dog", {0, 6}, {0, 8});
  add_word(f.state.computer, "stops", {4, 4}, {8, 8});
  celebrate_player_move(f.game);
  celebrate_computer_move(f.game);
  watch(30);  // both three-letter words have popped up, the five-letter trails are on their way
  ASSERT_EQ(live("score pop-up") + live("comp score pop-up"), 2u);
  ASSERT_EQ(live("word trail") + live("comp word trail"), 2u);

  raise_clear_effects(f.game);
  watch(1);
  EXPECT_EQ(live("word trail") + live("comp word trail") + live("score pop-up") + live("comp score pop-up"), 0u);
  // The undo unblocks taps itself; the chain that was stopped has no end to do it.
  f.state.screen.computer_thinking = 0;

  // A move made while the flag is still up celebrates in full.
  celebrate_player_move(f.game);
  const Seen later = watch(200);
  ASSERT_EQ(f.state.screen.undo_pressed, 0);  // the flag has come down meanwhile
  EXPECT_EQ(later.popups.size(), 2u);
  EXPECT_EQ(later.bursts, 1);
}

TEST_F(CelebrationTest, NextPlacementEndsTheRunningChainsSoTheyNeverWalkTheNewWords) {
  MoveRecord& m = f.state.player;
  for (int r = 0; r < 6; ++r) add_word(m, "at", {0, r}, {1, r});
  celebrate_player_move(f.game);
  watch(5);  // walking the first two-letter word
  ASSERT_EQ(live("word trail"), 1u);

  // The next tile lands: the records are emptied and the lists replaced; three
  // frames later its check finds a five-letter word ending next to where an
  // outrun chain would be waiting.
  m.reset();
  replace_word_lists(f.game);
  watch(3);
  add_word(m, "stops", {4, 0}, {0, 0});
  celebrate_player_move(f.game);
  int popped_at = 0;
  for (int i = 1; i <= 200 && popped_at == 0; ++i) {
    f.frames(1);
    if (live("score pop-up") > 0) popped_at = i;
  }
  // Three empty stages, then the whole word walked: the pop-up at the 53rd update, once.
  EXPECT_EQ(popped_at, 3 + 53);
  f.frames(100);
  EXPECT_EQ(live("score pop-up"), 1u);
  EXPECT_EQ(f.game.refs.trail_word[5], 2);
}

TEST_F(CelebrationTest, NextPlacementKeepsTapsBlockedThoughTheComputersChainWasRunning) {
  add_word(f.state.computer, "stops", {0, 0}, {4, 4});
  celebrate_computer_move(f.game);
  watch(10);  // walking the five-letter word
  ASSERT_EQ(live("comp word trail"), 1u);
  // The player's tile lands while it runs: taps stay blocked until the computer's reply.
  f.state.player.reset();
  f.state.computer.reset();
  replace_word_lists(f.game);
  f.state.screen.computer_thinking = 1;
  watch(3);
  EXPECT_EQ(live("comp word trail"), 0u);
  EXPECT_EQ(f.state.screen.computer_thinking, 1);
}

}  // namespace
