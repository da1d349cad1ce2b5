#include "board/undo.h"

#include "board/turn.h"

namespace {

// A snapshot that has been taken holds grids of the board's size.
bool snapshot_taken(const Position& p, const Snapshots& snap, int t) {
  const auto i = static_cast<std::size_t>(t);
  return i < snap.gs_board.size() && i < snap.gs_case_board.size() && i < snap.gs_tl.size() &&
         snap.gs_board[i].columns() == p.board.ns && snap.gs_case_board[i].columns() == p.board.ns;
}

}  // namespace

bool restore_previous_turn(Position& p, const Snapshots& snap, SavedFirstTile first) {
  Deck& d = p.deck;
  if (d.turn_number <= 1 || !snapshot_taken(p, snap, d.turn_number - 1)) return false;
  d.turn_number -= 1;
  const int t = d.turn_number;
  const auto i = static_cast<std::size_t>(t);
  p.board.board = snap.gs_board[i];
  p.board.owners = snap.gs_case_board[i];
  p.score = snap.gs_score[i];
  p.comp_score = snap.gs_comp_score[i];
  p.tiles_left = snap.gs_tl[i];
  if (t == 1 && first.front != 0) {
    d.frontletter = first.front;
    d.backletter = first.back;
    d.currentletter = d.frontletter;
    d.showframe = letter_frame(d.currentletter);
  } else {
    deal_letters_of_turn(d, t);
  }
  return true;
}
