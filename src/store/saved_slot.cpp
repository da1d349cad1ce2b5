#include "store/saved_slot.h"

#include <algorithm>
#include <climits>
#include <string>

#include "board/board.h"
#include "board/position.h"
#include "opponent/strength.h"
#include "store/ini.h"

namespace {

constexpr const char* kSaved = "saved";
constexpr int kOwnerOffset = 30;
constexpr int kAbsent = INT_MIN;  // a whole-number read that found no whole number
// No match can score more: 35 tiles, each finishing at most every window
// through its cell, read both ways, at 27 points for the longest.
constexpr int kMostPoints = 35 * 2 * 4 * (5 * 27 + 4 * 9 + 3 * 3 + 2 * 1);

bool whole_in_range(const IniDocument& doc, const std::string& section, const std::string& key, int lo, int hi) {
  const int v = doc.whole(section, key, kAbsent);
  return v != kAbsent && v >= lo && v <= hi;
}

bool upper_letter(char c) { return c >= 'A' && c <= 'Z'; }
bool lower_letter(char c) { return c >= 'a' && c <= 'z'; }

bool tile_face_ok(const IniDocument& doc, const char* key) {
  if (!doc.has(kSaved, key)) return false;
  const std::string face = doc.string(kSaved, key, "");
  return face.size() == 1 && upper_letter(face[0]);
}

bool defense_ok(const IniDocument& doc) {
  if (!doc.has(kSaved, "defense")) return false;
  const double v = doc.number(kSaved, "defense", -1);
  return v == kFullStrengthDefense || std::find(kDefenseWeights.begin(), kDefenseWeights.end(), v) != kDefenseWeights.end();
}

// The owner code a cell's letter calls for.
int owner_of(char letter) {
  if (upper_letter(letter)) return kOwnerPlayer;
  if (lower_letter(letter)) return kOwnerComputer;
  return kOwnerEmpty;
}

// The cell's letter as saved, or 0 when the cell is missing or damaged.
char cell_letter(const IniDocument& doc, int c, int r) {
  const std::string section = std::to_string(c), key = std::to_string(r);
  if (!doc.has(section, key)) return 0;
  const std::string text = doc.string(section, key, "");
  if (text.size() != 1) return 0;
  const char letter = text[0];
  if (letter != kEmptyCell && !upper_letter(letter) && !lower_letter(letter)) return 0;
  const std::string owner_section = std::to_string(c + kOwnerOffset), owner_key = std::to_string(r + kOwnerOffset);
  if (doc.whole(owner_section, owner_key, kAbsent) != owner_of(letter)) return 0;
  return letter;
}

}  // namespace

bool saved_slot_valid(const IniDocument& doc) {
  if (!whole_in_range(doc, kSaved, "ns", 5, 15)) return false;
  // A slot is saved only with a tile in hand, so at least one is left.
  if (!whole_in_range(doc, kSaved, "tiles_left", 1, kMatchTileCounts.back())) return false;
  if (!whole_in_range(doc, kSaved, "difficulty", 1, 10)) return false;
  if (!whole_in_range(doc, kSaved, "score", 0, kMostPoints)) return false;
  if (!whole_in_range(doc, kSaved, "comp_score", 0, kMostPoints)) return false;
  if (!defense_ok(doc)) return false;
  if (!tile_face_ok(doc, "front_letter") || !tile_face_ok(doc, "back_letter")) return false;
  const int ns = doc.whole(kSaved, "ns", 0);
  int player = 0, computer = 0, empty = 0;
  for (int c = 0; c < ns; ++c) {
    for (int r = 0; r < ns; ++r) {
      const char letter = cell_letter(doc, c, r);
      if (letter == 0) return false;
      player += upper_letter(letter);
      computer += lower_letter(letter);
      empty += letter == kEmptyCell;
    }
  }
  // The player's tiles placed and in hand make one of the match's tile counts;
  // the computer has replied to each of them, and has one more if it opened.
  const int tiles = player + doc.whole(kSaved, "tiles_left", 0);
  if (std::find(kMatchTileCounts.begin(), kMatchTileCounts.end(), tiles) == kMatchTileCounts.end()) return false;
  if (computer != player && computer != player + 1) return false;
  return empty > 0;
}
