#pragma once
// The host's loop: input from the backend, as many fixed 60 fps frames as are
// due, then the last frame shown, until the program is asked to end.
namespace eng {
class Engine;
class Backend;
// One pass of the loop: the input that arrived, the frames due now (at most
// `budget` when positive), and the last of them shown when any ran. Returns the
// frames stepped. A browser calls this once per display refresh.
long run_frame_loop_pass(Engine& engine, Backend& backend, long budget = 0);
// Runs until engine.quit_requested(); at most `max_frames` frames when positive.
void run_frame_loop(Engine& engine, Backend& backend, long max_frames = 0);
}  // namespace eng
