#include "store/ini.h"
#include "base/real_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

// Blanks around keys and values. A carriage return is one too: a file whose
// lines end in more than one (as an editor or a copy between systems leaves
// them) must read "0=77\r" as 77, not as a value that is no number.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

std::string_view unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra;
    std::uint32_t cp;
    if (c < 0x80) { ++i; continue; }
    if (c >= 0xC2 && c <= 0xDF) { extra = 1; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { extra = 2; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { extra = 3; cp = c & 0x07; }
    else return false;
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

// The key of a key = value line, or nothing for any other line.
struct EntryParts {
  std::string_view key, value;
  std::size_t value_begin = 0;
};
std::optional<EntryParts> entry_parts(std::string_view line) {
  const auto body = trim(line);
  if (body.empty() || body.front() == ';' || body.front() == '#' || body.front() == '[') return std::nullopt;
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const auto key = trim(line.substr(0, eq));
  if (key.empty()) return std::nullopt;
  const auto rest = line.substr(eq + 1);
  const auto value = trim(rest);
  const std::size_t begin = value.empty() ? line.size() : static_cast<std::size_t>(value.data() - line.data());
  return EntryParts{key, value, begin};
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> header_name(std::string_view line) {
  const auto body = trim(line);
  if (body.empty() || body.front() != '[') return std::nullopt;
  const auto close = body.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trim(body.substr(1, close - 1));
}

}  // namespace

std::string ini_number_text(double value) {
  // Whole numbers well inside the exact range of a double print as integers.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  return real_text(value);
}

void IniDocument::add_line(Section& sec, std::string text, std::string end) {
  Line line{std::move(text), std::move(end)};
  if (const auto parts = entry_parts(line.text)) {
    line.value_begin = parts->value_begin;
    line.value_size = parts->value.size();
    const std::size_t index = sec.lines.size();
    sec.keys.try_emplace(std::string(parts->key), index);  // the first of duplicate keys counts
    sec.last_entry_end = index + 1;
  }
  sec.lines.push_back(std::move(line));
}

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument doc;
  doc.sections_.emplace_back();
  std::size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    const auto nl = text.find('\n', pos);
    const std::size_t stop = nl == std::string_view::npos ? text.size() : nl + 1;
    std::string_view line = text.substr(pos, stop - pos);
    pos = stop;
    // One line end: a line feed, with the one carriage return before it. Any
    // other carriage return belongs to the line's text and is kept in it.
    std::size_t end_size = 0;
    if (!line.empty() && line.back() == '\n') ++end_size;
    if (line.size() > end_size && line[line.size() - end_size - 1] == '\r') ++end_size;
    const std::string end(line.substr(line.size() - end_size));
    line.remove_suffix(end_size);
    // Added lines end as the first line does. Its end never changes by a write
    // (a last line without a line feed gets one), so neither does this choice.
    if (first && !end.empty() && end.front() == '\r') doc.new_line_end_ = "\r\n";

    // A byte-order mark is not part of the first line's meaning.
    std::string_view meaning = line;
    if (first && meaning.substr(0, 3) == "\xEF\xBB\xBF") meaning.remove_prefix(3);
    first = false;

    if (const auto name = header_name(meaning)) {
      Section sec;
      sec.name = std::string(*name);
      sec.has_header = true;
      doc.sections_.push_back(std::move(sec));
      doc.by_name_[doc.sections_.back().name].push_back(doc.sections_.size() - 1);
      // The header's own text is kept as the block's first line.
      doc.sections_.back().lines.push_back(Line{std::string(line), end});
      doc.sections_.back().last_entry_end = 1;
      continue;
    }
    add_line(doc.sections_.back(), std::string(line), end);
  }
  return doc;
}

std::string IniDocument::text() const {
  std::string out;
  const Line* last = nullptr;
  for (const auto& sec : sections_)
    for (const auto& line : sec.lines) {
      // A line read without a line feed that is no longer last gets one, so
      // that it does not run into the line after it.
      if (last && (last->end.empty() || last->end.back() != '\n')) out += '\n';
      out += line.text;
      out += line.end;
      last = &line;
    }
  return out;
}

const IniDocument::Line* IniDocument::find(std::string_view section, std::string_view key) const {
  const auto blocks = by_name_.find(section);
  if (blocks == by_name_.end()) return nullptr;
  for (const std::size_t b : blocks->second) {
    const auto& sec = sections_[b];
    const auto it = sec.keys.find(key);
    if (it != sec.keys.end()) return &sec.lines[it->second];
  }
  return nullptr;
}

std::optional<std::string_view> IniDocument::value(std::string_view section, std::string_view key) const {
  const Line* line = find(section, key);
  if (!line) return std::nullopt;
  return std::string_view(line->text).substr(line->value_begin, line->value_size);
}

bool IniDocument::has(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

double IniDocument::number(std::string_view section, std::string_view key, double fallback) const {
  const auto v = value(section, key);
  if (!v) return fallback;
  auto text = trim(unquote(*v));
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double out = 0;
  const auto res = read_real(text.data(), text.data() + text.size(), out);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(out))
    return fallback;
  return out;
}

int IniDocument::whole(std::string_view section, std::string_view key, int fallback) const {
  constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
  const double v = number(section, key, kNotANumber);
  if (std::isnan(v) || v != std::trunc(v) || v < std::numeric_limits<int>::min() ||
      v > std::numeric_limits<int>::max())
    return fallback;
  return static_cast<int>(v);
}

std::string IniDocument::string(std::string_view section, std::string_view key, std::string_view fallback) const {
  const auto v = value(section, key);
  if (!v) return std::string(fallback);
  const auto text = unquote(*v);
  if (!valid_utf8(text)) return std::string(fallback);
  return std::string(text);
}

IniDocument::Section& IniDocument::section_for_writing(std::string_view name) {
  const auto blocks = by_name_.find(name);
  if (blocks != by_name_.end()) return sections_[blocks->second.front()];
  Section sec;
  sec.name = std::string(name);
  sec.has_header = true;
  sec.lines.push_back(Line{"[" + sec.name + "]", new_line_end_});
  sec.last_entry_end = 1;
  sections_.push_back(std::move(sec));
  by_name_[sections_.back().name].push_back(sections_.size() - 1);
  return sections_.back();
}

void IniDocument::set_text(std::string_view section, std::string_view key, const std::string& value_text) {
  Line line{std::string(key) + "=" + value_text, new_line_end_, key.size() + 1, value_text.size()};
  const auto blocks = by_name_.find(section);
  if (blocks != by_name_.end()) {
    for (const std::size_t b : blocks->second) {
      auto& sec = sections_[b];
      const auto it = sec.keys.find(key);
      if (it != sec.keys.end()) {
        line.end = sec.lines[it->second].end;  // the line keeps its place and its end
        sec.lines[it->second] = std::move(line);
        return;
      }
    }
  }
  // A new key goes after the last key of its section, so every known line index stays valid.
  Section& sec = section_for_writing(section);
  const std::size_t at = sec.last_entry_end;
  sec.lines.insert(sec.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  sec.keys.emplace(std::string(key), at);
  sec.last_entry_end = at + 1;
}

void IniDocument::set_number(std::string_view section, std::string_view key, double value) {
  set_text(section, key, ini_number_text(value));
}

std::string ini_string_text(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) quoted += (c == '\r' || c == '\n') ? ' ' : c;
  quoted += '"';
  return quoted;
}

void IniDocument::set_string(std::string_view section, std::string_view key, std::string_view value) {
  set_text(section, key, ini_string_text(value));
}
