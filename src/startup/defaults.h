#pragma once
// The first values of the global state, as start-up gives them.
struct GameState;

// Everything but the display profile: settings, match values and flags, the
// clouds' drift, both move records, the computer's working values, the board
// grids at the start-up size and the snapshot storage.
void set_global_defaults(GameState& s);
