#pragma once
// Word lists read from their files at once and made into tables later: the
// first screen does not need them, a match does. The tables are made once,
// by whoever asks first (the background thread ahead of need, or the match
// that needs them, which waits if that thread is at it); either way they are
// the same tables load_lexicon makes.
#include <array>
#include <mutex>
#include <string>

#include "lexicon/lexicon.h"

class PendingLexicon {
 public:
  // Reads the fifteen files' text from `folder`; a file that cannot be read is reported now.
  LexiconLoadResult read(const std::string& folder);
  // Makes the tables from the text read, once; safe to call from any thread.
  void make_tables();
  // Makes the tables if no one has yet, then moves them into `lex`; later calls leave `lex` alone.
  // Called on one thread only (the one that owns `lex`).
  void move_into(Lexicon& lex);

 private:
  std::array<std::string, std::size(kLexiconFiles)> texts_;
  Lexicon tables_;
  std::once_flag made_;
  bool moved_ = false;
};
