#pragma once
class Game;
// Ends the match once (guarded by already_ended): result, message, records, medals.
void End_Game(Game& g);
