#pragma once
// The operations on the store file save.ini (at GameState::store_path). Each
// one is a single access: it reads the file, makes its changes on that copy and
// writes the whole file back at once; an operation that only reads writes
// nothing. A missing file, a missing key or a value that cannot be read gives
// the read's default, and keys the game does not know are kept as they are.
// Failed writes are silent, except for saving a match, which reports them.
#include <array>

#include "store/ini.h"
#include "store/records.h"

struct GameState;

// The copy of the file that one access reads and changes. A file that is there
// but cannot be read is never written over, since the write would replace
// every record in it with the few keys of that one access.
struct StoreCopy {
  IniDocument doc;
  bool writable = true;
};

// Every store access of a state goes through these two.
StoreCopy read_store(GameState& s);
bool write_store(GameState& s, const StoreCopy& copy);

// Where each medal flag lives in the file.
struct FlagKey {
  int Records::*flag;
  const char* section;
  const char* key;
};
extern const std::array<FlagKey, 9> kFlagKeys;

// The section of the high-score list of a tile count (20, 25, 30, 35).
const char* high_score_section(int tiles);

// 1. Start-up: the four lists (keys "0" to "4", sorted highest first), then in a
//    second access the nine medal flags.
void load_records(GameState& s);
// 2. A victory: the player's score joins the list of settings.tl_set, which is
//    sorted highest first; its first five entries are written.
void record_victory(GameState& s);
// 3. A medal flag (&Records::good_d_20 ...) becomes 1, in memory and in the file.
void earn_flag(GameState& s, int Records::*flag);
// 4. The four lists become five 0s each, in memory and in the file.
void clear_scores(GameState& s);
// 5. The nine flags become 0, in memory and in the file.
void clear_achievements(GameState& s);
// 6. Match set-up: `tips` of section `section` into match.need_tips.
void read_tips_flag(GameState& s);
// 7. The first hint has been passed: `tips` = 1.
void mark_tips_seen(GameState& s);
// 8. Whether a match has been saved (`tiles_left` in `saved` reads other than
//    200) and the slot holds a position the game could have written
//    (store/saved_slot.h); a slot that does not counts as none. Only reads.
bool saved_match_present(GameState& s);

// 9. The saved match. Saving writes section `saved` (score, comp_score,
//    tiles_left, front_letter, back_letter, defense, difficulty, ns) and, for
//    every cell, its letter under section c / key r and its owner code under
//    section c + 30 / key r + 30. Returns whether the file was really written.
bool save_match(GameState& s);
// Resuming, first access: the saved board size (default 10; one outside 5 to 15 reads as 10).
int load_saved_board_size(GameState& s);
// Resuming, second access, once the grids are built at that size: both scores
// (printscore too), tl, defense, difficulty, every cell's letter and owner, and
// the tile in hand into frontletter / backletter. A letter that is not "*" or a
// single letter reads as "*", an owner code other than -1, 1 or 20 as 100, a
// skill level outside 1 to 10 as 8, a tile letter that is not a letter as its default.
void load_saved_match(GameState& s);
