#pragma once
class Game;
// The score panel above the board, with the count-up of the player's score.
void create_score_panel(Game& g);
// The one-shot counting sound trigger: replaces the previous one.
void create_counting_trigger(Game& g);
