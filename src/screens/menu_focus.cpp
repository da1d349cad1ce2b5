/*
 * Moves a keyboard focus through the menu's controls and works the focused one through the same
 * handlers a touch uses, so their locks still hold. A key press builds the list of stops from the
 * engine's elements, finds the focused one in it, then moves the focus or works that stop. The
 * focus is remembered as an element id or a setting name, not a pointer, so a control that has
 * gone simply isn't found. Drawing looks the focus up afresh in the same way.
 */
#include "screens/menu_focus.h"

#include <algorithm>

#include "screens/menu_controls.h"
#include "startup/ui/depths.h"
#include "startup/ui/focus_frame.h"
#include "startup/ui/game.h"

namespace {

// Matches the kind strings set in the controls' constructors; a new sort of control gets no stop
// until its kind is added here.
bool is_control(const eng::Element& e) {
  return e.kind == "menu button" || e.kind == "menu check box" || e.kind == "music toggle" ||
         e.kind == "sound toggle";
}

// The row's chosen number, or -1.
int chosen_in(const std::vector<MenuNumber*>& row) {
  for (std::size_t i = 0; i < row.size(); ++i)
    if (row[i]->selected()) return static_cast<int>(i);
  return -1;
}
}  // namespace

MenuFocus::MenuFocus(Game& g) : g_(g) {
  kind = "menu focus";
  depth = depth::kTopBar - 5;  // over the controls, under any panel
}

std::vector<MenuFocus::Stop> MenuFocus::stops() const {
  // In the order the menu was built: the left column top to bottom, then the right.
  std::vector<Stop> out;
  for (eng::Element* e : g_.engine.elements()) {
    if (auto* n = dynamic_cast<MenuNumber*>(e)) {
      // Numbers sharing a setting join one stop, placed where the row's first number comes: the
      // eleven grid sizes take a single Tab.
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

int MenuFocus::focused_index(const std::vector<Stop>& all) const {
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Stop& s = all[i];
    // A stop without a control has at least one number, so row[0] exists.
    if (s.control ? s.control->id() == control_id_ : s.row[0]->setting() == setting_) return static_cast<int>(i);
  }
  return -1;
}

// Sets one of the two marks and clears the other, so that a single stop matches.
void MenuFocus::focus(const Stop& s) {
  control_id_ = s.control ? s.control->id() : 0;
  setting_ = s.control ? std::string() : s.row[0]->setting();
}

void MenuFocus::work(const Stop& s) {
  if (!s.control) {
    choose_beside(s, 1, true);
    return;
  }
  // A tap: the press, then the release over it unless the press already took
  // the menu away.
  const std::string screen = g_.engine.screen();
  // The press can't be left out for controls that act on release: check boxes and toggles report
  // it to their tracker. "New Game" acts on the press and changes the screen, so no release
  // follows.
  s.control->on_press();
  if (s.control->alive() && !g_.engine.quit_requested() && g_.engine.screen() == screen) s.control->on_release();
}

void MenuFocus::choose_beside(const Stop& s, int step, bool round) {
  const int n = static_cast<int>(s.row.size());
  int i = chosen_in(s.row) + step;
  // With no number chosen, either direction picks the first.
  if (chosen_in(s.row) < 0) i = 0;
  // Adding n keeps the remainder from going negative. In a row of eleven, Enter on index 10 gives
  // 11, then 0; Left and Right don't round, so there the choice stays put.
  if (round) i = (i + n) % n;
  if (i < 0 || i >= n) return;
  s.row[static_cast<std::size_t>(i)]->on_release();  // as a tap on that number
}

void MenuFocus::on_key(eng::Key k) {
  const std::vector<Stop> all = stops();
  // Also keeps the remainders below from dividing by zero.
  if (all.empty()) return;
  const int n = static_cast<int>(all.size());
  const int at = focused_index(all);
  switch (k) {
    case eng::Key::Tab:
    case eng::Key::Down:
      focus(all[static_cast<std::size_t>(at < 0 ? 0 : (at + 1) % n)]);
      break;
    case eng::Key::BackTab:
    case eng::Key::Up:
      // Adding n - 1 steps back without going below zero: of 14 stops, index 0 leads to 13. With
      // no focus yet it starts at the last.
      focus(all[static_cast<std::size_t>(at < 0 ? n - 1 : (at + n - 1) % n)]);
      break;
    case eng::Key::Enter:
    case eng::Key::Space:
      if (at >= 0) work(all[static_cast<std::size_t>(at)]);
      break;
    case eng::Key::Left:
    case eng::Key::Right:
      if (at >= 0 && !all[static_cast<std::size_t>(at)].control)
        choose_beside(all[static_cast<std::size_t>(at)], k == eng::Key::Left ? -1 : 1, false);
      break;
    default:
      break;
  }
}

eng::Element* MenuFocus::focused() const {
  const std::vector<Stop> all = stops();
  const int at = focused_index(all);
  if (at < 0) return nullptr;
  const Stop& s = all[static_cast<std::size_t>(at)];
  if (s.control) return s.control;
  // chosen_in gives -1 when no number matches; max turns that into the row's first.
  return s.row[static_cast<std::size_t>(std::max(0, chosen_in(s.row)))];
}

void MenuFocus::draw() {
  const eng::Element* e = focused();
  const auto box = e ? e->bounds() : std::nullopt;
  if (!box) return;
  const double pad = 8, line = 8;
  draw_focus_frame(engine(), box->left - pad, box->top - pad, box->right + pad, box->bottom + pad, line);
}
