#include "game/top_bar.h"

#include "game/undo_button.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/legible.h"
#include "store/ui/save_game.h"

namespace {

// The band behind the top bar and the score panel: deep and warm, so that the
// white and yellow texts on it read clearly, with a soft shadow below.
class TopBarBand : public eng::Element {
 public:
  explicit TopBarBand(Game& g) : g_(g) {
    kind = "top bar";
    depth = depth::kTopBar + 20;
  }
  void draw() override {
    const Display& d = g_.state.display;
    const double bottom = d.board_top;
    engine().draw_rectangle(0, 0, d.w, bottom, eng::bgr(122, 54, 48));
    engine().draw_rectangle(0, 0, d.w, 0.45 * bottom, eng::bgr(140, 66, 56));
    for (int i = 0; i < 6; ++i)  // the shadow fades out below the band
      engine().draw_rectangle(0, bottom + 2 * i, d.w, bottom + 2 * i + 2, eng::bgr(70, 40, 25), 0.18 - 0.03 * i);
  }

 private:
  Game& g_;
};

class Logo : public eng::Element {
 public:
  explicit Logo(Game& g) : g_(g) { kind = "logo"; }
  void on_create() override {
    picture = engine().picture("logo");
    depth = depth::kTopBar;
    // Fits between the two score labels and inside the band.
    xscale = yscale = 0.5 * g_.state.display.text_scale / 0.7;
  }

 private:
  Game& g_;
};

}  // namespace

TopBarButton::TopBarButton(Game& g, std::string label) : g_(g), label_(std::move(label)) {
  kind = "button";
  takes_input = true;
}

void TopBarButton::on_create() {
  picture = engine().picture("button");
  depth = depth::kTopBar;
  xscale = yscale = 0.3 * g_.state.display.top_button_scale;
  alpha = 0;  // only the label shows
  // The press area: the whole step between neighbouring buttons, and a thumb's height.
  const double half_w = kStep * g_.state.display.w / 2, half_h = kThumb / 2;
  hit_box = Box{-half_w / xscale, -half_h / yscale, half_w / xscale, half_h / yscale};
}

void TopBarButton::on_release() {
  if (touch_.released() && action) action(g_);
}

void TopBarButton::draw() {
  const Display& d = g_.state.display;
  eng::TextStyle style;
  style.font = eng::Font::Cartoon65;
  style.colour = eng::kWhite;
  style.halign = eng::HAlign::Center;
  style.valign = eng::VAlign::Middle;
  style.xscale = d.top_label_xscale * d.text_scale;
  style.yscale = d.top_label_yscale * d.text_scale;
  engine().draw_text(x, y, label_, style);
}

void create_top_bar(Game& g) {
  const Display& d = g.state.display;
  g.engine.create<TopBarBand>(0, 0, g);
  g.engine.create<Logo>(0.5 * d.w, 0.75 * d.board_top, g);
  // A little lower than a quarter of the band, so that the labels keep 24 units under the screen's top.
  const double y = 0.28 * d.board_top + 9;
  g.engine.create<TopBarButton>(0.275 * d.w, y, g, "Menu");
  g.engine.create<TopBarButton>(0.425 * d.w, y, g, "Rules");
  g.engine.create<TopBarButton>(0.575 * d.w, y, g, "Undo").action = press_undo;
  g.engine.create<TopBarButton>(0.725 * d.w, y, g, "Save").action = press_save;
}

TopBarButton* top_bar_button(Game& g, const std::string& label) {
  for (TopBarButton* b : g.engine.all<TopBarButton>())
    if (b->label() == label) return b;
  return nullptr;
}
