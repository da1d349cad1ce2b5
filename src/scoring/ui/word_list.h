#pragma once
// The word lists under the board: the words that each side's latest move
// scored and what they were worth, the player's on the left, the computer's
// on the right. Both read their side's move record every frame.
#include <string>

#include "engine/element.h"
#include "engine/types.h"

class Game;
struct MoveRecord;

// How one side's list is laid out.
struct WordListLayout {
  std::string kind;       // "word list" / "comp word list"
  std::string heading;    // "----Your Words----" / "--Computer's Words--"
  double x_of_w = 0;      // the list's centre as a share of w
  double words_below = 0; // the words' top below board_bottom
  double divide_7 = 1.3, divide_8 = 1.3;  // scale divisors for 7 and 8 words (1.5 from 9 on)
};

class WordList : public eng::Element {
 public:
  static constexpr int kMostWords = 15;  // more than this and the words are not shown

  WordList(Game& g, WordListLayout layout, const MoveRecord& record);
  void draw() override;

 private:
  Game& g_;
  WordListLayout layout_;
  const MoveRecord& record_;
};

// The points line: "for 1 point!", "for 27 points!", ...; empty for a move worth nothing.
std::string points_line(double points);
// The words 1 to n of the record joined by single blanks; empty with none or more than 15.
std::string words_line(const MoveRecord& r);
// The words' scale divisor for n words: 1 up to 6, then the layout's for 7 and 8, 1.5 from 9.
double words_divisor(const WordListLayout& layout, int n);

// Replaces the player's and the computer's word-list displays by fresh ones.
void replace_word_lists(Game& g);
