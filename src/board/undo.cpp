/*
 * Steps a match back one turn by copying that turn's snapshot over the position and then setting
 * the deck's tile to match.
 */
#include "board/undo.h"

#include "board/turn.h"

namespace {

// A snapshot that has been taken holds grids of the board's size.
bool snapshot_taken(const Position& p, const Snapshots& snap, int t) {
  const auto i = static_cast<std::size_t>(t);
  return i < snap.letters.size() && i < snap.owners.size() && i < snap.tiles_left.size() &&
         snap.letters[i].columns() == p.board.cells_per_side && snap.owners[i].columns() == p.board.cells_per_side;
}

}  // namespace

bool restore_previous_turn(Position& p, const Snapshots& snap, SavedFirstTile first) {
  Deck& d = p.deck;
  // Both checks come before the first write, so a refusal leaves the position untouched. From turn
  // 5, snapshot 4 is needed; the turn check comes first and keeps the index at 1 or more.
  if (d.turn_number <= 1 || !snapshot_taken(p, snap, d.turn_number - 1)) return false;
  d.turn_number -= 1;
  const int t = d.turn_number;
  const auto i = static_cast<std::size_t>(t);
  p.board.letters = snap.letters[i];
  p.board.owners = snap.owners[i];
  p.score = snap.scores[i];
  p.comp_score = snap.comp_scores[i];
  p.tiles_left = snap.tiles_left[i];
  if (t == 1 && first.front != 0) {
    d.front_face = first.front;
    d.back_face = first.back;
    d.face_up = d.front_face;
    d.face_up_picture = letter_frame(d.face_up);
  } else {
    deal_letters_of_turn(d, t);
  }
  return true;
}
