#include "engine/frame_loop.h"

#include "engine/backend.h"
#include "engine/engine.h"

namespace eng {

void run_frame_loop(Engine& engine, Backend& backend, long max_frames) {
  long stepped = 0;
  auto limit_reached = [&] { return max_frames > 0 && stepped >= max_frames; };
  while (!engine.quit_requested() && !limit_reached()) {
    bool quit = false;
    for (const InputEvent& e : backend.poll_events()) {
      if (e.kind == InputKind::Quit) quit = true;
      engine.push_input(e);
    }
    const int due = backend.frames_due();
    for (int i = 0; i < due && !engine.quit_requested() && !limit_reached(); ++i) {
      engine.step_frame();
      ++stepped;
    }
    // Closing the window ends the program whatever the screens make of it.
    if (quit) engine.end_program();
    if (!engine.quit_requested()) engine.present();
  }
}

}  // namespace eng
