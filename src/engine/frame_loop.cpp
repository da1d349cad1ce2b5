#include "engine/frame_loop.h"

#include <algorithm>

#include "engine/backend.h"
#include "engine/engine.h"

namespace eng {

long run_frame_loop_pass(Engine& engine, Backend& backend, long budget) {
  bool quit = false;
  for (const InputEvent& e : backend.poll_events()) {
    if (e.kind == InputKind::Quit) quit = true;
    engine.push_input(e);
  }
  const long due = budget > 0 ? std::min<long>(backend.frames_due(), budget) : backend.frames_due();
  long stepped = 0;
  // Only the last of them is shown, so only the last is drawn.
  for (long i = 0; i < due && !engine.quit_requested(); ++i) {
    engine.step_frame(i + 1 == due);
    ++stepped;
  }
  // Closing the window ends the program whatever the screens make of it.
  if (quit) engine.end_program();
  if (stepped > 0 && !engine.quit_requested()) engine.present();
  return stepped;
}

void run_frame_loop(Engine& engine, Backend& backend, long max_frames) {
  long stepped = 0;
  while (!engine.quit_requested() && (max_frames <= 0 || stepped < max_frames))
    stepped += run_frame_loop_pass(engine, backend, max_frames > 0 ? max_frames - stepped : 0);
}

}  // namespace eng
