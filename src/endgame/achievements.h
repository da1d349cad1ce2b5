#pragma once
// The medals: awarded to the flags in memory and in the store at once, their
// captions set for the flights, and returned so that the screen can start
// the flight timers.
#include "endgame/awards.h"
#include "store/records.h"
#include "store/store_access.h"

// Where an award is written: the medal flags, the store that keeps them and
// the captions of the flights.
struct MedalBook {
  Records& records;
  StoreAccess& store;
  EndState& captions;
};

// Play medals, after each board check of the player's tile: every threshold of
// 25, 50 and 75 that the move's `playscore` reaches for the first time. The
// play caption shows the highest threshold awarded.
MedalAwards achieve_playscore(const MedalBook& book, double playscore);
// Direction medals, after achieve_playscore: the medal for exactly `lines`
// lines scored by the move (2, 3 or 4), the first time only.
MedalAwards achieve_direction(const MedalBook& book, int lines);
// Hold medals at every match end: the computer held to 20, 15, 10 points or
// fewer, awarded and stored every time, earned before or not. The shared hold
// caption shows the last one awarded.
MedalAwards award_hold_medals(const MedalBook& book, double comp_score);
