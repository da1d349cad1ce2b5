/*
 * Splits loading in two: a plain file read, then a table build that runs once.
 */
#include "lexicon/pending_lexicon.h"

LexiconLoadResult PendingLexicon::read(const std::string& folder) { return read_lexicon_texts(folder, texts_); }

void PendingLexicon::make_tables() {
  std::call_once(made_, [this] {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      add_lexicon_text(static_cast<int>(i), texts_[i], tables_);
      std::string().swap(texts_[i]);  // the text is not needed once in its table
    }
  });
}

void PendingLexicon::move_into(Lexicon& lex) {
  // A second pass would overwrite lex with tables already moved from.
  if (moved_) return;
  make_tables();
  lex = std::move(tables_);
  moved_ = true;
}
