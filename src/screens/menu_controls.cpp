/*
 * Draws the menu's controls and turns touches on them into setting changes or actions. Numbers and
 * check boxes keep no copy of their setting: they read it through a callback and write it through
 * apply_setting, so they follow changes made elsewhere. Numbers, buttons and toggles do nothing
 * while a panel is up; the check box has no such lock. The check box and the toggles also report
 * presses to a tracker and act only on a release it accepts.
 */
#include "screens/menu_controls.h"

#include <cmath>

#include "screen/overlay.h"
#include "screens/settings_control.h"
#include "base/real_number.h"
#include "startup/display.h"
#include "screen/game.h"
#include "screen/legible.h"

namespace {
bool panel_up(const Game& g) { return g.state.screen.panel_up != 0; }
}  // namespace

MenuLabel::MenuLabel(Game& g, std::string text, eng::TextStyle style)
    : g_(g), text_(std::move(text)), style_(style) {
  kind = "menu label";
}

void MenuLabel::draw() { g_.engine.draw_text(x, y, text_, style_); }

MenuNumber::MenuNumber(Game& g, std::string label, std::string setting, double value,
                       std::function<double()> current, double text_scale, double step)
    : g_(g), label_(std::move(label)), setting_(std::move(setting)), value_(value), current_(std::move(current)),
      text_scale_(legible_scale(g.state.display, eng::Font::Cartoon40, text_scale)) {
  kind = "menu number";
  takes_input = true;
  // Half way to each neighbour, so that the row has no gaps, and a thumb's height.
  hit_box = Box{-step / 2, -kThumb / 2, step / 2, kThumb / 2};
}

// Compares with same_real, not ==, since values such as 0.2 are fractions.
bool MenuNumber::selected() const { return same_real(current_(), value_); }

void MenuNumber::draw() {
  eng::Engine& e = g_.engine;
  const bool on = selected();
  if (on) {
    const eng::PictureId marker = e.picture("cell");
    // The marker grows with the text; without the picture a plain square stands in, 48 units
    // across at a text scale of 0.8.
    if (marker != eng::kNoPicture) e.draw_picture(marker, 0, x, y, 0.55 * text_scale_, 0.55 * text_scale_, 0, eng::bgr(38, 92, 170));
    else e.draw_rectangle(x - 30 * text_scale_, y - 30 * text_scale_, x + 30 * text_scale_, y + 30 * text_scale_, eng::bgr(38, 92, 170));
  }
  eng::TextStyle style;
  style.font = eng::Font::Cartoon40;
  style.colour = on ? eng::kWhite : eng::kBlack;
  style.halign = eng::HAlign::Center;
  style.valign = eng::VAlign::Middle;
  style.xscale = style.yscale = text_scale_;
  e.draw_text(x, y, label_, style);
}

void MenuNumber::on_release() {
  if (!panel_up(g_)) apply_setting(g_, setting_, value_);
}

MenuCheckBox::MenuCheckBox(Game& g, std::string setting, std::function<int()> current)
    : g_(g), setting_(std::move(setting)), current_(std::move(current)) {
  kind = "menu check box";
  takes_input = true;
  picture = g_.engine.picture("checkbox");
  if (picture == eng::kNoPicture) hit_box = Box{-45, -45, 45, 45};
  // Sets the frame now, so that the box is right even if drawn before its first step.
  step();
}

bool MenuCheckBox::ticked() const { return current_() == 1; }
void MenuCheckBox::step() { frame = ticked() ? 1 : 0; }

void MenuCheckBox::on_release() {
  if (!touch_.released()) return;
  // Any value but 1 counts as unticked, so the flip from it writes 1.
  apply_setting(g_, setting_, ticked() ? 0 : 1);
  step();
}

MenuButton::MenuButton(Game& g, std::string label, eng::TextStyle style, double width, double height, When when,
                       std::function<void()> action)
    : g_(g), label_(std::move(label)), style_(style), when_(when), action_(std::move(action)) {
  kind = "menu button";
  takes_input = true;
  hit_box = Box{-width / 2, -height / 2, width / 2, height / 2};
}

void MenuButton::draw() {
  // Picture first, so that the label lies on top of it.
  if (picture != eng::kNoPicture) eng::Element::draw();
  g_.engine.draw_text(x, y, label_, style_);
}

// Press and release both come through here, so the panel lock holds for either; an empty action is
// skipped, as calling it would throw.
void MenuButton::act() {
  if (!panel_up(g_) && action_) action_();
}
void MenuButton::on_press() {
  if (when_ == When::press) act();
}
void MenuButton::on_release() {
  if (when_ == When::release) act();
}

MusicToggle::MusicToggle(Game& g) : g_(g) {
  kind = "music toggle";
  takes_input = true;
  picture = g_.engine.picture("music_toggle");
  if (picture == eng::kNoPicture) hit_box = Box{-60, -60, 60, 60};
  frame = 0;  // built showing the music playing
}

void MusicToggle::operate() {
  if (panel_up(g_)) return;
  // The frame is the only record of whether the music plays, so it must change together with the
  // stop or start.
  if (!silenced()) {
    g_.engine.stop_music();
    frame = 1;
  } else {
    g_.engine.loop_music("music");
    frame = 0;
  }
}
void MusicToggle::on_release() {
  if (touch_.released()) operate();
}

SoundToggle::SoundToggle(Game& g) : g_(g) {
  kind = "sound toggle";
  takes_input = true;
  picture = g_.engine.picture("sound_toggle");
  if (picture == eng::kNoPicture) hit_box = Box{-60, -60, 60, 60};
  // Only a volume of exactly 1 shows as sounding; any other gives frame 1, and the next tap asks
  // for 1.
  frame = g_.state.settings.volume == 1 ? 0 : 1;
  g_.engine.set_master_volume(g_.state.settings.volume);
}

void SoundToggle::on_release() {
  // The tracker is asked before the lock, so it hears of the release even with a panel up.
  if (!touch_.released() || panel_up(g_)) return;
  apply_setting(g_, "vol", g_.state.settings.volume == 1 ? 0 : 1);
  frame = g_.state.settings.volume == 1 ? 0 : 1;
}


