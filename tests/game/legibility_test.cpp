// Every text readable and every control in reach, on the phone and tablet
// shapes: walks through the screens on each display and, at each moment worth
// a look, reads the state dump's texts and touch areas. No text is below its
// least size, none runs off the screen, no two different texts overlap, and
// every control's touch area is a thumb high.
//
// The walks are a table: a screen or overlay is checked by adding a walk
// that brings it up and calls look() at the moments to check. Texts behind a
// panel, dialog or hint sheet are hidden by design and not compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/turn_flow.h"
#include "endgame/end_messages.h"
#include "endgame/ui/end_message.h"
#include "endgame/ui/review_screen.h"
#include "game_fixture.h"
#include "scoring/ui/word_list.h"
#include "screens/menu_controls.h"
#include "screen/overlay.h"
#include "game/top_bar.h"
#include "screen/depths.h"
#include "app/dump.h"
#include "tile_play.h"

namespace {

using nlohmann::json;

struct Profile {
  int w, h;
};

double em_of(const json& t) {
  const std::string font = t["font"];
  const double size = font == "Cartoon100" ? 100 : font == "Cartoon65" ? 65 : 40;
  return size * t["yscale"].get<double>();
}

struct Box {
  double left, top, right, bottom;
};
Box box_of(const json& j) { return {j["box"][0], j["box"][1], j["box"][2], j["box"][3]}; }
bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
std::string show(const Box& b) {
  std::ostringstream o;
  o << "[" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "]";
  return o.str();
}

class Walker {
 public:
  explicit Walker(const Profile& p, bool fresh_install = false) : f(options(p, fresh_install)) {}
  GameFixture f;

  // Taps the button (of the menu, an overlay or the top bar) with this label.
  void tap(const std::string& label) {
    for (eng::Element* e : f.engine.elements()) {
      const auto* menu = dynamic_cast<MenuButton*>(e);
      const auto* overlay = dynamic_cast<OverlayButton*>(e);
      const auto* top = dynamic_cast<TopBarButton*>(e);
      if ((menu && menu->label() == label) || (overlay && overlay->label() == label) || (top && top->label() == label)) {
        const double x = e->x, y = e->y;
        f.tap(x, y);
        return;
      }
    }
    ADD_FAILURE() << "no button " << label;
  }
  // Taps the first element of this kind in its middle (a panel closes so).
  void tap_kind(const std::string& kind) {
    for (eng::Element* e : f.engine.elements())
      if (e->kind == kind) {
        const double x = e->x, y = e->y;
        f.tap(x, y);
        return;
      }
    ADD_FAILURE() << "no " << kind;
  }

  // Checks the last drawn frame; `moment` names it in a failure.
  void look(const std::string& moment) {
    const json dump = dump_state(f.game);
    const json& v = dump["values"];
    const bool tablet = v["is_tablet"] == 1;
    const double least = tablet ? 24 : 32, width = 1080, height = v["hypoheight"];
    struct Seen {
      std::string text;
      Box box;
    };
    std::vector<Seen> seen;
    // A panel, dialog or hint sheet in front hides what lies behind it, by design.
    std::vector<std::pair<int, Box>> sheets;
    for (const json& e : dump["elements"])
      if (e.contains("takes_input") && e["depth"].get<int>() <= depth::kOverlay) sheets.push_back({e["depth"], box_of(e)});
    const auto behind_a_sheet = [&](int depth, const Box& b) {
      for (const auto& [d, sheet] : sheets)
        if (depth > d && overlap(b, sheet)) return true;
      return false;
    };
    for (const json& t : dump["texts"]) {
      if (t["alpha"].get<double>() <= 0) continue;  // drawn fully transparent: not seen
      const std::string text = t["text"];
      const Box b = box_of(t);
      if (behind_a_sheet(t["depth"], b)) continue;
      EXPECT_GE(em_of(t), least - 1e-9) << moment << ": \"" << text << "\"";
      // A medal's caption flies in from beyond the left edge and across the
      // screen by design; only its size is checked.
      if (t["depth"] == depth::kMedalText) continue;
      EXPECT_TRUE(b.left >= -0.5 && b.top >= -0.5 && b.right <= width + 0.5 && b.bottom <= height + 0.5)
          << moment << ": \"" << text << "\" off the screen at " << show(b);
      for (const Seen& s : seen)
        EXPECT_FALSE(s.text != text && overlap(s.box, b))
            << moment << ": \"" << s.text << "\" " << show(s.box) << " overlaps \"" << text << "\" " << show(b);
      seen.push_back({text, b});
    }
    for (const json& e : dump["elements"]) {
      // The board's cells are as large as the board size makes them.
      if (!e.contains("takes_input") || e["kind"] == "cell") continue;
      const Box b = box_of(e);
      EXPECT_GE(b.bottom - b.top, 96 - 1e-9) << moment << ": the " << e["kind"] << "'s touch area " << show(b);
      // No text lies under (or over) the tile in hand or the victory picture.
      if (e["kind"] != "tile body" && e["kind"] != "victory picture") continue;
      if (behind_a_sheet(e["depth"], b)) continue;
      for (const Seen& t : seen) {
        EXPECT_FALSE(overlap(t.box, b)) << moment << ": \"" << t.text << "\" " << show(t.box) << " and the "
                                        << e["kind"] << " " << show(b);
      }
    }
    ++looks;
  }

  void frames(int n) { f.frames(n); }
  int looks = 0;

 private:
  static FixtureOptions options(const Profile& p, bool fresh_install) {
    FixtureOptions o;
    o.display_w = p.w;
    o.display_h = p.h;
    o.ns = 5;
    o.tips_seen = !fresh_install;
    return o;
  }
};

// Ends the match at once with these scores, as the last turn would (which
// leaves no tile in hand).
void end_with(Walker& w, double score, double comp_score) {
  remove_tile_in_hand(w.f.game);
  w.f.state.position.score = w.f.state.screen.shown_score = score;
  w.f.state.position.comp_score = comp_score;
  end_match(w.f.game);
}

struct Walk {
  const char* name;
  std::function<void(Walker&)> run;
  bool fresh_install = false;  // the first-play hints show
};

const std::vector<Walk> kWalks = {
    {"the menu",
     [](Walker& w) {
       w.frames(2);
       w.look("the menu");
     }},
    {"the records panels and the rules over the menu",
     [](Walker& w) {
       w.frames(2);
       for (const char* panel : {"High Scores", "Achievements", "Rules"}) {
         w.tap(panel);
         w.frames(2);
         w.look(std::string("the menu's ") + panel);
         w.tap_kind(panel == std::string("High Scores")    ? "high-score panel"
                    : panel == std::string("Achievements") ? "achievements panel"
                                                           : "rules panel");
         w.frames(2);
       }
     }},
    {"the rules and the leave dialog over a match",
     [](Walker& w) {
       w.f.new_match();
       w.frames(5);
       w.tap("Rules");
       w.frames(2);
       w.look("the game's rules");
       w.tap_kind("rules panel");
       w.frames(2);
       w.tap("Menu");
       w.frames(2);
       w.look("the leave dialog");
     }},
    {"the saved game's notices and undo",
     [](Walker& w) {
       w.frames(2);
       w.tap("Load Game");  // nothing saved yet
       w.frames(2);
       w.look("the no-saved-game notice");
       w.f.new_match();
       w.frames(5);
       w.tap("Save");
       w.frames(2);
       w.look("the saved notice");
       w.frames(300);
       end_with(w, 30, 20);
       w.frames(2);
       w.tap("Save");  // the match has ended: nothing to save
       w.frames(2);
       w.look("the nothing-to-save notice");
       w.tap("Undo");
       w.frames(30);
       w.look("the match reopened by undo");
     }},
    {"the first-play hints",
     [](Walker& w) {
       w.f.new_match();
       w.frames(5);
       w.look("the flip hint");
       w.f.tap(tile_play::home_x(w.f) - 60, tile_play::home_y(w.f));  // a flip
       w.frames(20);
       w.look("the play hint");
       const auto [c, r] = tile_play::first_empty(w.f);
       ASSERT_TRUE(tile_play::tap_cell_when_open(w.f, c, r));
       ASSERT_TRUE(tile_play::wait_until(w.f, [&] { return w.f.engine.count_kind("score hint") == 1; }));
       w.frames(2);
       w.look("the score hint");
     },
     true},
    {"a match played to its end",
     [](Walker& w) {
       w.f.new_match();
       w.frames(5);
       w.look("the first tile");
       for (int turn = 1; turn <= 30 && w.f.state.match.already_ended == 0; ++turn) {
         const auto [c, r] = tile_play::first_empty(w.f);
         if (c < 0 || !tile_play::tap_cell_when_open(w.f, c, r)) break;
         w.frames(40);  // the move's celebrations and pop-ups under way
         w.look("turn " + std::to_string(turn));
       }
       ASSERT_EQ(w.f.state.match.already_ended, 1);
       for (int n : {1, 150, 400}) {
         w.frames(n);
         w.look("the end, " + std::to_string(n) + " frames on");
       }
     }},
    {"the review of a match",
     [](Walker& w) {
       w.f.state.settings.score_2_letter_words = 1;
       w.f.new_match();
       w.frames(5);
       for (int turn = 1; turn <= 30 && w.f.state.match.already_ended == 0; ++turn) {
         const auto [c, r] = tile_play::first_empty(w.f);
         if (c < 0 || !tile_play::tap_cell_when_open(w.f, c, r)) break;
         w.frames(40);
       }
       ASSERT_EQ(w.f.state.match.already_ended, 1);
       w.frames(60);
       w.tap_kind("review button");
       w.look("the review's summary");
       for (int page = 1; page <= 3; ++page) {
         w.tap("Next");
         w.look("the review's page " + std::to_string(page));
       }
     }},
    {"a victory with its picture",
     [](Walker& w) {
       w.f.new_match();
       end_with(w, 40, 12);
       for (int n : {1, 150, 250, 400}) {  // the picture from 120 frames, the medals from 250
         w.frames(n);
         w.look("a victory, " + std::to_string(n) + " frames on");
       }
     }},
    {"every end message",
     [](Walker& w) {
       w.f.new_match();
       end_with(w, 10, 40);
       const bool tablet = w.f.state.display.is_tablet == 1;
       for (MatchResult result : {MatchResult::victory, MatchResult::defeat})
         for (MarginBand band : {MarginBand::blowout, MarginBand::clear, MarginBand::close})
           for (const std::string& t : end_messages(result, band, tablet)) {
             w.f.state.endgame.end_text = t;
             for (eng::Element* e : w.f.engine.elements())
               if (e->kind == "end message") e->y = end_message_y(w.f.game, result == MatchResult::victory);
             w.frames(1);
             w.look("the end message \"" + t + "\"");
           }
     }},
    {"the word lists at their fullest",
     [](Walker& w) {
       w.f.new_match();
       w.frames(1);
       for (int n : {6, 9, WordList::kMostWords}) {
         for (MoveRecord* m : {&w.f.state.player, &w.f.state.computer}) {
           m->reset();
           for (int i = 0; i < n; ++i) m->record("STOPS", 5, 60, 60, 300, 60);
           m->playscore = 27.0 * n;
         }
         w.f.state.position.deck.turn_number = 2;  // past the greeting
         w.frames(1);
         w.look(std::to_string(n) + " five-letter words a side");
       }
     }},
};

class Legibility : public ::testing::TestWithParam<Profile> {};

TEST_P(Legibility, EveryWalkShowsReadableTextsApartAndThumbSizedControls) {
  for (const Walk& walk : kWalks) {
    SCOPED_TRACE(walk.name);
    Walker w(GetParam(), walk.fresh_install);
    walk.run(w);
    EXPECT_GT(w.looks, 0);
  }
}

// The label a control draws centred on its own position.
const eng::DrawnText& label_of(const GameFixture& f, const eng::Element& control, const std::string& text) {
  for (const eng::DrawnText& t : f.engine.texts())
    if (t.text == text && t.x == control.x && t.y == control.y) return t;
  ADD_FAILURE() << "no label " << text;
  static const eng::DrawnText none;
  return none;
}

void expect_covers(const eng::Element::Box& area, const eng::DrawnText& label) {
  EXPECT_LE(area.left, label.left) << label.text;
  EXPECT_GE(area.right, label.right) << label.text;
  EXPECT_LE(area.top, label.top) << label.text;
  EXPECT_GE(area.bottom, label.bottom) << label.text;
}

TEST_P(Legibility, ControlsCoverTheirLabelsAndTheNumberRowsLeaveNoGaps) {
  Walker w(GetParam());
  GameFixture& f = w.f;
  f.frames(2);
  // The menu's number rows: each number's area reaches half way to its neighbours.
  std::map<long long, std::vector<MenuNumber*>> rows;
  for (MenuNumber* n : f.engine.all<MenuNumber>()) rows[std::llround(n->y)].push_back(n);
  ASSERT_EQ(rows.size(), 4u);
  for (auto& [y, row] : rows) {
    std::sort(row.begin(), row.end(), [](const MenuNumber* a, const MenuNumber* b) { return a->x < b->x; });
    for (std::size_t i = 0; i < row.size(); ++i) {
      const eng::Element::Box area = *row[i]->bounds();
      expect_covers(area, label_of(f, *row[i], row[i]->label()));
      if (i > 0) {
        EXPECT_NEAR(row[i - 1]->bounds()->right, area.left, 1e-9) << row[i]->label();
      }
    }
  }
  for (MenuButton* b : f.engine.all<MenuButton>()) expect_covers(*b->bounds(), label_of(f, *b, b->label()));

  // The game screen's top bar, and Play Again at the end.
  f.new_match();
  f.frames(1);
  for (TopBarButton* b : f.engine.all<TopBarButton>()) expect_covers(*b->bounds(), label_of(f, *b, b->label()));
  end_with(w, 30, 20);
  f.frames(1);
  const PlayAgainButton* again = f.engine.first<PlayAgainButton>();
  ASSERT_NE(again, nullptr);
  const eng::Element::Box area = *again->bounds();
  EXPECT_GE(area.right - area.left, 300);
  EXPECT_GE(area.bottom - area.top, 110);
  expect_covers(area, label_of(f, *again, PlayAgainButton::kLabel));
  // On the end banner, under its texts, with Review of the same size beside it.
  const EndBannerLayout banner = end_banner_layout(f.game, true);
  EXPECT_GE(area.top, banner.scores_y);
  EXPECT_LE(area.bottom, banner.bottom);
  const ReviewButton* review = f.engine.first<ReviewButton>();
  ASSERT_NE(review, nullptr);
  const eng::Element::Box review_area = *review->bounds();
  EXPECT_DOUBLE_EQ(review_area.right - review_area.left, area.right - area.left);
  EXPECT_DOUBLE_EQ(review_area.bottom - review_area.top, area.bottom - area.top);
  EXPECT_GE(review_area.left, area.right);
  EXPECT_LE(review_area.right, banner.right);
  expect_covers(review_area, label_of(f, *review, ReviewButton::kLabel));
}

INSTANTIATE_TEST_SUITE_P(Displays, Legibility,
                         // The phone shapes, a squatter phone (the mid profile) and a tablet.
                         ::testing::Values(Profile{1080, 1920}, Profile{1080, 2340}, Profile{720, 1280},
                                           Profile{1080, 1620}, Profile{1536, 2048}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
