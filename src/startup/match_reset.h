#pragma once
// The values a match starts from, set afresh every time the game screen is entered.
struct GameState;

// The level, strategy and tiles from the menu's settings; the turn counter, both
// scores, the input locks and flags, both sides' move records and the
// computer's working values back to 0 (words to "*"). The board size, the
// grids, the decks and the screen's elements are set up by the caller.
void reset_match_values(GameState& s);
