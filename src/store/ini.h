#pragma once
// An INI text document: named sections of key = value lines. It keeps every
// line it does not understand (comments, garbage, keys it was never asked
// about) as it stands, in its place, so that writing the document back changes
// only the keys that were set. Reads name a default that is returned whenever
// the key is absent or its text cannot be read as asked.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniDocument {
 public:
  // Never fails: a line that is neither a section header nor key = value is kept as text.
  static IniDocument parse(std::string_view text);
  // The whole document. Every line keeps the exact end it was read with (line
  // feed, carriage return and line feed, or none on a last line), so that text
  // read and written back unchanged is the same text, byte for byte; lines the
  // document adds end as the document's first line does.
  std::string text() const;

  bool has(std::string_view section, std::string_view key) const;
  // A number; the default when the key is absent or its value is not a finite number.
  double number(std::string_view section, std::string_view key, double fallback) const;
  // A whole number that fits an int; the default otherwise (also for 2.5 or 1e20).
  int whole(std::string_view section, std::string_view key, int fallback) const;
  // A string, without the quotes it was written with; the default when the key
  // is absent or its text is not valid UTF-8.
  std::string string(std::string_view section, std::string_view key, std::string_view fallback) const;

  // Numbers are written so that they read back exactly: whole numbers as plain
  // integers, others in their shortest round-trip form.
  void set_number(std::string_view section, std::string_view key, double value);
  // Strings are written in double quotes; line breaks in them become blanks.
  void set_string(std::string_view section, std::string_view key, std::string_view value);
  // A value's text as it is to stand in the file (from ini_number_text or ini_string_text).
  void set_text(std::string_view section, std::string_view key, const std::string& value_text);

 private:
  struct Line {
    std::string text;                    // the line as it stands in the file, without its end
    std::string end;                     // "\n", "\r\n", "\r" or "" (a last line)
    std::size_t value_begin = 0, value_size = 0;  // the trimmed value inside text (entries only)
  };
  struct Section {
    std::string name;
    bool has_header = false;             // false only for the lines before the first header
    std::vector<Line> lines;             // the lines after the header
    std::map<std::string, std::size_t, std::less<>> keys;  // key -> its first line
    std::size_t last_entry_end = 0;      // where a new key goes: after the last entry line
  };

  const Line* find(std::string_view section, std::string_view key) const;
  std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
  Section& section_for_writing(std::string_view name);
  static void add_line(Section& sec, std::string text, std::string end);

  std::string new_line_end_ = "\n";  // the end of lines the document adds
  std::vector<Section> sections_;  // [0]: the lines before the first header
  std::map<std::string, std::vector<std::size_t>, std::less<>> by_name_;  // name -> its blocks in order
};

// The text a number is stored as (exposed for tests of the round trip).
std::string ini_number_text(double value);
// The text a string is stored as: in double quotes, line breaks made blanks.
std::string ini_string_text(std::string_view value);
