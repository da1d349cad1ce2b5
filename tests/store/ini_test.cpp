// The INI document: exact round trips of numbers, untouched unknown text, and
// reads of damaged text that fall back to their defaults.
#include <gtest/gtest.h>

#include <string>

#include "store/ini.h"

namespace {

TEST(IniNumbers, ReadBackExactlyAsWritten) {
  const double values[] = {0, 1, -1, 20, 0.5, 0.2, 0.1, 1.0 / 3, -0.25, 1e-7, 123456.789, 4.5e15, 1e300, 1e15 - 1};
  IniDocument doc;
  for (std::size_t i = 0; i < std::size(values); ++i) doc.set_number("n", std::to_string(i), values[i]);
  const IniDocument back = IniDocument::parse(doc.text());
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(back.number("n", std::to_string(i), -999), values[i]) << ini_number_text(values[i]);
}

TEST(IniNumbers, WholeNumbersArePlainIntegers) {
  EXPECT_EQ(ini_number_text(20), "20");
  EXPECT_EQ(ini_number_text(-1), "-1");
  EXPECT_EQ(ini_number_text(0.5), "0.5");
  EXPECT_EQ(ini_number_text(0.2), "0.2");
}

TEST(IniDocument, KeepsEverythingItWasNotAskedToChange) {
  const std::string before =
      "; written by hand\n"
      "stray=before any section\n"
      "[other]\n"
      "  Spaced Key  =  kept as is  \n"
      "garbage line without equals\n"
      "[high_scores]\n"
      "0=10\n"
      "# a comment between keys\n"
      "1 = 20\n"
      "\n"
      "[unknown]\n"
      "x=\xff\xfe not text\n";
  IniDocument doc = IniDocument::parse(before);
  doc.set_number("high_scores", "1", 55);  // an existing key: rewritten in its place
  doc.set_number("high_scores", "2", 7);   // a new key: after the section's last key
  doc.set_string("saved", "front_letter", "Q");  // a new section: at the end
  EXPECT_EQ(doc.text(),
            "; written by hand\n"
            "stray=before any section\n"
            "[other]\n"
            "  Spaced Key  =  kept as is  \n"
            "garbage line without equals\n"
            "[high_scores]\n"
            "0=10\n"
            "# a comment between keys\n"
            "1=55\n"
            "2=7\n"
            "\n"
            "[unknown]\n"
            "x=\xff\xfe not text\n"
            "[saved]\n"
            "front_letter=\"Q\"\n");
  EXPECT_EQ(doc.string("other", "Spaced Key", ""), "kept as is");
  EXPECT_EQ(doc.string("saved", "front_letter", ""), "Q");
}

struct NumberCase {
  const char* name;
  std::string text;
  double expected;  // the read of "k" in "s" with default 7
};

TEST(IniDocument, DamagedTextReadsAsTheDefault) {
  const NumberCase cases[] = {
      {"plain", "[s]\nk=5\n", 5},
      {"blanks and CRLF", "[s]\r\n  k =  5  \r\n", 5},
      {"quoted", "[s]\nk=\"5\"\n", 5},
      {"plus sign", "[s]\nk=+5\n", 5},
      {"byte-order mark", "\xEF\xBB\xBF[s]\nk=5\n", 5},
      {"no final line feed", "[s]\nk=5", 5},
      {"first of two", "[s]\nk=1\nk=2\n", 1},
      {"second block of a section", "[s]\nj=1\n[t]\n[s]\nk=3\n", 3},
      {"empty file", "", 7},
      {"no equals", "[s]\nk\n", 7},
      {"letters", "[s]\nk=abc\n", 7},
      {"trailing letters", "[s]\nk=5x\n", 7},
      {"empty value", "[s]\nk=\n", 7},
      {"infinity", "[s]\nk=inf\n", 7},
      {"not a number", "[s]\nk=nan\n", 7},
      {"out of range", "[s]\nk=1e999\n", 7},
      {"two signs", "[s]\nk=+-5\n", 7},
      {"hexadecimal", "[s]\nk=0x10\n", 7},
      {"no key", "[s]\n=5\n", 7},
      {"before any section", "k=5\n", 7},
      {"unclosed header", "[s\nk=5\n", 7},
      {"nul bytes", std::string("[s]\nk=\0\0\n", 10), 7},
      {"binary garbage", "\x01\x02\xff\xfe[\x80]]]===\n[s]\n\xc3\x28=1\nk=9\n", 9},
  };
  for (const auto& c : cases) {
    const IniDocument doc = IniDocument::parse(c.text);
    EXPECT_EQ(doc.number("s", "k", 7), c.expected) << c.name;
  }
}

TEST(IniDocument, WholeNumbersAndStringsRejectWhatTheyCannotHold) {
  const IniDocument doc = IniDocument::parse(
      "[s]\nhalf=2.5\nhuge=1e20\nneg=-3\nbad=\xff\xfeX\noverlong=\xc0\xaf\nword=\"caf\xc3\xa9\"\nstar=\"*\"\nbare=B\n");
  EXPECT_EQ(doc.whole("s", "half", 8), 8);
  EXPECT_EQ(doc.whole("s", "huge", 8), 8);
  EXPECT_EQ(doc.whole("s", "neg", 8), -3);
  EXPECT_EQ(doc.string("s", "bad", "A"), "A");
  EXPECT_EQ(doc.string("s", "overlong", "A"), "A");
  EXPECT_EQ(doc.string("s", "word", "A"), "caf\xc3\xa9");
  EXPECT_EQ(doc.string("s", "star", "A"), "*");
  EXPECT_EQ(doc.string("s", "bare", "A"), "B");
  EXPECT_EQ(doc.string("s", "missing", "A"), "A");
}

TEST(IniDocument, VeryLongLinesAreHandled) {
  const std::string long_value(2'000'000, '9');
  const std::string long_garbage(2'000'000, 'x');
  const IniDocument doc = IniDocument::parse("[s]\nk=" + long_value + "\n" + long_garbage + "\nj=4\n");
  EXPECT_EQ(doc.string("s", "k", ""), long_value);
  EXPECT_EQ(doc.number("s", "j", 0), 4);
  EXPECT_EQ(doc.whole("s", "k", 1), 1);  // a number far beyond an int
}

TEST(IniDocument, WrittenStringsStayOnOneLine) {
  IniDocument doc;
  doc.set_string("s", "k", "two\r\nlines");
  doc.set_number("s", "j", 3);
  const IniDocument back = IniDocument::parse(doc.text());
  EXPECT_EQ(back.string("s", "k", ""), "two  lines");
  EXPECT_EQ(back.number("s", "j", 0), 3);
}

// Text read and written back unchanged is the same text, whatever its line
// ends; a change of one key leaves every other read as it was, so carriage
// returns never drift from write to write.
TEST(IniDocument, LineEndsAreKeptSoWritesAreAFixedPoint) {
  const std::string texts[] = {
      "[s]\r\r\nk=0\r\r\nj=77\r\n",  // a stray carriage return before the line end
      "[s]\r\nk=5\r\n",               // Windows line ends
      "[s]\nk=5",                     // no final line feed
      "[s]\nk=5\r",                   // a carriage return and no line feed at the end
      "[s]\r\nk=1\n\r\n\r\r\r\nj=2\r\r",
      "\r\n\r\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(IniDocument::parse(text).text(), text);
    IniDocument doc = IniDocument::parse(text);
    const double k = doc.number("s", "k", -1), j = doc.number("s", "j", -1);
    for (int write = 0; write < 3; ++write) {
      doc.set_number("other", "n", write);  // an unrelated key, written three times
      doc = IniDocument::parse(doc.text());
      EXPECT_EQ(doc.number("s", "k", -1), k);
      EXPECT_EQ(doc.number("s", "j", -1), j);
      EXPECT_EQ(doc.number("other", "n", -1), write);
    }
  }
}

TEST(IniDocument, TrailingCarriageReturnsAreNotPartOfAValue) {
  const IniDocument doc = IniDocument::parse(
      "[high_scores]\r\r\n0=77\r\r\n1 = 5\r\r\r\n[section]\r\r\ntips=1\r\r\n[saved]\r\r\nfront_letter=\"Q\"\r\r\n"
      "[mac]\rk=1\r");
  EXPECT_EQ(doc.number("high_scores", "0", 0), 77);
  EXPECT_EQ(doc.whole("high_scores", "1", 0), 5);
  EXPECT_EQ(doc.whole("section", "tips", 0), 1);
  EXPECT_EQ(doc.string("saved", "front_letter", "A"), "Q");
}

TEST(IniDocument, AddedLinesEndAsTheDocumentsFirstLine) {
  IniDocument doc = IniDocument::parse("[s]\r\nk=5\r\n");
  doc.set_number("s", "k", 6);
  doc.set_number("s", "j", 7);
  doc.set_number("t", "i", 8);
  EXPECT_EQ(doc.text(), "[s]\r\nk=6\r\nj=7\r\n[t]\r\ni=8\r\n");
}

}  // namespace
