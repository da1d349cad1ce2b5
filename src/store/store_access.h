#pragma once
// How the game reaches its store file, and the changes that wait to be written
// to it: what every store operation is given.
#include <string>

#include "store/store_change.h"

class StoreFs;

struct StoreAccess {
  std::string path;       // the store file save.ini; empty: no store (a game of the rules alone)
  StoreFs* fs = nullptr;  // the file access; null: the real file system
  // Whether a write makes the store's folder when it is missing: so for the
  // default store, whose folder a fresh install lacks; a store named on the
  // command line must be in a folder that exists (a typo makes no folders).
  bool makes_folder = true;
  PendingStoreChanges pending;  // changes that failed to be written
};
