#pragma once
class Game;
// Start-up, once per launch on the boot screen: the global defaults, the
// display profile, the empty containers, the lexicon and the stored records,
// then the menu. Returns false (with Game::startup_error set and the program
// asked to end) when the lexicon cannot be read.
bool start_game(Game& g);
