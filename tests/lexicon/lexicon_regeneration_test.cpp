// The shipped lexicon is exactly what the generator makes from the SCOWL lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lexicon/lexicon.h"
#include "temp_folder.h"

namespace {

const char* const kScowl = "/usr/share/dict/scowl";

// Binary mode leaves line ends untouched, so the comparison is byte for byte. A file that cannot
// be opened reads as an empty string.
std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LexiconRegeneration, GeneratorReproducesTheShippedFiles) {
  if (!std::filesystem::is_directory(kScowl)) GTEST_SKIP() << kScowl << " not installed (Debian package scowl)";
  const std::filesystem::path source(FLIPWORD_SOURCE_DIR);
  TempFolder out;
  // Single quotes keep paths with spaces whole in the shell. 2>&1 follows the file redirect so
  // that error output lands in the log too, which the failure message below prints.
  const std::string command = "python3 '" + (source / "tools" / "make_lexicon.py").string() + "' --scowl '" + kScowl +
                              "' --out '" + out.str() + "' > '" + (out.path() / "log.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_EQ(status, 0) << command << "\n" << read_bytes(out.path() / "log.txt");
  for (const char* name : kLexiconFiles) {
    SCOPED_TRACE(name);
    // A missing file ends the test here, while differing contents let the loop go on to the
    // remaining files.
    ASSERT_TRUE(std::filesystem::exists(out.path() / name));
    const std::string made = read_bytes(out.path() / name);
    const std::string shipped = read_bytes(source / "data" / name);
    EXPECT_EQ(made.size(), shipped.size());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full.
    EXPECT_TRUE(made == shipped) << "data/" << name << " differs from the generator's output: "
                                 << "run tools/make_lexicon.py and review the change";
  }
}

}  // namespace
