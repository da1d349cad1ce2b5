// The rules (board, deck, lexicon, word checks, the computer's evaluation and
// choice, the store format) must build and run without the engine or SDL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

TEST(PureRules, NoRulesSourceIncludesTheEngineOrSdl) {
  const fs::path src = fs::path(FLIPWORD_SOURCE_DIR) / "src";
  const std::regex forbidden(R"(#\s*include\s*[<"](SDL|engine/|.*/ui/))");
  int files = 0;
  for (const char* folder : {"startup", "board", "lexicon", "scoring", "opponent", "endgame", "store"}) {
    for (const auto& entry : fs::directory_iterator(src / folder)) {
      if (!entry.is_regular_file()) continue;  // ui/ holds the on-screen parts
      const auto ext = entry.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        EXPECT_FALSE(std::regex_search(line, forbidden)) << entry.path() << ":" << number << ": " << line;
      }
    }
  }
  EXPECT_GT(files, 10);
}
