// The input phase: queued events reach the elements as engine.h describes.
// Each event goes only to the elements that existed when it arrived, so that
// an element created by a release is not released over in the same event.
#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/engine_impl.h"

namespace eng {

namespace {
// In front: smaller depth, then later creation (drawn later at equal depth).
bool in_front_of(const Element& a, long a_order, const Element& b, long b_order) {
  if (a.depth != b.depth) return a.depth < b.depth;
  return a_order > b_order;
}
}  // namespace

Element* Engine::topmost_at(double x, double y) const {
  Element* best = nullptr;
  long best_order = 0;
  for (const auto& owned : impl_->elements) {
    Element& e = *owned;
    if (!e.alive_ || !e.takes_input || !e.contains_point(x, y)) continue;
    if (!best || in_front_of(e, e.order_, *best, best_order)) {
      best = &e;
      best_order = e.order_;
    }
  }
  return best;
}

void Engine::run_input_phase() {
  auto& queue = impl_->queue;
  for (InputEvent& e : backend_.poll_events()) queue.push_back(e);
  impl_->right_pressed_in_frame = false;
  // By index: a reaction may queue more input, which then follows in this frame.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const InputEvent e = queue[i];
    ++changes_;
    dispatch_event(e);
  }
  queue.clear();

  auto& v = impl_->elements;
  if (right_down_ || impl_->right_pressed_in_frame) {
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i)
      if (v[i]->alive_) v[i]->on_right_held();
  }

  if (impl_->pointer_known) {
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
      Element& el = *v[i];
      if (!el.alive_) continue;
      const bool over = el.takes_input && el.contains_point(mouse_x_, mouse_y_);
      if (over == el.pointer_over_) continue;
      el.pointer_over_ = over;
      if (over)
        el.on_pointer_enter();
      else
        el.on_pointer_leave();
    }
  }
}

void Engine::dispatch_event(const InputEvent& e) {
  auto& v = impl_->elements;
  const std::size_t n = v.size();  // elements created by this event do not receive it
  auto each = [&](auto&& call) {
    for (std::size_t i = 0; i < n; ++i)
      if (v[i]->alive_) call(*v[i]);
  };
  switch (e.kind) {
    case InputKind::PointerDown: {
      mouse_x_ = e.x;
      mouse_y_ = e.y;
      mouse_down_ = true;
      impl_->pointer_known = true;
      if (Element* top = topmost_at(e.x, e.y)) top->on_press();
      break;
    }
    case InputKind::PointerMove:
      mouse_x_ = e.x;
      mouse_y_ = e.y;
      impl_->pointer_known = true;
      break;
    case InputKind::PointerUp: {
      mouse_x_ = e.x;
      mouse_y_ = e.y;
      mouse_down_ = false;
      impl_->pointer_known = true;
      // Release over: the topmost element under the pointer only, as for a
      // press, so that nothing covered by a panel or notice takes the touch.
      if (Element* top = topmost_at(e.x, e.y)) top->on_release();
      each([](Element& el) { el.on_release_anywhere(); });
      break;
    }
    case InputKind::RightDown:
      right_down_ = true;
      impl_->right_pressed_in_frame = true;
      break;
    case InputKind::RightUp:
      right_down_ = false;
      break;
    case InputKind::WheelDown:
      each([](Element& el) { el.on_wheel_down(); });
      break;
    case InputKind::BackKey:
      each([](Element& el) { el.on_back_key(); });
      break;
    case InputKind::KeyPress:
      each([&e](Element& el) { el.on_key(e.key); });
      break;
    case InputKind::Quit:
      end_program();
      break;
  }
}

}  // namespace eng
