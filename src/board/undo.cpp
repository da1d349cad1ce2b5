#include "board/undo.h"

#include "board/turn.h"
#include "startup/game_state.h"

namespace {

// A snapshot that has been taken holds grids of the board's size.
bool snapshot_taken(const GameState& s, int t) {
  const Snapshots& snap = s.snapshots;
  const auto i = static_cast<std::size_t>(t);
  return i < snap.gs_board.size() && i < snap.gs_case_board.size() && i < snap.gs_tl.size() &&
         snap.gs_board[i].columns() == s.board.ns && snap.gs_case_board[i].columns() == s.board.ns;
}

}  // namespace

bool restore_previous_turn(GameState& s) {
  Deck& d = s.deck;
  Match& m = s.match;
  // 1. There is no earlier turn than the first.
  if (d.deckcount <= 1 || !snapshot_taken(s, d.deckcount - 1)) return false;
  // 2. Back at the first tile, the computer's count of fallback situations starts again.
  if (d.deckcount == 2) s.ai.firstplay = 0;
  // 4.-6. The position, the scores and the tiles left as the turn found them.
  d.deckcount -= 1;
  const int t = d.deckcount;
  const auto i = static_cast<std::size_t>(t);
  s.board.board = s.snapshots.gs_board[i];
  s.board.case_board = s.snapshots.gs_case_board[i];
  m.score = s.snapshots.gs_score[i];
  m.printscore = m.score;
  m.comp_score = s.snapshots.gs_comp_score[i];
  m.tl = s.snapshots.gs_tl[i];
  // 10. The same tile again; a resumed match's first tile is the one it was saved with.
  if (m.reloaded == 1 && t == 1 && m.reload_frontletter != 0) {
    d.frontletter = m.reload_frontletter;
    d.backletter = m.reload_backletter;
    d.currentletter = d.frontletter;
    d.showframe = letter_frame(d.currentletter);
  } else {
    deal_letters_of_turn(s, t);
  }
  // The words of the moves taken back are no longer on the board: neither
  // side's word list shows them.
  s.player.reset();
  s.computer.reset();
  // 12. Nothing of the turns taken back is moving or pending any more.
  m.destroyed_comp_tile = 0;
  m.computer_thinking = 0;
  m.flying = 0;
  m.dragging = 0;
  m.tile_cross_left = 0;
  return true;
}
