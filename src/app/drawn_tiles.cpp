/*
 * Cross-checks the drawn elements of a state dump against its letter and owner grids. A first pass
 * turns each tile or letter picture's position back into a cell, tests it against that cell and
 * counts it. A second pass then demands one body and one letter on every cell that is not empty.
 * The first disagreement ends the check.
 */
#include "app/drawn_tiles.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/deck.h"

namespace {

using nlohmann::json;

enum class Side { player, computer };
enum class Part { body, letter, both };  // a resumed tile is drawn as one element

struct PieceKind {
  const char* kind;
  Side side;
  Part part;
};

constexpr PieceKind kPieces[] = {
    {"landed tile", Side::player, Part::body},
    {"landed letter", Side::player, Part::letter},
    {"resumed tile", Side::player, Part::both},
    {"landed computer tile", Side::computer, Part::body},
    {"landed computer letter", Side::computer, Part::letter},
    {"arriving tile", Side::computer, Part::body},
    {"arriving letter", Side::computer, Part::letter},
    {"resumed computer tile", Side::computer, Part::both},
};

const PieceKind* piece_kind(const std::string& kind) {
  for (const PieceKind& p : kPieces)
    if (kind == p.kind) return &p;
  return nullptr;
}

std::string cell_name(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }

}  // namespace

// The dump must hold the keys read here, as dump_state writes them: a const json object does not
// add a missing key on lookup.
std::string drawn_tiles_mismatch(const json& dump) {
  const json& v = dump["values"];
  const int ns = v["ns"];
  const double q = v["squaresize"], left = v["old_Hoffset"], top = v["Voffset"];
  const json& board = dump["board"];
  const json& owners = dump["case_board"];
  // Per cell: the bodies and letters drawn on it.
  std::map<std::pair<int, int>, std::pair<int, int>> drawn;
  for (const json& el : dump["elements"]) {
    const PieceKind* p = piece_kind(el["kind"].get<std::string>());
    if (p == nullptr) continue;
    const double x = el["x"], y = el["y"];
    // Undoes the placing of a picture at its cell's centre. With left 20 and q 100, x 270 gives
    // (270 - 20 - 50) / 100 = 2, and rounding absorbs an offset of under half a cell.
    const int c = static_cast<int>(std::lround((x - left - q / 2) / q));
    const int r = static_cast<int>(std::lround((y - top - q / 2) / q));
    const std::string what = std::string("a ") + p->kind;
    if (c < 0 || r < 0 || c >= ns || r >= ns) return what + " is drawn off the board";
    const std::string cell = board[r][c];
    const int owner = owners[r][c];
    // Text that is not exactly one character becomes '?', which lies in neither letter range and
    // so fails the test below.
    const char l = cell.size() == 1 ? cell[0] : '?';
    const bool ours = p->side == Side::player ? (owner == kOwnerPlayer && l >= 'A' && l <= 'Z')
                                              : (owner == kOwnerComputer && l >= 'a' && l <= 'z');
    if (!ours) return what + " is drawn on cell " + cell_name(c, r) + ", which holds \"" + cell + "\" with owner " +
                      std::to_string(owner);
    if (p->part != Part::body && static_cast<int>(el["frame"].get<double>()) != letter_frame(l))
      return what + " on cell " + cell_name(c, r) + " shows another letter than \"" + cell + "\"";
    auto& [bodies, letters] = drawn[{c, r}];
    // Each comparison adds 0 or 1, so a resumed tile, being Part::both, raises both counts.
    bodies += p->part != Part::letter;
    letters += p->part != Part::body;
  }
  for (int r = 0; r < ns; ++r) {
    for (int c = 0; c < ns; ++c) {
      const std::string cell = board[r][c];
      if (cell == std::string(1, kEmptyCell)) continue;
      // A cell with nothing drawn gets a fresh pair of zeros here and is reported with 0 tiles and
      // 0 letters.
      const auto [bodies, letters] = drawn[{c, r}];
      if (bodies != 1 || letters != 1)
        return "cell " + cell_name(c, r) + " holds \"" + cell + "\" but " + std::to_string(bodies) + " tiles and " +
               std::to_string(letters) + " letters are drawn on it";
    }
  }
  return "";
}
