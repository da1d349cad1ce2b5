#include "screens/key_focus.h"

#include <algorithm>

#include "board/ui/board_cursor.h"
#include "screens/achievements_panel.h"
#include "screens/high_score_panel.h"
#include "screens/menu_controls.h"
#include "screen/overlay.h"
#include "screens/rules_panel.h"
#include "screen/depths.h"
#include "screen/focus_frame.h"
#include "screen/game.h"
#include "screen/notice.h"

namespace {

// The controls a tap works, on the menu and on the game screen; a notice is
// one too, since a tap closes it.
bool is_control(eng::Element& e) {
  return e.kind == "menu button" || e.kind == "menu check box" || e.kind == "music toggle" ||
         e.kind == "sound toggle" || e.kind == "button" || e.kind == "play again button" || e.kind == "review button" ||
         dynamic_cast<OverlayButton*>(&e) != nullptr || dynamic_cast<Notice*>(&e) != nullptr;
}

// What a panel or dialog offers while it is up: its buttons, and the panels
// that a tap closes.
bool is_overlay_control(eng::Element& e) {
  return dynamic_cast<OverlayButton*>(&e) || dynamic_cast<RulesPanel*>(&e) || dynamic_cast<HighScorePanel*>(&e) ||
         dynamic_cast<AchievementsPanel*>(&e);
}

// The row's chosen number, or -1.
int chosen_in(const std::vector<MenuNumber*>& row) {
  for (std::size_t i = 0; i < row.size(); ++i)
    if (row[i]->selected()) return static_cast<int>(i);
  return -1;
}

bool is_arrow(eng::Key k) {
  return k == eng::Key::Left || k == eng::Key::Right || k == eng::Key::Up || k == eng::Key::Down;
}

}  // namespace

KeyFocus::KeyFocus(Game& g, BoardCursor* board) : g_(g), board_(board), on_board_(board != nullptr) {
  kind = "key focus";
  depth = overlay_depth::kRules - 10;  // over every control, a panel's or a dialog's too
}

const std::vector<KeyFocus::Stop>& KeyFocus::stops() const {
  if (stops_at_ == g_.engine.changes()) return stops_;
  stops_at_ = g_.engine.changes();
  std::vector<Stop>& out = stops_;
  out.clear();
  // While a panel, dialog or notice is up only its own controls take a tap.
  if (eng::Element* top = topmost_overlay(g_)) {
    const auto* overlay = dynamic_cast<const Overlay*>(top);
    if (overlay == nullptr) {  // a notice: a tap closes it
      out.push_back({top, {}});
      return out;
    }
    for (eng::Element* e : g_.engine.elements())
      if (is_overlay_control(*e) && (e == top || overlay->owns(*e))) out.push_back({e, {}});
    return out;
  }
  // The board first, then the controls in the order the screen built them.
  if (board_) out.push_back({});
  for (eng::Element* e : g_.engine.elements()) {
    if (auto* n = dynamic_cast<MenuNumber*>(e)) {
      auto row = std::find_if(out.begin(), out.end(),
                              [n](const Stop& s) { return !s.row.empty() && s.row[0]->setting() == n->setting(); });
      if (row == out.end()) out.push_back({nullptr, {n}});
      else row->row.push_back(n);
    } else if (is_control(*e)) {
      out.push_back({e, {}});
    }
  }
  return out;
}

int KeyFocus::focused_index(const std::vector<Stop>& all) const {
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Stop& s = all[i];
    const bool here = s.board()   ? on_board_
                      : s.control ? s.control->id() == control_id_
                                  : s.row[0]->setting() == setting_;
    if (here) return static_cast<int>(i);
  }
  return -1;
}

void KeyFocus::focus(const Stop& s) {
  on_board_ = s.board();
  if (board_) board_->active = on_board_;
  control_id_ = s.control ? s.control->id() : 0;
  setting_ = s.row.empty() ? std::string() : s.row[0]->setting();
}

void KeyFocus::focus_on(const eng::Element& control) {
  on_board_ = false;
  if (board_) board_->active = false;
  control_id_ = control.id();
  setting_.clear();
}

void KeyFocus::work(const Stop& s) {
  if (!s.control) {
    choose_beside(s, 1, true);
    return;
  }
  // A tap: the press, then the release over it and the end of the touch,
  // unless the press already took the screen away.
  const std::string screen = g_.engine.screen();
  s.control->on_press();
  const auto still_here = [&] {
    return s.control->alive() && !g_.engine.quit_requested() && g_.engine.screen() == screen;
  };
  if (still_here()) s.control->on_release();
  if (still_here()) s.control->on_release_anywhere();
}

void KeyFocus::choose_beside(const Stop& s, int step, bool round) {
  const int n = static_cast<int>(s.row.size());
  int i = chosen_in(s.row) + step;
  if (chosen_in(s.row) < 0) i = 0;
  if (round) i = (i + n) % n;
  if (i < 0 || i >= n) return;
  s.row[static_cast<std::size_t>(i)]->on_release();  // as a tap on that number
}

void KeyFocus::show(bool on) {
  shown_ = on;
  if (board_) board_->shown = on;
}

void KeyFocus::focus_inside() {
  const std::vector<Stop> all = stops();
  if (all.empty()) return;
  const auto* overlay = dynamic_cast<const Overlay*>(topmost_overlay(g_));
  for (const Stop& s : all)
    if (overlay && s.control && s.control->id() == overlay->default_focus()) return focus(s);
  focus(all[0]);
}

bool KeyFocus::follow_overlays() {
  // Closed: the focus goes back to where it was when the overlay opened.
  while (!opened_.empty() && g_.engine.find(opened_.back().overlay_id) == nullptr) {
    const Opened o = opened_.back();
    opened_.pop_back();
    on_board_ = o.on_board;
    if (board_) board_->active = on_board_;
    control_id_ = o.control_id;
    setting_ = o.setting;
  }
  eng::Element* top = topmost_overlay(g_);
  if (top == nullptr) return false;
  if (opened_.empty() || opened_.back().overlay_id != top->id())
    opened_.push_back({top->id(), control_id_, setting_, on_board_, false});
  // Opened: it takes the focus, once the keyboard is in use.
  Opened& o = opened_.back();
  if (o.focus_taken || !keys_used_) return false;
  o.focus_taken = true;
  focus_inside();
  return true;
}

// Overlays open and close only with a change on the screen, so the walk over
// them waits for one. A touch or a click hides the frames until the next key.
void KeyFocus::step() {
  if (followed_at_ != g_.engine.changes()) {
    followed_at_ = g_.engine.changes();
    follow_overlays();
  }
  if (engine().mouse_down()) show(false);
}
void KeyFocus::on_release_anywhere() { show(false); }

void KeyFocus::on_key(eng::Key k) {
  show(true);
  keys_used_ = true;
  // The first key after an overlay opened untouched gives it the focus; only
  // Enter or Space then goes on to work it.
  if (follow_overlays() && k != eng::Key::Enter && k != eng::Key::Space) return;
  const std::vector<Stop> all = stops();  // a copy: working a control may change the screen
  if (all.empty()) return;
  const int n = static_cast<int>(all.size());
  int at = focused_index(all);
  const bool with_board = all[0].board();
  const bool modal = topmost_overlay(g_) != nullptr;
  // An overlay that turns its pages with Left and Right keeps those keys for itself.
  if (const auto* pager = dynamic_cast<const Overlay*>(topmost_overlay(g_));
      pager != nullptr && pager->pages_with_arrows() && (k == eng::Key::Left || k == eng::Key::Right))
    return;
  if (with_board && at < 0) {
    focus(all[0]);  // the focused control went (a closed dialog, Play Again after an undo): back to the board
    at = 0;
  }
  if (with_board && is_arrow(k) && at != 0) {
    focus(all[0]);  // an arrow goes back to the board, and moves its cursor
    at = 0;
  }
  // On the menu Down and Up step through the controls too, and in a dialog every arrow does.
  const bool arrows_step = !board_ || modal;
  const bool next = k == eng::Key::Tab || (arrows_step && (k == eng::Key::Down || (modal && k == eng::Key::Right)));
  const bool back = k == eng::Key::BackTab || (arrows_step && (k == eng::Key::Up || (modal && k == eng::Key::Left)));
  if (next) {
    focus(all[static_cast<std::size_t>(at < 0 ? 0 : (at + 1) % n)]);
  } else if (back) {
    focus(all[static_cast<std::size_t>(at < 0 ? n - 1 : (at + n - 1) % n)]);
  } else if (at >= 0 && all[static_cast<std::size_t>(at)].board()) {
    board_->take_key(k);
  } else if (at >= 0 && (k == eng::Key::Enter || k == eng::Key::Space)) {
    work(all[static_cast<std::size_t>(at)]);
  } else if (at >= 0 && (k == eng::Key::Left || k == eng::Key::Right) && !all[static_cast<std::size_t>(at)].control) {
    choose_beside(all[static_cast<std::size_t>(at)], k == eng::Key::Left ? -1 : 1, false);
  }
}

bool KeyFocus::board_focused() const { return board_ && on_board_; }

eng::Element* KeyFocus::focused() const {
  const std::vector<Stop>& all = stops();
  const int at = focused_index(all);
  if (at < 0 || all[static_cast<std::size_t>(at)].board()) return nullptr;
  const Stop& s = all[static_cast<std::size_t>(at)];
  if (s.control) return s.control;
  return s.row[static_cast<std::size_t>(std::max(0, chosen_in(s.row)))];
}

void KeyFocus::draw() {
  if (!shown_) return;
  const eng::Element* e = focused();
  const auto box = e ? e->bounds() : std::nullopt;
  if (!box) return;
  const double pad = 8, line = 8;
  // Kept whole inside the visible area (a top-bar button reaches its top edge).
  eng::Engine& en = engine();
  draw_focus_frame(en, std::max(0.0, box->left - pad), std::max(0.0, box->top - pad),
                   std::min(en.view_width(), box->right + pad), std::min(en.view_height(), box->bottom + pad), line);
}
