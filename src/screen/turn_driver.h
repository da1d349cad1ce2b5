#pragma once
// The steps of a turn that the game screen's elements hand on when their part
// is done. The turn itself (game/turn_flow.h) asks the rules for each result
// and creates the elements that show it; the rules never reach the screen.
class Game;

class TurnDriver {
 public:
  virtual ~TurnDriver() = default;
  // The player's tile on (c, r) has settled: its words are scored and
  // celebrated, the computer replies, and the next tile is dealt.
  virtual void after_player_tile(Game& g, int c, int r) = 0;
  // The player's next tile, or the end of the match.
  virtual void deal_or_end(Game& g) = 0;
};
