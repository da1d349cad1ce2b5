#pragma once
// Whether the save slot holds a position that Save could have written, checked
// as a whole: every key there, every number in its range (board size, tiles
// left, level, a strategy weight of the menu, whole scores that a match can
// reach), every cell a letter or empty with the owner code its letter calls
// for, the tiles on the board agreeing with the tiles left, and an empty cell
// to play on. Anything else counts as no saved game at all, rather than being
// resumed as a broken match.
class IniDocument;

bool saved_slot_valid(const IniDocument& doc);
