#pragma once
// One change that a store write makes to the file. Changes are kept as changes,
// not as the file they produced, so that a write that failed can be made again
// later on whatever the file holds by then.
#include <string>
#include <vector>

struct StoreChange {
  std::string section, key;
  std::string text;        // the value's text as written (a plain change)
  bool add_score = false;  // instead: `score` joins the high-score list of `section`
  double score = 0;
};

// Changes not yet in the file, oldest first: written with the next write that
// succeeds, and at exit.
using PendingStoreChanges = std::vector<StoreChange>;
