#pragma once
class Game;
// Ends the match on the game screen. On every call the word-celebration
// trails' sparks vanish; the first call of a match (guarded by already_ended)
// then decides the result, the message, the records and the hold medals, and
// shows the victory spiral, the end message, Play Again and the medal flights.
void End_Game(Game& g);
