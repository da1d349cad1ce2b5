#include "store/saved_slot.h"

#include <climits>
#include <cmath>
#include <string>

#include "board/board.h"
#include "store/ini.h"

namespace {

constexpr const char* kSaved = "saved";
constexpr int kOwnerOffset = 30;
constexpr int kAbsent = INT_MIN;  // a whole-number read that found no whole number

// A whole number in [lo, hi] when the key is there; a missing key passes.
bool whole_in_range_if_present(const IniDocument& doc, const std::string& section, const std::string& key, int lo,
                               int hi) {
  if (!doc.has(section, key)) return true;
  const int v = doc.whole(section, key, kAbsent);
  return v != kAbsent && v >= lo && v <= hi;
}

bool upper_letter(char c) { return c >= 'A' && c <= 'Z'; }
bool lower_letter(char c) { return c >= 'a' && c <= 'z'; }

bool tile_face_ok(const IniDocument& doc, const char* key) {
  if (!doc.has(kSaved, key)) return true;
  const std::string face = doc.string(kSaved, key, "");
  return face.size() == 1 && upper_letter(face[0]);
}

// The owner code a cell's letter calls for.
int owner_of(char letter) {
  if (upper_letter(letter)) return kOwnerPlayer;
  if (lower_letter(letter)) return kOwnerComputer;
  return kOwnerEmpty;
}

bool cell_ok(const IniDocument& doc, int c, int r) {
  const std::string section = std::to_string(c), key = std::to_string(r);
  char letter = kEmptyCell;
  if (doc.has(section, key)) {
    const std::string text = doc.string(section, key, "");
    if (text.size() != 1) return false;
    letter = text[0];
    if (letter != kEmptyCell && !upper_letter(letter) && !lower_letter(letter)) return false;
  }
  const std::string owner_section = std::to_string(c + kOwnerOffset), owner_key = std::to_string(r + kOwnerOffset);
  if (!doc.has(owner_section, owner_key)) return true;  // reads as "owner unknown": the cell shows nothing
  return doc.whole(owner_section, owner_key, kAbsent) == owner_of(letter);
}

}  // namespace

bool saved_slot_valid(const IniDocument& doc) {
  if (!whole_in_range_if_present(doc, kSaved, "ns", 5, 15)) return false;
  if (!whole_in_range_if_present(doc, kSaved, "tiles_left", 0, 35)) return false;
  if (!whole_in_range_if_present(doc, kSaved, "difficulty", 1, 10)) return false;
  if (doc.has(kSaved, "defense") && std::isnan(doc.number(kSaved, "defense", NAN))) return false;
  if (!tile_face_ok(doc, "front_letter") || !tile_face_ok(doc, "back_letter")) return false;
  const int ns = doc.whole(kSaved, "ns", 10);
  for (int c = 0; c < ns; ++c)
    for (int r = 0; r < ns; ++r)
      if (!cell_ok(doc, c, r)) return false;
  return true;
}
