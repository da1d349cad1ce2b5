#pragma once
class Game;
// Replaces the player's and the computer's word-list displays by fresh ones.
void replace_word_lists(Game& g);
