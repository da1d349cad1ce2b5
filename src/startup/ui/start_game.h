#pragma once
class Game;
struct GameState;
// Start-up, once per launch on the boot screen: the global defaults, the
// display profile, the empty containers, the lexicon's files and the stored
// records, then the menu. Returns false (with Game::startup_error set and the
// program asked to end) when a lexicon file cannot be read.
bool start_game(Game& g);
// The lexicon's tables, made now if start-up left them to be made later and
// the drawing-ahead thread has not made them yet; a match needs them, so the
// game screen calls this before anything else.
void finish_lexicon(GameState& s);
