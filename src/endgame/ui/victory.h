#pragma once
// The victory on screen: a spiral of sparks winding out from the centre of the
// design space to a fanfare, the victory picture two seconds later, and the
// sparks cleared 360 frames after the spiral has gone.
class Game;

// Creates the spiral ("victory spiral") at (w / 2, h / 2) with a new victory
// effect (g.refs.victory), replacing any earlier one.
void start_victory_spiral(Game& g);

// Removes the spiral and the victory effect at once, with all its sparks
// (undo, Play Again, leaving the match). A victory picture already shown stays.
void remove_victory(Game& g);
