#pragma once
// Whether the save slot holds a position this game could have written. A slot
// that does not (a board size, tile count or level out of range, a strategy
// weight that is not a number, a cell or tile face that is not a letter, an
// owner code that disagrees with its cell's letter) is treated as no saved
// game at all, rather than resumed as a broken match. Keys that are missing
// are fine: they read as their defaults.
class IniDocument;

bool saved_slot_valid(const IniDocument& doc);
