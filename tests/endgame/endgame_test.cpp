// The end of a match and the medals: messages by band and profile, the
// high-score entry, the hold, play and direction medals, and the end's guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/deck.h"
#include "base/rng.h"
#include "board/turn.h"
#include "endgame/achievements.h"
#include "endgame/end_messages.h"
#include "endgame/match_end.h"
#include "startup/game_state.h"
#include "store/store.h"
#include "store/temp_store.h"

namespace {

using Texts = std::set<std::string>;
using Scores = std::vector<double>;

// The entries that are stored and shown; the list in memory keeps every victory.
Scores first_five(const Scores& list) { return Scores(list.begin(), list.begin() + std::min<std::size_t>(5, list.size())); }

// The texts expected for a standard screen, one set per outcome and margin. EndMessages compares
// whole sets for equality, so a text added to, dropped from or reworded in the message tables has
// to change here too.
const Texts kVictoryBlowout{"Wow! that was a blowout, I guess humans are pretty smart after all",
                            "Well, this is embarrassing, you walloped me!"};
const Texts kVictory{"Victory is yours!", "You Win!!", "You outplayed me, Well done", "Well played! (for a human)"};
const Texts kVictoryClose{"You win?!?! Inconceivable!", "That was a close one! Well done",
                          "I thought I had you, but you bested me"};
const Texts kDefeatBlowout{"I gotcha pretty good on that one, care for a rematch?",
                           "Chalk one up for the computers of the world!"};
const Texts kDefeat{"Good Effort!", "Nice Try!", "Better Luck Next Time"};
const Texts kDefeatClose{"Oh so close! Care for another go?", "whew! That was a close one, you almost had me!"};
const Texts kTie{"Tie!", "Even Stevens ;)", "We appear equally matched Care for rematch?"};
// The tablet's own wordings. There is no tablet set for a plain defeat: the 20-40 tablet case
// below expects kDefeat, the same texts as on other screens.
const Texts kTabletVictoryBlowout{"Wow! that was a blowout", "Way to go!"};
const Texts kTabletVictory{"You Win!!", "Well done", "Well played!"};
const Texts kTabletVictoryClose{"You win?!", "That was a close one! Well done", "I thought I had you, but you bested me"};
const Texts kTabletDefeatBlowout{"I gotcha pretty good on that one, care to go again?"};
const Texts kTabletDefeatClose{"Oh so close! Go again?", "whew! That was a close one, you almost had me!"};
const Texts kTabletTie{"Tie!", "Even Stevens ;)"};

// One row of the table: a final score, the screen type as 0 or 1, and a pointer to the file-level
// set that the drawn texts must equal.
struct MessageCase {
  double score, comp_score;
  int is_tablet;
  const Texts* expected;
};

// The scores sit on both sides of the band limits. For a win, 40-19 is a blowout but 40-20 is not,
// and 24-20 is close but 25-20 is not; the defeats mirror these. 0-0 must come out as a tie like
// 10-10, although both scores are zero.
TEST(EndMessages, EachScoreDrawsEveryTextOfItsOwnCellOnly) {
  const MessageCase cases[] = {
      {40, 19, 0, &kVictoryBlowout}, {40, 20, 0, &kVictory},      {24, 20, 0, &kVictoryClose},
      {25, 20, 0, &kVictory},        {19, 40, 0, &kDefeatBlowout}, {20, 40, 0, &kDefeat},
      {20, 24, 0, &kDefeatClose},    {20, 25, 0, &kDefeat},        {10, 10, 0, &kTie},
      {0, 0, 0, &kTie},              {40, 19, 1, &kTabletVictoryBlowout}, {40, 20, 1, &kTabletVictory},
      {24, 20, 1, &kTabletVictoryClose}, {19, 40, 1, &kTabletDefeatBlowout}, {20, 40, 1, &kDefeat},
      {20, 24, 1, &kTabletDefeatClose},  {10, 10, 1, &kTabletTie},
  };
  for (const auto& c : cases) {
    Rng rng;
    // A fixed seed, set anew for each case, makes the draws the same on every run and independent
    // of the order of the cases.
    rng.seed_with(7);
    Texts seen;
    // The largest set has four texts, so 200 draws leave practically no chance of missing one.
    // Collecting them in a set lets the equality below catch both a text that never comes up and
    // one from another cell.
    for (int i = 0; i < 200; ++i) seen.insert(choose_end_text(c.score, c.comp_score, c.is_tablet == 1, rng));
    EXPECT_EQ(seen, *c.expected) << c.score << "-" << c.comp_score << " tablet " << c.is_tablet;
  }
}

// A state in the middle of a 7 x 7 match, with its store in a folder of its own.
class EndOfMatch : public TempStoreOf<GameState> {
 protected:
  // The generator is seeded before build_decks draws from it, so the deck is the same in every
  // test. Turn 5 is the turn the match ends on, which is why the tests look for the following deal
  // under index 6.
  void SetUp() override {
    TempStoreOf::SetUp();
    s.rng.seed_with(3);
    reset_board(s.position.board, 7);
    build_decks(s.position.deck, s.rng);
    reset_snapshots(s.snapshots);
    s.position.deck.turn_number = 5;
  }
  // Where the medals are written, and what the end of the match is given.
  MedalBook book() { return MedalBook{s.records, s.store, s.endgame}; }
  // Built anew for each call, so a tile count changed by the test beforehand is the one the end
  // sees. The end's effects are then read back from s, among them already_ended.
  MatchEnd ending() {
    return MatchEnd{s.position, s.snapshots, s.match.already_ended, book(), s.rng, s.settings.tiles_per_side, false};
  }
  // Ends a fresh match with these scores.
  EndResult end_match(double score, double comp_score) {
    // Lowers the guard so that one test can end several matches. Without this, the second call
    // would do nothing and report ran as false.
    s.match.already_ended = 0;
    s.position.score = score;
    s.position.comp_score = comp_score;
    // The leading :: is needed: inside the fixture the plain name finds this two-score member,
    // which hides the free function.
    return ::end_match(ending());
  }
  // Parses the file afresh at each call, so the checks see what was written and not what is held
  // in memory.
  IniDocument file() const { return IniDocument::parse(file_text()); }
};

// Three wins, with 40 reached twice, must give 55, 40, 40: the list is sorted downwards and keeps
// duplicates. The defeat's 60 and the tie's 45 would both have ranked above 40, so their absence
// shows they were turned away for the result, not for their size.
TEST_F(EndOfMatch, VictoriesEnterOnlyTheListOfTheMatchTileCount) {
  s.settings.tiles_per_side = 25;
  EXPECT_TRUE(end_match(40, 30).victory);
  EXPECT_TRUE(end_match(55, 30).victory);
  EXPECT_TRUE(end_match(40, 30).victory);
  EXPECT_FALSE(end_match(60, 70).victory);  // a defeat
  EXPECT_FALSE(end_match(45, 45).victory);  // a tie
  EXPECT_EQ(first_five(s.records.high_scores25), (Scores{55, 40, 40, 0, 0}));
  for (const Scores* other : {&s.records.high_scores, &s.records.high_scores30, &s.records.high_scores35})
    EXPECT_EQ(*other, (Scores{0, 0, 0, 0, 0}));

  // A second state that shares just the store's path: whatever it loads must have come from the
  // file.
  GameState back;
  back.store.path = s.store.path;
  load_records(back.store, back.records);
  EXPECT_EQ(back.records.high_scores25, (Scores{55, 40, 40, 0, 0}));
  const IniDocument doc = file();
  EXPECT_FALSE(doc.has("high_scores", "0"));
  EXPECT_FALSE(doc.has("high_scores35", "0"));
}

TEST_F(EndOfMatch, AVictoryBelowAllFiveLeavesTheListAsItWas) {
  s.settings.tiles_per_side = 35;
  // Five stored scores with 50 as the lowest, so the win with 45 ranks sixth.
  put_file("[high_scores35]\n0=90\n1=80\n2=70\n3=60\n4=50\n");
  load_records(s.store, s.records);
  end_match(45, 20);
  EXPECT_EQ(first_five(s.records.high_scores35), (Scores{90, 80, 70, 60, 50}));
  load_records(s.store, s.records);
  // After loading, the whole list is compared without first_five: a sixth entry may stay in memory
  // during play, but must not come back from the store.
  EXPECT_EQ(s.records.high_scores35, (Scores{90, 80, 70, 60, 50}));
}

// Hold medals go by the computer's score and not by who won: 20 is just low enough for bronze, and
// misses the 15 that silver needs.
TEST_F(EndOfMatch, ADefeatHoldingTheComputerTo20GivesTheBronzeHoldMedalAndNoScore) {
  const EndResult r = end_match(10, 20);
  EXPECT_TRUE(r.ran);
  EXPECT_FALSE(r.victory);
  EXPECT_EQ(r.hold.kind, MedalKind::hold);
  EXPECT_TRUE(r.hold.bronze);
  EXPECT_FALSE(r.hold.silver);
  EXPECT_FALSE(r.hold.gold);
  EXPECT_EQ(s.records.hold_medal_20, 1);
  EXPECT_EQ(s.records.hold_medal_15, 0);
  EXPECT_EQ(s.endgame.hold_caption[1], "to 20");
  const IniDocument doc = file();
  EXPECT_EQ(doc.number("good_d", "20", 0), 1);
  EXPECT_FALSE(doc.has("good_d", "15"));
  EXPECT_FALSE(doc.has("high_scores", "0"));
  EXPECT_EQ(s.records.high_scores, (Scores{0, 0, 0, 0, 0}));
}

// A computer score of 10 meets all three limits, 20, 15 and 10. The caption names the hardest one
// reached.
TEST_F(EndOfMatch, ATieAt10GivesAllThreeHoldMedalsCaptionedTo10) {
  const EndResult r = end_match(10, 10);
  EXPECT_TRUE(r.hold.bronze && r.hold.silver && r.hold.gold);
  EXPECT_TRUE(kTie.count(s.endgame.end_text));
  EXPECT_EQ(s.endgame.hold_caption[0], "Hold");
  EXPECT_EQ(s.endgame.hold_caption[1], "to 10");
  EXPECT_EQ(s.endgame.hold_caption[2], "Points");
  const IniDocument doc = file();
  for (const char* key : {"20", "15", "10"}) EXPECT_EQ(doc.number("good_d", key, 0), 1) << key;
}

// The computer's 14 is within 20 and 15 but not 10, hence bronze and silver without gold. 21 is
// the first score past the bronze limit.
TEST_F(EndOfMatch, HoldMedalsAreAwardedAgainAtEveryEndButNotAbove20) {
  EXPECT_TRUE(end_match(30, 14).hold.silver);
  clear_achievements(s.store, s.records);
  s.records.hold_medal_20 = 1;  // earned before: still awarded, flown and written
  const EndResult again = end_match(30, 14);
  EXPECT_TRUE(again.hold.bronze && again.hold.silver && !again.hold.gold);
  EXPECT_EQ(file().number("good_d", "20", 0), 1);
  EXPECT_FALSE(end_match(30, 21).hold.any());
}

TEST_F(EndOfMatch, EndingTwiceDoesItsWorkOnce) {
  s.settings.tiles_per_side = 20;
  take_turn_snapshot(s.position, s.snapshots);  // turn 5 as dealt: the position an undo after the end returns to
  // A copy taken before the two tiles below are laid. It differs from the final board, so the test
  // can tell the snapshot of turn 5 from that of turn 6.
  const Grid<char> before_last_turn = s.position.board.letters;
  s.position.board.letters(2, 3) = 'C';
  s.position.board.owners(2, 3) = kOwnerPlayer;
  s.position.board.letters(4, 4) = 'x';
  s.position.board.owners(4, 4) = kOwnerComputer;
  const EndResult first = end_match(33, 12);
  const std::string end_text = s.endgame.end_text;
  const std::string stored = file_text();
  // Calls the free function directly, since the fixture's helper would lower the guard first.
  const EndResult second = ::end_match(ending());

  EXPECT_TRUE(first.ran);
  EXPECT_TRUE(first.victory);
  EXPECT_TRUE(first.hold.bronze && first.hold.silver && !first.hold.gold);
  EXPECT_FALSE(second.ran);
  EXPECT_FALSE(second.hold.any());
  EXPECT_EQ(s.match.already_ended, 1);
  EXPECT_EQ(s.endgame.end_text, end_text);
  EXPECT_EQ(file_text(), stored);
  EXPECT_EQ(first_five(s.records.high_scores), (Scores{33, 0, 0, 0, 0}));

  // The turn after the last one: its tile in hand and its snapshot of the final position.
  EXPECT_EQ(s.position.deck.turn_number, 6);
  // The deck entry is an index into tile_faces: the front letter is there and the back letter
  // follows it. The tile in hand shows both in upper case.
  const int tile = s.position.deck.player_deck[6];
  EXPECT_EQ(s.position.deck.current_tile, tile);
  EXPECT_EQ(s.position.deck.front_face, std::toupper(static_cast<unsigned char>(s.position.deck.tile_faces[tile])));
  EXPECT_EQ(s.position.deck.back_face, std::toupper(static_cast<unsigned char>(s.position.deck.tile_faces[tile + 1])));
  EXPECT_EQ(s.snapshots.letters[6], s.position.board.letters);
  EXPECT_EQ(s.snapshots.owners[6], s.position.board.owners);
  EXPECT_EQ(s.snapshots.scores[6], 33);
  EXPECT_EQ(s.snapshots.comp_scores[6], 12);
  EXPECT_EQ(s.snapshots.letters[5], before_last_turn);
}

// 80 passes 25, 50 and 75 in a single move, so all three medals come at once, and the caption
// gives the highest threshold, not the score itself.
TEST_F(EndOfMatch, AFirstMoveOf80GivesAllThreePlayMedalsCaptioned75) {
  const MedalAwards a = achieve_playscore(book(), 80);
  EXPECT_EQ(a.kind, MedalKind::play);
  EXPECT_TRUE(a.bronze && a.silver && a.gold);
  EXPECT_EQ(s.endgame.play_caption[0], "75");
  EXPECT_EQ(s.endgame.play_caption[1], "Point");
  EXPECT_EQ(s.endgame.play_caption[2], "Play!");
  const IniDocument doc = file();
  for (const char* key : {"25", "50", "75"}) EXPECT_EQ(doc.number("highplay", key, 0), 1) << key;
  EXPECT_EQ(s.records.big_play_medal_25 + s.records.big_play_medal_50 + s.records.big_play_medal_75, 3);

  const std::string stored = file_text();
  EXPECT_FALSE(achieve_playscore(book(), 80).any());  // earned once only, and nothing written again
  EXPECT_EQ(file_text(), stored);
}

TEST_F(EndOfMatch, PlayMedalsCountFromTheirThresholds) {
  EXPECT_FALSE(achieve_playscore(book(), 24).any());
  // A score of 24 earns nothing, and then the store is not touched at all: no file has been
  // created yet.
  EXPECT_FALSE(file_exists());
  // Exactly 50 counts for silver, and bronze comes with it.
  const MedalAwards a = achieve_playscore(book(), 50);
  EXPECT_TRUE(a.bronze && a.silver && !a.gold);
  EXPECT_EQ(s.endgame.play_caption[0], "50");
}

// Unlike the play medals, a higher direction medal does not bring the lower ones along. They stay
// open, which is why two lines still earn bronze at the end of this test.
TEST_F(EndOfMatch, FourLinesAtOnceGiveOnlyTheFourWayMedal) {
  const MedalAwards a = achieve_direction(book(), 4);
  EXPECT_EQ(a.kind, MedalKind::direction);
  EXPECT_TRUE(a.gold);
  EXPECT_FALSE(a.bronze || a.silver);
  EXPECT_EQ(s.records.lines_medal_4, 1);
  EXPECT_EQ(s.records.lines_medal_2 + s.records.lines_medal_3, 0);
  EXPECT_EQ(s.endgame.direction_caption[0], "4");
  EXPECT_EQ(s.endgame.direction_caption[1], "Way");
  EXPECT_EQ(s.endgame.direction_caption[2], "Score!");
  const IniDocument doc = file();
  EXPECT_EQ(doc.number("a_direction", "4", 0), 1);
  EXPECT_FALSE(doc.has("a_direction", "2"));
  EXPECT_FALSE(doc.has("a_direction", "3"));

  EXPECT_FALSE(achieve_direction(book(), 4).any());  // the first time only
  EXPECT_FALSE(achieve_direction(book(), 1).any());
  EXPECT_TRUE(achieve_direction(book(), 2).bronze);
}

}  // namespace
