#pragma once
// The life of a turn on the game screen: each step asks the rules for its
// result, then creates the elements that show it, in the order the frames see.
class Game;
class TurnDriver;

// The driver the game screen's elements hand their finished steps to.
TurnDriver& match_turns();

// The player's tile on (c, r) is scored: its words and their celebration, the
// score panel's counting sound, the computer's reply (or the end), the next deal.
void after_player_tile(Game& g, int c, int r);
// The computer's move with the arriving tile it gives, or the end of the match.
void computer_turn(Game& g);
// The player's next tile in hand (saving a save that waited for it), or the end of the match.
void deal_or_end(Game& g);
// The tile in hand as the deal left it, shown at home; a save that waited for it is made.
void show_tile_in_hand(Game& g);
// The end of the match: the banner and medals; a save that waited is refused.
void end_match(Game& g);
