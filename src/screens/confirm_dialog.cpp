/*
 * Builds a modal question from an overlay and two adopted buttons, and runs the caller's callback
 * on "Yes". Both buttons act on release and close the dialog, which takes them down with it. The
 * sheet and the question are redrawn each frame from the display scale, while the buttons are
 * placed once, on creation.
 */
#include "screens/confirm_dialog.h"

#include <utility>

#include "engine/engine.h"
#include "screens/key_focus.h"
#include "screen/game.h"

namespace {
constexpr double kWidth = 900, kHalfHeight = 190;  // the sheet on a phone
constexpr int kDepth = overlay_depth::kPanel - 10;  // in front of the panel that asks, and its parts
}  // namespace

ConfirmDialog::ConfirmDialog(Game& g, std::string question, std::function<void()> on_yes)
    : Overlay(g), question_(std::move(question)), on_yes_(std::move(on_yes)) {
  kind = "confirm dialog";
  depth = kDepth;
}

void ConfirmDialog::on_create() {
  Overlay::on_create();
  const double s = overlay_scale(g_);
  // The whole screen is its touch area: a tap beside it reaches nothing behind.
  const eng::Engine& e = engine();
  // A hit box is relative to the element's origin: with x = 540 in a view 1080 wide it runs from
  // -580 to 580, which is 40 units past either edge.
  hit_box = Box{-x - 40, -y - 40, e.view_width() - x + 40, e.view_height() - y + 40};
  const eng::TextStyle label = overlay_text(g_, 52, eng::kWhite);
  const double by = y + 75 * s;
  auto make = [&](double bx, const char* text, const char* kind, std::function<void()> act) -> OverlayButton& {
    auto& b = engine().create<OverlayButton>(bx, by, g_, text, label, true, OverlayButton::When::release, std::move(act));
    b.kind = kind;
    // A smaller depth lies in front, so the buttons stand over the sheet.
    b.depth = kDepth - 6;
    b.set_width(320 * s);
    adopt_part(b);
    return b;
  };
  make(x - 190 * s, "Yes", "confirm yes", [this] {
    // Copied to a local first, because closing may take away the dialog and the callback it holds.
    // The callback runs last, when it may freely rebuild the panel that asked.
    const std::function<void()> act = on_yes_;
    close();
    if (act) act();
  });
  OverlayButton& no = make(x + 190 * s, "No", "confirm no", [this] { close(); });
  focus_first_on(no);
  if (KeyFocus* k = engine().first<KeyFocus>()) k->focus_on(no);
}

void ConfirmDialog::draw() {
  const double s = overlay_scale(g_);
  draw_dim(g_);
  draw_panel_sheet(g_, x, y, kWidth * s, 2 * kHalfHeight * s);
  engine().draw_text(x, y - 75 * s, question_, overlay_text(g_, 48, eng::kBlack));
}

ConfirmDialog& ask_to_confirm(Game& g, std::string question, std::function<void()> on_yes) {
  const Display& d = g.state.display;
  return g.engine.create<ConfirmDialog>(d.w / 2, 0.47 * d.adjustedh, g, std::move(question), std::move(on_yes));
}
