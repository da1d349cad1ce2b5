// The score panel with its count-up, and both sides' word lists under the board.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "scoring/move_record.h"
#include "scoring/ui/score_panel.h"
#include "scoring/ui/word_list.h"
#include "sound/load_sounds.h"
#include "game/game_fixture.h"
#include "screen/decorations.h"

namespace {

constexpr double kReadable = 32.0 / 40;  // the scale of a 32 em in the labels' font on a phone

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.state.settings.chosen_level = 7;
    f.new_match();
    f.state.player.reset();
    f.state.computer.reset();
  }

  std::optional<eng::DrawnText> text(const std::string& s) const {
    for (const eng::DrawnText& t : f.engine.texts())
      if (t.text == s) return t;
    return std::nullopt;
  }

  GameFixture f;
};

TEST_F(PanelTest, PanelShowsScoresTilesAndSkillLevelWhereAndHowTheyBelong) {
  create_score_panel(f.game);
  f.state.position.comp_score = 12;
  f.frames(1);
  const Display& d = f.state.display;
  // The labels at a readable em of 32 (the layout's 0.35 is far below it), in
  // one row ending inside the band: each under its number, the tiles-left and
  // skill lines beside them.
  const double label = 32.0 / 40, number = d.text_scale * d.score_number_scale;
  const auto row_text = text("Your Score");
  ASSERT_TRUE(row_text);
  const double row = row_text->y;
  EXPECT_LE(row, 0.75 * d.board_top);
  EXPECT_LE(row_text->bottom, d.board_top);
  struct Want {
    std::string text;
    double x, y;
    eng::Colour colour;
    eng::Font font;
    double scale;
  };
  const std::vector<Want> wants{
      {"Your Score", 0.1 * d.w, row, eng::kWhite, eng::Font::Cartoon40, label},
      {"Computer's", 0.9 * d.w, row, eng::kWhite, eng::Font::Cartoon40, label},
      {"Tiles Left 20", 0.27 * d.w, row, eng::kYellow, eng::Font::Cartoon40, label},
      {"Skill Level: 7", 0.73 * d.w, row, eng::kYellow, eng::Font::Cartoon40, label},
      // The numbers hang 24 units under the screen's top (the layout's 0.01 h is 19).
      {"0", d.left_center, 24, eng::kWhite, eng::Font::Cartoon100, number},
      {"12", d.right_center, 24, eng::kWhite, eng::Font::Cartoon100, number},
  };
  for (const Want& w : wants) {
    const auto t = text(w.text);
    ASSERT_TRUE(t) << w.text;
    EXPECT_DOUBLE_EQ(t->x, w.x) << w.text;
    EXPECT_DOUBLE_EQ(t->y, w.y) << w.text;
    EXPECT_EQ(t->colour, w.colour) << w.text;
    EXPECT_EQ(t->font, w.font) << w.text;
    EXPECT_DOUBLE_EQ(t->xscale, w.scale) << w.text;
    EXPECT_EQ(t->halign, eng::HAlign::Center) << w.text;
    EXPECT_EQ(t->valign, eng::VAlign::Top) << w.text;
  }

  // The skill line is composed once; the tiles-left line follows tl.
  f.state.settings.chosen_level = 2;
  const std::vector<std::pair<int, std::string>> tiles{
      {2, "Tiles Left 2"}, {1, "Last Tile!"}, {0, "Tiles Left 0"}};
  for (const auto& [tl, shown] : tiles) {
    f.state.position.tiles_left = tl;
    f.frames(1);
    EXPECT_TRUE(f.drawn(shown)) << tl;
    EXPECT_TRUE(f.drawn("Skill Level: 7"));
  }
}

TEST_F(PanelTest, ScoreCountsUpOnePointEveryFourFramesFromTheSixtiethFrame) {
  create_score_panel(f.game);
  const long made = f.engine.frame();
  f.state.position.score = 3;  // a move worth 3 points, right after the screen opened
  auto printscore_at = [&](long frame) {
    f.frames(static_cast<int>(frame - f.engine.frame()));
    return f.state.screen.shown_score;
  };
  EXPECT_EQ(printscore_at(made + 59), 0);
  EXPECT_EQ(printscore_at(made + 60), 1);
  EXPECT_EQ(printscore_at(made + 63), 1);
  EXPECT_EQ(printscore_at(made + 64), 2);
  EXPECT_EQ(printscore_at(made + 68), 3);
  EXPECT_EQ(printscore_at(made + 100), 3);  // caught up: no further ticks change it
  EXPECT_TRUE(f.drawn("3"));
}

TEST_F(PanelTest, CountingTriggerPlaysTomOnlyWhenTheScoreIsAhead) {
  struct Case {
    double score, shown_score, setting;  // the sound setting
    bool plays;
    double volume;
  };
  const std::vector<Case> cases{
      {4, 3, 1, true, 0.8}, {4, 4, 1, false, 0}, {4, 3.5, 1, false, 0}, {9, 0, 0, true, 0}};
  for (const Case& c : cases) {
    f.state.position.score = c.score;
    f.state.screen.shown_score = c.shown_score;
    f.state.settings.volume = c.setting;
    f.engine.take_sounds();
    create_counting_trigger(f.game);
    create_counting_trigger(f.game);  // replaces the first: one trigger at a time
    f.frames(1);
    EXPECT_EQ(f.engine.count_kind("counting trigger"), 1u);
    std::vector<double> toms;
    for (const auto& s : f.engine.take_sounds())
      if (s.name == "tom") toms.push_back(s.volume);
    ASSERT_EQ(toms.size(), c.plays ? 2u : 0u) << c.score << " over " << c.shown_score;
    for (double v : toms) EXPECT_DOUBLE_EQ(v, c.volume);
  }
}

TEST_F(PanelTest, TheCountingSoundLastsAsLongAsTheCountRuns) {
  // The sound is a run of ticks as long as the panel takes it to last.
  const std::vector<std::string>& names = game_sound_names();
  const auto at = std::find(names.begin(), names.end(), "tom");
  ASSERT_NE(at, names.end());
  const eng::SoundClip tom = make_game_sound(static_cast<std::size_t>(at - names.begin()));
  EXPECT_GE(static_cast<double>(tom.samples.size()) / tom.sample_rate, ScorePanel::kCountingSoundFrames / 60.0);

  // A 30-point move counts for 120 frames: the sound starts with it, starts
  // again when it has run out, and not once the count has caught up.
  create_score_panel(f.game);
  f.frames(ScorePanel::kFirstTick);
  f.state.position.score = 30;
  f.engine.take_sounds();
  create_counting_trigger(f.game);
  std::vector<long> starts;
  long caught_up = -1;
  for (int i = 0; i < 200; ++i) {
    f.frames(1);
    for (const auto& snd : f.engine.take_sounds())
      if (snd.name == "tom") starts.push_back(snd.frame);
    if (caught_up < 0 && f.state.screen.shown_score == 30) caught_up = f.engine.frame();
  }
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_GE(starts[1] - starts[0], ScorePanel::kCountingSoundFrames);
  EXPECT_LT(starts[1] - starts[0], ScorePanel::kCountingSoundFrames + ScorePanel::kTickEvery);
  EXPECT_LT(starts[1], caught_up);
}

// A record of n three-letter words worth `points`.
void fill(MoveRecord& m, int n, double points) {
  m.reset();
  for (int i = 0; i < n; ++i) m.record(i % 2 ? "TOPS" : "CAT", i % 2 ? 4 : 3, 60, 60, 300, 60);
  m.playscore = points;
}

TEST_F(PanelTest, WordListsShowPointsWordsAndHeadingsAtTheirScales) {
  const Display& d = f.state.display;
  struct Side {
    MoveRecord* record;
    double x, words_y;
    const char* heading;
    double divide_7, divide_8;
  };
  const std::vector<Side> sides{
      {&f.state.player, 0.15 * d.w, d.board_bottom + 60, "----Your Words----", 1.3, 1.3},
      {&f.state.computer, 0.85 * d.w, d.board_bottom + 50, "--Computer's Words--", 1.3, 1.4},
  };
  struct Case {
    int words;
    double points;
    const char* points_text;  // "" for none
  };
  const std::vector<Case> cases{{0, 0, ""},  {1, 1, "for 1 point!"},  {1, 3, "for 3 points!"},
                                {6, 36, "for 36 points!"}, {7, 27, "for 27 points!"}, {8, 2, "for 2 points!"},
                                {9, 81, "for 81 points!"}, {15, 90, "for 90 points!"}, {16, 99, "for 99 points!"}};
  const double base = d.text_scale * d.word_list_scale;
  for (const Side& side : sides) {
    for (const Case& c : cases) {
      f.state.player.reset();
      f.state.computer.reset();
      fill(*side.record, c.words, c.points);
      replace_word_lists(f.game);
      f.frames(1);
      const std::string label = std::string(side.heading) + " with " + std::to_string(c.words) + " words";

      const auto heading = text(side.heading);
      ASSERT_TRUE(heading) << label;
      // On its list's centre, moved in only as far as keeps it 24 units inside the screen.
      EXPECT_NEAR(heading->x, side.x, 15);
      EXPECT_TRUE(heading->x == side.x || std::fabs(heading->left - 24) < 1e-6 || std::fabs(heading->right - (d.w - 24)) < 1e-6);
      EXPECT_GE(heading->left, 24 - 1e-6);
      EXPECT_LE(heading->right, d.w - 24 + 1e-6);
      EXPECT_DOUBLE_EQ(heading->y, d.board_bottom + 10);
      EXPECT_DOUBLE_EQ(heading->xscale, kReadable);  // the layout's 0.5 x text_scale is below a readable size
      EXPECT_EQ(heading->colour, eng::kBlack);

      const std::string pts = points_line(c.points);
      EXPECT_EQ(pts, c.points_text) << label;
      if (!pts.empty()) {
        const auto p = text(pts);
        ASSERT_TRUE(p) << label;
        EXPECT_DOUBLE_EQ(p->x, side.x);
        // Right under its words, or under the heading when no words are shown.
        const auto above = c.words >= 1 && c.words <= 15 ? text(words_line(*side.record)) : heading;
        ASSERT_TRUE(above) << label;
        EXPECT_NEAR(p->y, above->bottom + 8, 1e-6) << label;
        EXPECT_DOUBLE_EQ(p->xscale, std::max(d.text_scale * d.play_points_size, kReadable));
      }

      const std::string words = words_line(*side.record);
      if (c.words < 1 || c.words > 15) {
        EXPECT_EQ(words, "") << label;
        for (const eng::DrawnText& t : f.engine.texts())  // nothing in the words area (but the greeting of a new match)
          EXPECT_FALSE(t.x == side.x && t.y == side.words_y && t.text != kGreetingText) << label << ": " << t.text;
        continue;
      }
      const auto w = text(words);
      ASSERT_TRUE(w) << label;
      const double divisor = c.words <= 6 ? 1 : c.words == 7 ? side.divide_7 : c.words == 8 ? side.divide_8 : 1.5;
      // Centred on the list's x and wrapped inside its column, clear of the
      // tile in hand in the middle of the screen.
      EXPECT_DOUBLE_EQ(w->x, side.x) << label;
      EXPECT_DOUBLE_EQ(w->y, side.words_y);
      EXPECT_DOUBLE_EQ(w->xscale, std::max(base / divisor, kReadable)) << label;
      EXPECT_GE(w->left, side.x < d.w / 2 ? 0 : 0.7 * d.w) << label;
      EXPECT_LE(w->right, side.x < d.w / 2 ? 0.3 * d.w : d.w) << label;
    }
  }
}

TEST_F(PanelTest, ManyWordsWrapInsideTheirColumnAtTheirLineSpacing) {
  const Display& d = f.state.display;
  fill(f.state.player, 15, 90);
  replace_word_lists(f.game);
  f.frames(1);
  const double scale = kReadable;
  std::vector<eng::TextCmd> lines;
  std::string joined;
  for (const eng::TextCmd& t : f.engine.draw_list().texts)
    if (t.font == eng::Font::Cartoon40 && std::fabs(t.yscale - scale) < 1e-9 && t.y >= d.board_bottom + 59 &&
        t.text.rfind("for ", 0) != 0 && t.x < 0.5 * d.w) {
      lines.push_back(t);
      joined += (joined.empty() ? "" : " ") + t.text;
    }
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(joined, words_line(f.state.player));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].width, 0.3 * d.w - 48 + 1e-6) << lines[i].text;  // 24 units inside the edge
    EXPECT_NEAR(lines[i].x + lines[i].width / 2, 0.15 * d.w, 1e-6) << lines[i].text;
    // Evenly spaced, at most the layout's spacing (closer where many lines must fit on the screen).
    if (i > 0) {
      EXPECT_LE(lines[i].y - lines[i - 1].y, 0.04 * d.h * scale + 1e-6);
    }
    if (i > 1) {
      EXPECT_NEAR(lines[i].y - lines[i - 1].y, lines[1].y - lines[0].y, 1e-6);
    }
  }
}

}  // namespace
