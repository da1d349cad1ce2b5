/*
 * Offers a back press to the topmost overlay first, and turns to the current screen's own answer
 * only when nothing was closed.
 */
#include "screens/back_key.h"

#include "screens/leave_dialog.h"
#include "screen/overlay.h"
#include "screen/game.h"
#include "screen/notice.h"

bool close_topmost_overlay(Game& g) {
  eng::Element* top = topmost_overlay(g);
  if (top == nullptr) return false;
  if (auto* overlay = dynamic_cast<Overlay*>(top))
    overlay->close();  // the leave dialog's close is its "No"
  else
    top->destroy();
  return true;
}

BackKey::BackKey(Game& g) : g_(g) {
  kind = "back key";
  visible = false;
}

void BackKey::on_back_key() {
  if (close_topmost_overlay(g_)) return;
  if (g_.engine.screen() == kGameScreen) {
    show_leave_dialog(g_);
  } else {
    // Set before the end is requested, so the flag already stands when the program ends.
    g_.ended_by_back_key = true;
    g_.engine.end_program();
  }
}
