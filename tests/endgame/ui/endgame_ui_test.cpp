// The end of a match and the medals on the game screen: the guard against a
// second end in the same frame, the end message and Play Again, the victory
// spiral and picture, and the medal flights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/turn_flow.h"
#include "endgame/end_messages.h"
#include "screen/clear_effects.h"
#include "endgame/ui/end_message.h"
#include "endgame/ui/medals.h"
#include "endgame/ui/victory.h"
#include "game/game_fixture.h"
#include "screen/depths.h"
#include "scoring/ui/score_popup.h"

namespace {

class EndGameScreen : public ::testing::Test {
 protected:
  explicit EndGameScreen(FixtureOptions o = {}) : f(o) {}
  void SetUp() override { f.new_match(); }

  GameState& s() { return f.state; }
  // Ends the match with these scores, as the computer's turn or the deal does.
  void end_with(double score, double comp_score) {
    s().position.score = score;
    s().position.comp_score = comp_score;
    end_match(f.game);
  }
  std::size_t count(const char* kind) const { return f.engine.count_kind(kind); }
  eng::Element* element(const char* kind) const {
    for (eng::Element* e : f.engine.elements())
      if (e->kind == kind) return e;
    return nullptr;
  }
  std::vector<eng::Element*> elements(const char* kind) const {
    std::vector<eng::Element*> out;
    for (eng::Element* e : f.engine.elements())
      if (e->kind == kind) out.push_back(e);
    return out;
  }
  // The last drawing of a text: an outlined text draws its outline first.
  const eng::DrawnText* text(const std::string& t) const {
    const eng::DrawnText* found = nullptr;
    for (const eng::DrawnText& d : f.engine.texts())
      if (d.text == t) found = &d;
    return found;
  }
  int victor_sounds() {
    int n = 0;
    for (const eng::StartedSound& snd : f.engine.take_sounds())
      if (snd.name == "victor") {
        EXPECT_DOUBLE_EQ(snd.volume, 0.7);
        ++n;
      }
    return n;
  }

  GameFixture f;
};

TEST_F(EndGameScreen, EndingTwiceInOneFrameDoesItsWorkOnceButStopsTheTrailsBothTimes) {
  s().settings.tiles_per_side = 20;
  const int turn_number = s().position.deck.turn_number;
  f.engine.take_sounds();
  end_with(30, 10);
  const std::string end_text = s().endgame.end_text;

  // The second caller of the same frame: only the trails' sparks are stopped.
  const eng::SystemId trail = f.engine.create_particle_system(0);
  f.game.refs.latest_trail[3] = trail;
  end_match(f.game);
  EXPECT_FALSE(f.engine.particle_system_exists(trail));

  EXPECT_EQ(s().position.deck.turn_number, turn_number + 1);
  EXPECT_EQ(s().endgame.end_text, end_text);
  EXPECT_EQ(s().records.high_scores[0], 30);
  EXPECT_EQ(s().records.high_scores[1], 0);
  EXPECT_EQ(count("victory spiral"), 1u);
  EXPECT_EQ(count("end message"), 1u);
  EXPECT_EQ(count("play again button"), 1u);
  EXPECT_EQ(count("medal timer"), 3u);  // the computer held to 10: all three hold medals
  EXPECT_EQ(victor_sounds(), 1);

  f.frames(1);
  const eng::DrawnText* message = text(end_text);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->colour, eng::kYellow);
  EXPECT_DOUBLE_EQ(message->yscale * 40, 56);  // the news of the match, larger than any other text
  EXPECT_TRUE(f.drawn("Play Again"));
  const eng::Element* button = element("play again button");
  ASSERT_NE(button, nullptr);
  // The banner: the message, both scores under it, then Play Again and Review side by side, all on
  // the plate over the board.
  const EndBannerLayout l = end_banner_layout(f.game, true);
  const eng::Element* review = element("review button");
  ASSERT_NE(review, nullptr);
  EXPECT_DOUBLE_EQ(button->x, l.play_again_x);
  EXPECT_DOUBLE_EQ(review->x, l.review_x);
  EXPECT_DOUBLE_EQ(review->y, button->y);
  EXPECT_DOUBLE_EQ(l.play_again_x + l.review_x, s().display.w);  // the row centred
  EXPECT_GE(l.play_again_x - PlayAgainButton::kWidth / 2, l.left);
  EXPECT_LE(l.review_x + PlayAgainButton::kWidth / 2, l.right);
  EXPECT_GE(l.review_x - l.play_again_x, PlayAgainButton::kWidth);  // apart
  const eng::DrawnText* scores = text("You 30 - 10 Computer");
  ASSERT_NE(scores, nullptr);
  EXPECT_GE(scores->yscale * 40, 32);
  EXPECT_GE(message->top, l.top);
  EXPECT_LE(message->bottom, scores->top);
  EXPECT_LE(scores->bottom, button->bounds()->top);
  EXPECT_LE(button->bounds()->bottom, l.bottom);
  EXPECT_GE(l.top, s().display.board_top);
  EXPECT_LE(l.bottom, s().display.board_bottom);
}

TEST_F(EndGameScreen, TheBannerStaysUntilThePlayerActsAndTheVictoryKeepsOffItsTexts) {
  end_with(40, 12);
  const EndBannerLayout l = end_banner_layout(f.game, true);
  // The dump finds the banner by its touch area, the plate.
  f.frames(1);
  const auto plate = element("end message")->bounds();
  ASSERT_TRUE(plate.has_value());
  EXPECT_NEAR(plate->top, l.top, 1e-9);
  EXPECT_NEAR(plate->bottom, l.bottom, 1e-9);
  EXPECT_TRUE(element("end message")->takes_input);
  // A touch on the plate beside Play Again changes nothing.
  f.tap(l.left + 20, l.bottom - 20);
  EXPECT_EQ(count("play again button"), 1u);
  for (int n = 0; n < 40; ++n) {
    f.frames(30);
    ASSERT_TRUE(f.drawn(s().endgame.end_text)) << "frame " << 30 * n;
    ASSERT_TRUE(f.drawn("You 40 - 12 Computer"));
    ASSERT_TRUE(f.drawn("Play Again"));
    // The victory picture stands above the banner; the spiral's sparks and the medals are drawn behind it.
    if (const eng::Element* picture = element("victory picture")) {
      EXPECT_LE(picture->y + picture->yscale * picture->picture_height() / 2, l.top + 1e-9);
    }
    for (const char* kind : {"bronze medal", "silver medal", "gold medal"})
      if (const eng::Element* medal = element(kind)) {
        EXPECT_GT(medal->depth, element("end message")->depth);
      }
  }
  EXPECT_LT(depth::kEndMessage, depth::kVictory);  // the spiral's sparks behind the banner
}

TEST_F(EndGameScreen, EveryEndMessageStartsOnTheBoardBelowTheTopBar) {
  const Display& d = s().display;
  const eng::TextStyle style = EndMessage::text_style(f.game);
  for (MatchResult result : {MatchResult::victory, MatchResult::defeat})
    for (MarginBand band : {MarginBand::blowout, MarginBand::clear, MarginBand::close})
      for (const std::string& t : end_messages(result, band, false)) {
        s().endgame.end_text = t;
        const double half = 0.5 * f.engine.measure_text(t, style).height * style.yscale;
        EXPECT_GE(end_message_y(f.game) - half, d.board_top - 1e-9) << t;
      }
}

TEST_F(EndGameScreen, OnlyAVictoryStartsTheSpiralAndClearsThePopUps) {
  struct Case {
    double score, comp_score;
    std::size_t spirals;
  };
  for (const Case c : {Case{40, 30, 1}, Case{30, 40, 0}, Case{25, 25, 0}}) {
    SCOPED_TRACE(std::to_string(c.score) + "-" + std::to_string(c.comp_score));
    f.new_match();
    s().match.already_ended = 0;
    for (const char* side : {"score pop-up", "comp score pop-up"}) {
      PopupLook look;
      look.kind = side;
      f.engine.create<ScorePopup>(500, 500, f.game, look);
    }
    f.engine.take_sounds();
    end_with(c.score, c.comp_score);
    f.frames(1);
    EXPECT_EQ(count("score pop-up") + count("comp score pop-up"), 2 * (1 - c.spirals));
    EXPECT_EQ(count("victory spiral"), c.spirals);
    EXPECT_EQ(victor_sounds(), static_cast<int>(c.spirals));
    EXPECT_EQ(count("end message"), 1u);
    EXPECT_EQ(count("play again button"), 1u);
  }
}

TEST_F(EndGameScreen, TheClearEffectsFlagRemovesTheEndOnlyIfItRoseAfterwards) {
  end_with(40, 30);
  f.frames(1);
  // Undo: the flag rises and the spiral with its sparks goes at once.
  raise_clear_effects(f.game);
  remove_victory(f.game);
  f.frames(1);
  EXPECT_EQ(count("end message"), 0u);
  EXPECT_EQ(count("play again button"), 0u);
  EXPECT_EQ(count("victory spiral"), 0u);
  EXPECT_FALSE(f.engine.particle_system_exists(f.game.refs.victory));

  // The match ends again within that second: its end stays on screen.
  s().match.already_ended = 0;
  end_with(50, 30);
  f.frames(5);
  EXPECT_EQ(count("end message"), 1u);
  EXPECT_EQ(count("play again button"), 1u);
  EXPECT_EQ(count("victory picture"), 0u);  // undone before its two seconds
}

TEST_F(EndGameScreen, PlayAgainStartsANewMatch) {
  end_with(40, 30);
  f.frames(1);
  const eng::Element* button = element("play again button");
  ASSERT_NE(button, nullptr);
  f.tap(button->x, button->y);
  f.frames(1);
  EXPECT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(count("end message"), 0u);
  EXPECT_EQ(count("play again button"), 0u);
  EXPECT_EQ(count("victory spiral"), 0u);
  EXPECT_EQ(s().match.already_ended, 0);
  EXPECT_EQ(s().position.score, 0);
}

class VictoryOnATallDisplay : public EndGameScreen {
 protected:
  static FixtureOptions tall() {
    FixtureOptions o;
    o.display_h = 2160;  // layout height 2160, design height still 1920
    return o;
  }
  VictoryOnATallDisplay() : EndGameScreen(tall()) {}
};

TEST_F(VictoryOnATallDisplay, SpiralPictureAndSparksKeepTheirTimes) {
  const Display& d = s().display;
  ASSERT_NE(d.layout_height, d.h);
  end_with(40, 30);
  const eng::Element* spiral = element("victory spiral");
  ASSERT_NE(spiral, nullptr);
  f.frames(1);  // its first update: out to angle 1, radius 30 around the design centre
  EXPECT_NEAR(spiral->x, d.w / 2 + 30 * std::cos(1.0), 1e-9);
  EXPECT_NEAR(spiral->y, d.h / 2 + 30 * std::sin(1.0), 1e-9);
  EXPECT_GT(f.engine.particle_count(f.game.refs.victory), 0u);

  f.frames(118);  // 119 frames: the picture comes at 120
  EXPECT_EQ(count("victory picture"), 0u);
  f.frames(1);
  const eng::Element* picture = element("victory picture");
  ASSERT_NE(picture, nullptr);
  EXPECT_DOUBLE_EQ(picture->x, d.w / 2);
  // Above the end banner, on the board.
  const EndBannerLayout l = end_banner_layout(f.game, true);
  EXPECT_DOUBLE_EQ(picture->y, l.picture_y);
  EXPECT_GE(picture->y - l.picture_scale * picture->picture_height() / 2, d.board_top);
  EXPECT_LT(picture->xscale, 0.1);
  f.frames(20);
  EXPECT_NEAR(picture->xscale, l.picture_scale, 1e-9);

  f.frames(194 - 140);  // the spiral's 194th update
  EXPECT_EQ(count("victory spiral"), 1u);
  f.frames(1);  // its 195th: past radius 1000 it ends
  EXPECT_EQ(count("victory spiral"), 0u);
  const eng::SystemId sparks = f.game.refs.victory;

  // The picture: opaque for 6 seconds, then fading.
  f.frames(479 - 195);
  EXPECT_DOUBLE_EQ(picture->alpha, 1);
  f.frames(1);
  EXPECT_LT(picture->alpha, 1);

  // The sparks: cleared 360 frames after the spiral.
  f.frames(554 - 480);
  EXPECT_TRUE(f.engine.particle_system_exists(sparks));
  f.frames(1);
  EXPECT_FALSE(f.engine.particle_system_exists(sparks));

  // The picture is gone at 10 seconds.
  f.frames(719 - 555);
  EXPECT_EQ(count("victory picture"), 1u);
  f.frames(1);
  EXPECT_EQ(count("victory picture"), 0u);
}

// A display of half the pixels gets the picture drawn at half resolution: it is
// still placed by its size in picture units.
class VictoryOnASmallTallDisplay : public EndGameScreen {
 protected:
  static FixtureOptions small_tall() {
    FixtureOptions o;
    o.display_w = 540;
    o.display_h = 1080;  // layout height 2160, as above
    return o;
  }
  VictoryOnASmallTallDisplay() : EndGameScreen(small_tall()) {}
};

TEST_F(VictoryOnASmallTallDisplay, ThePictureEndsWithTheBoard) {
  const Display& d = s().display;
  end_with(40, 30);
  f.frames(120);
  const eng::Element* picture = element("victory picture");
  ASSERT_NE(picture, nullptr);
  const EndBannerLayout l = end_banner_layout(f.game, true);
  EXPECT_DOUBLE_EQ(picture->y, l.picture_y);
  EXPECT_LE(picture->y + l.picture_scale * picture->picture_height() / 2, l.top);
  EXPECT_GE(l.top, d.board_top);
}

TEST_F(EndGameScreen, TouchingTheVictoryPictureRemovesOnlyThePicture) {
  end_with(40, 30);
  f.frames(121);
  const eng::Element* picture = element("victory picture");
  ASSERT_NE(picture, nullptr);
  f.tap(picture->x, picture->y);
  EXPECT_EQ(count("victory picture"), 0u);
  EXPECT_EQ(count("victory spiral"), 1u);
  EXPECT_GT(f.engine.particle_count(f.game.refs.victory), 0u);
}

TEST_F(EndGameScreen, TheDirectionMedalFlies50FramesAfterTheMoveAndThePlayMedal100Later) {
  s().player.playscore = 25;
  s().check.scoring_lines = 2;
  award_move_medals(f.game);

  f.frames(49);
  EXPECT_EQ(count("bronze medal"), 0u);
  f.frames(1);
  ASSERT_EQ(count("bronze medal"), 1u);
  EXPECT_EQ(count("direction medal caption"), 1u);
  EXPECT_EQ(count("play medal caption"), 0u);
  const eng::Element* medal = element("bronze medal");
  EXPECT_EQ(medal->frame, 0);
  EXPECT_DOUBLE_EQ(medal->xscale, 0.8);
  EXPECT_DOUBLE_EQ(medal->xstart, -100);
  EXPECT_DOUBLE_EQ(medal->ystart, s().display.visible_height - 100);
  // Thrown up and to the right.
  const eng::DrawnText* bottom = text("Score!");
  const eng::DrawnText* middle = text("Way");
  const eng::DrawnText* top = text("2");
  ASSERT_TRUE(bottom && middle && top);
  const double line = s().display.medal_message_step * s().display.layout_height;
  EXPECT_NEAR(bottom->y - middle->y, line, 1e-9);
  EXPECT_NEAR(middle->y - top->y, line, 1e-9);
  EXPECT_EQ(bottom->colour, eng::kBlack);
  EXPECT_GT(medal->x, -100);
  EXPECT_LT(medal->y, s().display.visible_height - 100);

  f.frames(99);
  EXPECT_EQ(count("bronze medal"), 1u);
  f.frames(1);
  EXPECT_EQ(count("bronze medal"), 2u);
  EXPECT_EQ(count("play medal caption"), 1u);
  EXPECT_TRUE(f.drawn("25") && f.drawn("Point") && f.drawn("Play!"));

  // Both fall away past the bottom of the screen about 490 frames after they appeared.
  f.frames(520);
  EXPECT_EQ(count("bronze medal"), 0u);
  EXPECT_EQ(count("direction medal caption"), 0u);
  EXPECT_EQ(count("play medal caption"), 0u);
}

TEST_F(EndGameScreen, WhileAPanelIsUpTheMedalStaysAtItsStart) {
  s().screen.panel_up = 1;
  end_with(30, 10);  // all three hold medals, 250 frames later
  f.frames(250 + 300);
  const auto medals = elements("gold medal");
  ASSERT_EQ(medals.size(), 1u);
  EXPECT_DOUBLE_EQ(medals[0]->x, -780);  // the third of its kind, two places behind the first
  EXPECT_DOUBLE_EQ(medals[0]->y, s().display.visible_height - 100);
  EXPECT_DOUBLE_EQ(medals[0]->xscale, 0.4);
  EXPECT_EQ(medals[0]->frame, 2);
  EXPECT_EQ(count("silver medal"), 1u);
  EXPECT_EQ(count("hold medal caption"), 3u);
  const eng::DrawnText* caption = text("to 10");  // the last hold award's caption for all three
  ASSERT_NE(caption, nullptr);
  // Each beside its own medal, fanned out.
  std::vector<double> xs;
  for (const eng::DrawnText& t : f.engine.texts())
    if (t.text == "to 10" && t.colour == eng::kBlack) xs.push_back(t.x);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<double>{-610, -270, 70}));  // beside each medal
  // Each caption draws its line once in black, over its light outline.
  const auto& drawn = f.engine.texts();
  EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                          [](const eng::DrawnText& t) { return t.text == "to 10" && t.colour == eng::kBlack; }),
            3);
}

// Ends a match holding the computer to 10 and follows the three hold medals'
// flight: they fly apart, below the board and behind every text.
void expect_medals_fanned_below_the_board(GameFixture& f) {
  f.new_match();
  f.state.position.score = 30;
  f.state.position.comp_score = 10;
  end_match(f.game);
  f.frames(250);
  ASSERT_EQ(f.engine.count_kind("hold medal caption"), 3u);
  const Display& d = f.state.display;
  const auto first = [&f](const char* kind) -> eng::Element* {
    for (eng::Element* e : f.engine.elements())
      if (e->kind == kind) return e;
    return nullptr;
  };
  int seen = 0;
  for (; seen < 600 && f.engine.count_kind("bronze medal") == 1 && f.engine.count_kind("gold medal") == 1; ++seen) {
    const eng::Element* b = first("bronze medal");
    const eng::Element* sv = first("silver medal");
    const eng::Element* g = first("gold medal");
    ASSERT_TRUE(b && sv && g);
    EXPECT_NEAR(b->x - sv->x, 340, 1e-6);
    EXPECT_NEAR(sv->x - g->x, 340, 1e-6);
    EXPECT_NEAR(b->y, g->y, 1e-6);
    // Never over the board, and behind the texts and the tile in hand.
    EXPECT_GE(b->y - b->yscale * b->picture_height() / 2, d.board_bottom);
    for (const eng::DrawnText& t : f.engine.texts())
      if (t.text == "Hold") {
        EXPECT_GE(t.top, d.board_bottom - 1e-9);
      }
    EXPECT_GT(b->depth, depth::kPanelText);
    EXPECT_GT(b->depth, depth::kTileInHand);
    f.frames(1);
  }
  // Seen crossing for a while: not thrown off the screen at once.
  EXPECT_GT(seen, 200);
}

TEST(MedalFlight, MedalsOfOneKindFlyApartBelowTheBoardBehindEveryText) {
  for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}, std::pair{540, 960}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    FixtureOptions o;
    o.display_w = w;
    o.display_h = h;
    GameFixture f(o);
    expect_medals_fanned_below_the_board(f);
  }
}

}  // namespace
