// Reading the fifteen lexicon files, and finding the folder they live in.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "lexicon/lexicon.h"

namespace fs = std::filesystem;

std::string LexiconLoadResult::message() const {
  if (ok) return {};
  return "Cannot read the word file '" + missing_file + "' in the folder '" + folder + "'.";
}

namespace {
// The whole file in one read. False when it cannot be opened or read (missing,
// a folder, no permission, an I/O error).
bool read_whole_file(const fs::path& path, std::string& text) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  text.clear();
  if (!ec) text.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, got);
  return !std::ferror(file.get());
}

// Calls add(line) for each line, without its line end and otherwise unchanged,
// as reading line by line does: a last line without one counts, the empty text
// after a final line end does not. A line end is '\n' or "\r\n", so that files
// saved with either end load the same words.
template <class Add>
void for_each_line(std::string_view text, Add&& add) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const void* nl = std::memchr(text.data() + pos, '\n', text.size() - pos);
    const std::size_t end = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text.data()) : text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    add(line);
    pos = end + 1;
  }
}

std::size_t count_lines(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += (c == '\n');
  return n + 1;
}

void add_words(std::string_view text, WordSet& set) {
  set.reserve(set.size() + count_lines(text));
  for_each_line(text, [&](std::string_view line) { set.insert(line); });
}

void add_values(std::string_view text, ThreatTable& table) {
  table.reserve(table.size() + count_lines(text));
  for_each_line(text, [&](std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;  // would give an empty key, which no lookup builds
    table.insert(line.substr(0, eq), line.substr(eq + 1));
  });
}
}  // namespace

void add_lexicon_text(int index, std::string_view text, Lexicon& lex) {
  WordSet* words[7] = {&lex.words[2], &lex.words[3], &lex.words[4], &lex.words[5],
                       &lex.common_words[2], &lex.common_words[3], &lex.common_words[4]};
  ThreatTable* tables[8] = {&lex.threats[2], &lex.threats[3], &lex.threats[4], &lex.threats[5],
                            &lex.common_threats[2], &lex.common_threats[3], &lex.common_threats[4],
                            &lex.common_threats[5]};
  if (index < 0 || index >= 15) return;
  if (index < 7) {
    add_words(text, *words[index]);
  } else {
    add_values(text, *tables[index - 7]);
  }
}

LexiconLoadResult load_lexicon(const std::string& folder, Lexicon& lex) {
  const fs::path dir(folder);
  std::string text;
  for (int i = 0; i < 15; ++i) {
    if (!read_whole_file(dir / kLexiconFiles[i], text)) return {false, kLexiconFiles[i], folder};
    add_lexicon_text(i, text, lex);
  }
  return {};
}

LexiconLoadResult read_lexicon_texts(const std::string& folder,
                                     std::array<std::string, std::size(kLexiconFiles)>& texts) {
  const fs::path dir(folder);
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!read_whole_file(dir / kLexiconFiles[i], texts[i])) return {false, kLexiconFiles[i], folder};
  return {};
}

std::string find_lexicon_folder(const std::string& explicit_folder, const std::string& executable_dir) {
  if (!explicit_folder.empty()) return explicit_folder;
  if (!executable_dir.empty()) {
    // A build keeps its words in data/ beside the executable; an installed tree
    // keeps them in share/flipword/ beside bin/ (or where the install folders
    // were set to), wherever the tree was moved.
    // A path that cannot be examined (too long, no permission) counts as absent.
    const fs::path exe(executable_dir);
#ifdef FLIPWORD_SHARE_FROM_BIN
    const fs::path installed = exe / FLIPWORD_SHARE_FROM_BIN;  // the configured install folders
#else
    const fs::path installed = exe / ".." / "share" / "flipword";
#endif
    for (const fs::path& folder : {exe / "data", installed}) {
      std::error_code ec;
      if (fs::exists(folder / kLexiconFiles[0], ec)) return folder.lexically_normal().string();
    }
  }
#ifdef FLIPWORD_SHARE_DIR
  return FLIPWORD_SHARE_DIR;
#else
  return "data";
#endif
}
