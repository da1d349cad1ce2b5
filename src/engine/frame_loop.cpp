#include "engine/frame_loop.h"

#include "engine/backend.h"
#include "engine/engine.h"

namespace eng {

long run_frame_loop_pass(Engine& engine, Backend& backend, long budget) {
  bool quit = false;
  for (const InputEvent& e : backend.poll_events()) {
    if (e.kind == InputKind::Quit) quit = true;
    engine.push_input(e);
  }
  const int due = backend.frames_due();
  long stepped = 0;
  for (int i = 0; i < due && !engine.quit_requested() && (budget <= 0 || stepped < budget); ++i) {
    engine.step_frame();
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
