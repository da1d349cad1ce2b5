#include "board/ui/flip_supervisor.h"

#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/legible.h"
#include "screen/outlined_text.h"

FlipSupervisor::FlipSupervisor(Game& g) : g_(g) {
  kind = "flip supervisor";
  visible = false;
}

void FlipSupervisor::step() {
  ScreenState& m = g_.state.screen;
  // A turn lasts 17 frames, so the 20-frame lock sounds and counts each once.
  if (m.flipping == 1 && !locked_) {
    engine().play_sound("flip", 0.3 * g_.state.settings.volume);
    m.flip_count += 1;
    locked_ = true;
    set_timer(kLockTimer, kLockFrames);
  }
  // From the fifth tile on, a player who has hardly flipped sees the tile turn
  // by itself until three turns are counted; the reminder follows.
  if (m.flip_count < 3 && m.flip_reminder_shown == 0 && g_.state.position.deck.turn_number > 4) {
    if (TileBody* body = tile_in_hand(g_)) body->turn_if_idle();
    set_timer(kReminderTimer, kReminderFrames);
  }
}

void FlipSupervisor::on_timer(int n) {
  if (n == kLockTimer) {
    locked_ = false;
    return;
  }
  if (n == kReminderTimer) {
    ScreenState& m = g_.state.screen;
    m.flip_reminder_shown = 1;
    m.hint_text = kLateFlipText;
    engine().create<LateFlipReminder>(g_.state.display.left_center, 0.29 * g_.state.display.h, g_);
  }
}

LateFlipReminder::LateFlipReminder(Game& g) : g_(g) {
  kind = "late flip reminder";
  depth = depth::kOverlayText;
}

void LateFlipReminder::step() {
  // It goes with the first turn of the tile, or when the match ends: there is
  // no tile left to turn, and the end message takes its place.
  if (g_.state.screen.flipping == 1 || g_.state.match.already_ended == 1) destroy();
}

void LateFlipReminder::draw() {
  const Display& d = g_.state.display;
  eng::TextStyle style;
  style.font = eng::Font::Cartoon65;
  style.xscale = style.yscale = message_scale(d, style.font, d.text_scale);
  style.halign = eng::HAlign::Left;
  style.valign = eng::VAlign::Top;
  // Across the screen from the left, with the same margin on the right.
  style.wrap_width = (d.w - 2 * d.left_center) / style.xscale;
  style.colour = eng::kYellow;
  draw_outlined_text(engine(), x, y, g_.state.screen.hint_text, style);
}
