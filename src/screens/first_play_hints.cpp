#include "screens/first_play_hints.h"

#include <cmath>

#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "engine/engine.h"
#include "screen/game.h"
#include "store/store.h"

namespace {

constexpr double kSheetWidth = 960;
constexpr double kMargin = 28;
constexpr double kCaptionHeight = 70;
constexpr double kCaptionEm = 48;  // hints are read at a glance: larger than panel texts
// The score hint's extra room below its picture for the note.
constexpr double kNoteHeight = 120;
constexpr double kNoteEm = 44;
// The rows of the score hint's picture (art/hint_pictures.cpp): their middles
// below the picture's top, and where each row's tiles end, right of its left edge.
constexpr double kScoreRowY[] = {55, 165, 275};
constexpr double kScoreRowEnd[] = {290, 384, 478};
constexpr int kPopupFrame[] = {1, 2, 3};  // "+3", "+9", "+27"
constexpr eng::Colour kPulseColour = eng::bgr(255, 176, 36);  // the warm amber of the player's pop-ups

constexpr const char* kFlipPicture = "flip_hint";
constexpr const char* kPlayPicture = "play_hint";
constexpr const char* kScorePicture = "score_hint";

void destroy_all(Game& g, const char* kind) {
  for (eng::Element* e : g.engine.elements())
    if (e->kind == kind) e->destroy();
}

}  // namespace

void create_first_play_hint(Game& g) {
  const Display& d = g.state.display;
  g.engine.create<FlipHint>(0.5 * d.w, d.board_bottom, g);
}

void dismiss_score_hint(Game& g) {
  destroy_all(g, "score hint");
  destroy_all(g, "got it button");
  g.state.screen.hint_up = 0;
}

HintCallout::HintCallout(Game& g, const char* picture, const char* caption, double lift)
    : g_(g), picture_name_(picture), caption_(caption), lift_(lift) {
  depth = overlay_depth::kHint;
}

void HintCallout::on_create() { picture = engine().picture(picture_name_); }

double HintCallout::sheet_height() const {
  return (2 * kMargin + kCaptionHeight + below_picture) * overlay_scale(g_) + picture_height() * overlay_scale(g_);
}

double HintCallout::picture_top() const {
  return sheet_y() - sheet_height() / 2 + (kMargin + kCaptionHeight) * overlay_scale(g_);
}

void HintCallout::draw() {
  const double s = overlay_scale(g_);
  // While the tile shakes at a touch this hint blocks, a glowing rim beats round
  // the sheet (and the hint's scale, as the dump shows it, swells with it).
  const TileBody* body = tile_in_hand(g_);
  const double p = body ? body->shake_progress() : 0;
  const double beat = p > 0 ? std::sin(3.14159265358979 * (1 - p) * 2) : 0;
  xscale = yscale = 1 + 0.05 * std::fabs(beat);
  if (p > 0) {
    const double rim = 10 + 14 * std::fabs(beat);
    const double half_w = kSheetWidth / 2 + rim, half_h = sheet_height() / 2 + rim;
    engine().draw_rectangle(x - half_w, sheet_y() - half_h, x + half_w, sheet_y() + half_h, kPulseColour, 0.5 + 0.5 * p);
  }
  draw_panel_sheet(g_, x, sheet_y(), kSheetWidth, sheet_height());
  const double caption_y = sheet_y() - sheet_height() / 2 + (kMargin + kCaptionHeight / 2) * s;
  engine().draw_text(x, caption_y, caption_, overlay_text(g_, kCaptionEm, eng::kBlack));
  if (picture != eng::kNoPicture)
    engine().draw_picture(picture, 0, x + picture_dx * s, picture_top() + picture_height() * s / 2, s, s);
}

FlipHint::FlipHint(Game& g) : HintCallout(g, kFlipPicture, kCaption, 190) { kind = "flip hint"; }

void FlipHint::on_create() {
  HintCallout::on_create();
  g_.state.screen.hint_up = 1;
}

void FlipHint::step() {
  if (g_.state.screen.flipping != 1) return;
  // The first turn: the hints are seen for good, and the tile may be placed.
  mark_tips_seen(g_.state.store);
  engine().create<PlayHint>(x, y, g_);
  g_.state.screen.hint_up = 0;
  destroy();
}

PlayHint::PlayHint(Game& g) : HintCallout(g, kPlayPicture, kCaption, 190) { kind = "play hint"; }

void PlayHint::step() {
  if (g_.state.position.deck.turn_number <= 1) return;
  const Display& d = g_.state.display;
  auto& hint = engine().create<ScoreHint>(0.5 * d.w, d.layout_height / 3, g_);
  const double below = hint.y + 370 * overlay_scale(g_);
  engine().create<GotItButton>(0.5 * d.w, below, g_);
  destroy();
}

ScoreHint::ScoreHint(Game& g) : HintCallout(g, kScorePicture, kCaption, 0) {
  kind = "score hint";
  picture_dx = -90;  // the tiles left of the middle, their points right of it
  below_picture = kNoteHeight;
}

void ScoreHint::on_create() {
  HintCallout::on_create();
  g_.state.screen.hint_up = 1;
}

void ScoreHint::step() {
  if (g_.state.position.deck.turn_number > 2) dismiss_score_hint(g_);
}

void ScoreHint::draw() {
  HintCallout::draw();
  const double s = overlay_scale(g_);
  const double pic_left = x + (picture_dx - picture_width() / 2) * s, pic_bottom = picture_top() + picture_height() * s;
  // Each word's points as its celebration pops them up, at the end of its row.
  const eng::PictureId popup = engine().picture("score_popup");
  if (popup != eng::kNoPicture && picture != eng::kNoPicture)
    for (int i = 0; i < 3; ++i)
      engine().draw_picture(popup, kPopupFrame[i], pic_left + (kScoreRowEnd[i] + 80) * s,
                            picture_top() + kScoreRowY[i] * s, 0.55 * s, 0.55 * s);
  eng::TextStyle note = overlay_text(g_, kNoteEm, eng::kBlack);
  note.wrap_width = (kSheetWidth - 2 * kMargin) / note.xscale;
  engine().draw_text(x, pic_bottom + kNoteHeight * s / 2, kNote, note);
}

GotItButton::GotItButton(Game& g)
    : OverlayButton(g, kLabel, overlay_text(g, 48, eng::kWhite), true, When::release, [&g] { dismiss_score_hint(g); }),
      watch_(g) {
  kind = "got it button";
  depth = overlay_depth::kHint - 6;
}

void GotItButton::step() {
  if (watch_.raised(g_)) dismiss_score_hint(g_);
}

void make_hint_pictures_only_when_needed(Game& g) {
  if (read_tips_flag(g.state.store) == 0) return;
  for (const char* name : {kFlipPicture, kPlayPicture, kScorePicture}) g.engine.make_only_when_needed(name);
}
