#pragma once
// The game inside a web page: the browser drives the frame loop, the store is
// persisted to the browser's storage after each write, and the page can see
// when the game is ready and read its state.
namespace eng {
class Engine;
class Backend;
}  // namespace eng
class Game;

// Hands the frame loop to the browser (once per display refresh) and never
// returns: the caller's game, engine and backend stay alive. Sets
// window.flipword.ready once the first menu frame is shown.
void run_in_page(Game& game, eng::Engine& engine, eng::Backend& backend);
