// Each display profile's game screen is laid out for its screen: every text
// 24 units inside the edges, the tile in hand wholly on screen and clear of the
// board, no wide empty band left under it, and the points line under its words.
#include <gtest/gtest.h>

#include "board/ui/tile_body.h"
#include "scoring/ui/word_list.h"
#include "tile_play.h"

using namespace tile_play;

namespace {

struct Screen {
  int w, h;
};
constexpr Screen kScreens[] = {{540, 960}, {1080, 1920}, {1080, 2340}, {1536, 2048}};

TEST(ScreenLayout, TextsAndTheTileStayInsideEveryScreenWithNoWideEmptyBandUnderTheBoard) {
  for (const Screen& sc : kScreens) {
    FixtureOptions o;
    o.display_w = sc.w;
    o.display_h = sc.h;
    GameFixture f(o);
    f.state.settings.go_first = 1;
    f.new_match();
    f.frames(3);
    ASSERT_NE(hand(f), nullptr);
    const Display& d = f.state.display;
    const std::string name = std::to_string(sc.w) + "x" + std::to_string(sc.h);
    // A scoring move on both sides, so that the words and points lines show.
    f.state.player.scorewordcounter = 2;
    f.state.player.scoreword[1] = "CATS";
    f.state.player.scoreword[2] = "CAT";
    f.state.player.playscore = 12;
    f.state.computer.scorewordcounter = 1;
    f.state.computer.scoreword[1] = "STOPS";
    f.state.computer.playscore = 27;
    f.frames(1);
    for (const eng::DrawnText& t : f.engine.texts()) {
      if (t.alpha == 0) continue;
      EXPECT_GE(t.left, 24 - 1e-6) << name << " '" << t.text << "'";
      EXPECT_LE(t.right, d.w - 24 + 1e-6) << name << " '" << t.text << "'";
      EXPECT_GE(t.top, 24 - 1e-6) << name << " '" << t.text << "'";
      EXPECT_LE(t.bottom, d.visible_height - 24 + 1e-6) << name << " '" << t.text << "'";
    }
    // The points lines right under their words.
    for (const auto& [words, points] : {std::pair{"CATS CAT", "for 12 points!"}, {"STOPS", "for 27 points!"}}) {
      const eng::DrawnText *w = nullptr, *p = nullptr;
      for (const eng::DrawnText& t : f.engine.texts()) {
        if (t.text == words) w = &t;
        if (t.text == points) p = &t;
      }
      ASSERT_TRUE(w && p) << name << " " << words;
      EXPECT_GE(p->top, w->bottom) << name << " " << points;
      EXPECT_LE(p->top - w->bottom, 24) << name << " " << points;
    }
    // The tile in hand (face and lip 540 picture units tall): between the board and the bottom edge.
    const double half = 270 * tile_rest_scale(f.game);
    EXPECT_GE(home_y(f) - half, d.board_bottom) << name;
    EXPECT_LE(home_y(f) + half, d.visible_height - 24) << name;
    EXPECT_LE(d.visible_height - (home_y(f) + half), 360) << name;
  }
}

}  // namespace
