/*
 * Turns the program's arguments into a CommandLine, or into one error message at the first
 * argument it can't accept. The parser walks the arguments once, and options that take a value
 * consume the next argument too. Numbers and sizes go through strict helpers that refuse partial
 * matches. A final check covers rules between options, so their order doesn't matter. On failure
 * the output may already hold earlier options, so callers must look at the result first.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {

// The whole text must be the number: "12" passes, while "12px", " 12", "+12", an empty text and a
// value too large for T all fail. On failure `out` keeps its old value.
template <class T>
bool parse_number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

constexpr int kMinDisplaySide = 16, kMaxDisplaySide = 16384;

// Empty when `text` is a display size within the allowed range, else what is wrong with it.
std::string parse_size(const std::string& text, int& w, int& h) {
  // Splits at the first x: "800x600" gives 800 and 600, but "800x600x2" fails because "600x2" is
  // not a number.
  const auto x = text.find('x');
  if (x == std::string::npos || !parse_number(text.substr(0, x), w) || !parse_number(text.substr(x + 1), h))
    return "--display needs WxH in pixels, not " + text;
  // Both limits are allowed: 16x16384 passes, 15x600 does not.
  if (w < kMinDisplaySide || h < kMinDisplaySide || w > kMaxDisplaySide || h > kMaxDisplaySide)
    return "--display " + text + " is out of range: each side is " + std::to_string(kMinDisplaySide) + " to " +
           std::to_string(kMaxDisplaySide) + " pixels";
  return {};
}

}  // namespace

bool parse_command_line(int argc, const char* const* argv, CommandLine& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Advancing i here makes the loop step over the value, which is taken as it stands even if it
    // begins with a dash.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    // An empty name would quietly fall back to the default.
    auto named = [&](const std::string& name) {
      if (name.empty()) error = arg + " needs a name, not an empty text";
      return !name.empty();
    };
    std::string v;
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--new-game") {
      out.new_game = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      if (!parse_number(v, out.seed)) {
        error = "--seed needs a whole number, not " + v;
        return false;
      }
      // Lets a seed that was typed be told from the field's initial value, even when the two are
      // equal.
      out.seed_given = true;
    } else if (arg == "--display") {
      if (!value(v)) return false;
      // An empty result means success, so w and h are then both set and in range.
      error = parse_size(v, out.display_w, out.display_h);
      if (!error.empty()) return false;
    } else if (arg == "--data") {
      if (!value(out.data_dir) || !named(out.data_dir)) return false;
    } else if (arg == "--store") {
      if (!value(out.store) || !named(out.store)) return false;
    } else if (arg == "--script") {
      if (!value(out.script) || !named(out.script)) return false;
    } else if (arg == "--dump") {
      if (!value(out.dump)) return false;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  // Checked after the loop so that --script may follow --headless; help and version need no
  // script.
  if (out.headless && out.script.empty() && !out.help && !out.version) {
    error = "--headless needs --script FILE";
    return false;
  }
  return true;
}

// The text is a literal, valid for the whole run and not to be freed.
const char* command_line_usage() {
  return "usage: flipword [--display WxH] [--seed N] [--data DIR] [--store FILE] [--new-game] [--script FILE] [--dump FILE]\n"
         "       flipword --headless [--seed N] [--display WxH] [--data DIR] [--store FILE] --script FILE [--dump FILE]\n"
         "\n"
         "  --display WxH   the window's size in pixels (default 540x960); headless, the display to assume\n"
         "  --seed N        seed the random generator: the same seed and input replay the same game\n"
         "  --data DIR      the folder of the lexicon files (default: beside the program, else installed)\n"
         "  --store FILE    the store of records, medals and the saved match (default: the user's data folder)\n"
         "  --new-game      start straight on a fresh match instead of the menu\n"
         "  --headless      no window and no sound; needs --script\n"
         "  --script FILE   play a script of input and exit at its end\n"
         "  --dump FILE     write the game's state as JSON when the script ends\n"
         "  --help          show these options\n"
         "  --version       show the version\n"
         "\n"
         "keys: the arrows move the board's cursor, Space turns the tile over, Enter places it;\n"
         "Tab goes to the buttons and Enter works them; Escape or Backspace goes back; F11 full screen\n";
}

std::string program_version() {
#ifdef FLIPWORD_VERSION
  // FLIPWORD_VERSION must expand to text, such as a quoted string, for this to join.
  return std::string("flipword ") + FLIPWORD_VERSION;
#else
  return "flipword";
#endif
}
