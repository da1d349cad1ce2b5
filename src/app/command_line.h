#pragma once
// The program's options.
#include <cstdint>
#include <string>

struct CommandLine {
  bool headless = false;
  bool new_game = false;
  bool help = false;
  bool version = false;
  bool seed_given = false;
  std::uint64_t seed = 0;
  int display_w = 540, display_h = 960;
  std::string data_dir, store, script, dump;
};

// False with a message for an unknown option, a missing value, a bad number or
// an empty name of a file or folder;
// --headless without --script is refused (there would be nothing to do).
bool parse_command_line(int argc, const char* const* argv, CommandLine& out, std::string& error);
// What --help prints: the two forms and every option.
const char* command_line_usage();
// What --version prints: "flipword" and the version, one line.
std::string program_version();
