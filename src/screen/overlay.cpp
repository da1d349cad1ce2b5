#include "screen/overlay.h"

#include <algorithm>

#include "engine/engine.h"
#include "screen/game.h"
#include "screen/notice.h"

Overlay::Overlay(Game& g) : g_(g) {
  takes_input = true;
  depth = overlay_depth::kPanel;
}

void Overlay::on_create() { g_.state.screen.panel_up = 1; }

void Overlay::remove_parts() {
  for (long id : parts_)
    if (eng::Element* part = engine().find(id)) part->destroy();
  parts_.clear();
}

void Overlay::close() {
  remove_parts();
  destroy();
  // Another panel or dialog still up keeps the lock (the rules opened over the leave dialog, say).
  bool other = false;
  for (const Overlay* o : engine().all<Overlay>()) other = other || (o != this && o->alive());
  // "Save Successful" under it holds the board still too.
  for (const Notice* n : engine().all<Notice>()) other = other || (n->alive() && n->look().holds_rulesup);
  g_.state.screen.panel_up = other ? 1 : 0;
}

bool Overlay::owns(const eng::Element& e) const {
  return std::find(parts_.begin(), parts_.end(), e.id()) != parts_.end();
}

eng::Element* topmost_overlay(const Game& g) {
  // In front: the smaller depth, and at equal depth the later one (drawn later).
  eng::Element* top = nullptr;
  for (eng::Element* e : g.engine.elements()) {
    const bool overlay = dynamic_cast<Overlay*>(e) != nullptr || dynamic_cast<Notice*>(e) != nullptr;
    if (!overlay || !e->alive() || !e->takes_input) continue;
    if (top == nullptr || e->depth <= top->depth) top = e;
  }
  return top;
}

void remove_overlays(Game& g) {
  for (Overlay* o : g.engine.all<Overlay>()) o->close();
}

bool overlay_covers(const Game& g, double x, double y) {
  for (const Overlay* o : g.engine.all<Overlay>())
    if (o->alive() && o->contains_point(x, y)) return true;
  return false;
}

void draw_dim(Game& g) {
  constexpr eng::Colour kShade = eng::bgr(30, 24, 20);
  constexpr double kAlpha = 0.5;
  const double over = 40;  // past the edges, for a view drawn with bars beside it
  g.engine.draw_rectangle(-over, -over, g.engine.view_width() + over, g.engine.view_height() + over, kShade, kAlpha);
}

void draw_panel_sheet(Game& g, double x, double y, double width, double height) {
  const eng::PictureId panel = g.engine.picture("panel");
  const eng::PictureDef* def = g.engine.picture_def(panel);
  if (!def || def->frames.empty()) {
    g.engine.draw_rectangle(x - width / 2, y - height / 2, x + width / 2, y + height / 2, eng::bgr(253, 244, 226));
    return;
  }
  // The sheet leaves a margin of 26 units round it for its shadow.
  const double sheet_w = def->frame_width() - 52.0, sheet_h = def->frame_height() - 52.0;
  g.engine.draw_picture(panel, 0, x, y, width / sheet_w, height / sheet_h);
}

double overlay_scale(const Game& g) { return g.state.display.is_tablet == 1 ? 0.75 : 1; }

eng::TextStyle overlay_text(const Game& g, double phone_em, eng::Colour colour) {
  const double em = overlay_scale(g) * phone_em;
  return eng::centred_style(eng::Font::Cartoon65, colour, em / eng::font_size(eng::Font::Cartoon65));
}

OverlayButton::OverlayButton(Game& g, std::string label, eng::TextStyle style, bool on_picture, When when,
                             std::function<void()> action)
    : g_(g), label_(std::move(label)), style_(style), on_picture_(on_picture), when_(when), action_(std::move(action)) {
  kind = "overlay button";
  takes_input = true;
  depth = overlay_depth::kPanel - 6;
}

void OverlayButton::on_create() {
  const eng::TextSize t = engine().measure_text(label_, style_);
  const double label_w = t.width * style_.xscale, label_h = t.height * style_.yscale;
  constexpr double kMinHeight = 100;  // a thumb's width, with room to spare
  if (on_picture_) picture = engine().picture("button_wide");
  if (picture != eng::kNoPicture) {
    // The label sits inside the face, with a margin at each end.
    xscale = yscale = std::max({(label_w + 90) / (picture_width() - 16), kMinHeight / picture_height(),
                                (label_h + 36) / picture_height()});
  } else {
    const double half_w = label_w / 2 + 24, half_h = std::max(kMinHeight, label_h + 20) / 2;
    hit_box = Box{-half_w, -half_h, half_w, half_h};
  }
}

void OverlayButton::set_width(double width) {
  if (picture != eng::kNoPicture && picture_width() > 0) xscale = width / picture_width();
}

void OverlayButton::draw() {
  if (picture != eng::kNoPicture) eng::Element::draw();
  engine().draw_text(x, y, label_, style_);
}

void OverlayButton::on_press() {
  touch_.pressed();
  if (when_ == When::press && action_) action_();
}
void OverlayButton::on_release() {
  if (touch_.released() && when_ == When::release && action_) action_();
}
