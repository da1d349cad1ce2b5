// The options that name the game's files, and the exit status when records
// cannot be kept: the program as a player or a script runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_fixture.h"

namespace {

namespace fs = std::filesystem;

class StoreOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fresh_test_folder();
    write_fixture_lexicon(folder, FixtureOptions{});
    // A fresh store: the first flip of the tile passes the first hint, a write.
    std::ofstream(path("write.txt")) << "frames 2\nnewgame\nframes 30\nkey space\nframes 5\n";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  std::string path(const std::string& name) const { return (fs::path(folder) / name).string(); }

  // Runs flipword headless on the fixture lexicon; the exit status.
  int run(const std::string& args, const std::string& prefix = "") const {
    const std::string cmd = prefix + "'" FLIPWORD_BINARY_DIR "/flipword' --headless " + args + " > '" +
                            path("out.txt") + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string data() const { return "--data '" + folder + "' "; }
  std::string output() const {
    std::ifstream in(path("out.txt"));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string folder;
};

TEST_F(StoreOptions, ANameThatCannotBeMeantIsAnErrorNamingTheOption) {
  fs::create_directory(path("a folder"));
  const std::string script = "--script '" + path("write.txt") + "' ";
  struct Case {
    std::string args, says;
  } cases[] = {
      {data() + "--store '' " + script, "--store needs a name"},
      {"--data '' --store '" + path("save.ini") + "' " + script, "--data needs a name"},
      {data() + "--store '" + path("save.ini") + "' --script ''", "--script needs a name"},
      {data() + "--store '" + path("save.ini") + "' --script '" + path("a folder") + "'", "--script names a folder"},
      {data() + "--store '" + path("a folder") + "' " + script, "--store names a folder"},
      {data() + "--store '" + path("not here/save.ini") + "' " + script, "the folder " + path("not here")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.args;
    const std::string out = output();
    EXPECT_EQ(out.rfind("flipword: ", 0), 0u) << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.args << ": " << out;
  }
  EXPECT_FALSE(fs::exists(path("not here")));  // no folder made for a mistyped store
  EXPECT_FALSE(fs::exists(path("save.ini")));
}

TEST_F(StoreOptions, TheDefaultStoresFolderIsMadeOnAFreshInstall) {
  const std::string home = path("home");  // a user whose data folder does not exist yet
  ASSERT_EQ(run(data() + "--script '" + path("write.txt") + "'", "env XDG_DATA_HOME='" + home + "' "), 0) << output();
  bool found = false;
  for (const auto& e : fs::recursive_directory_iterator(home)) found |= e.path().filename() == "save.ini";
  EXPECT_TRUE(found);
}

// Another game holds the store's lock all through the run: the game does not
// freeze, says why its change waits, and, the change lost at exit, fails.
TEST_F(StoreOptions, ChangesLostAtExitMakeTheRunFail) {
  const std::string store = path("save.ini");
  const int other = ::open((store + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  EXPECT_EQ(run(data() + "--store '" + store + "' --script '" + path("write.txt") + "'"), 1) << output();
  const std::string out = output();
  EXPECT_NE(out.find("flipword: the store file " + store + " is locked by another game"), std::string::npos) << out;
  EXPECT_NE(out.find("lost"), std::string::npos) << out;
  ::close(other);

  // Free again: the same run keeps its change and succeeds.
  EXPECT_EQ(run(data() + "--store '" + store + "' --script '" + path("write.txt") + "'"), 0) << output();
  std::ifstream in(store);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("tips=1"), std::string::npos) << text.str();
}

// A pointer far off the screen is only off the screen: a drag to the far end
// of the real numbers plays on (the sanitizer build checks the conversions).
TEST_F(StoreOptions, AFarOffPointerIsClampedWhereItEnters) {
  std::ofstream(path("far.txt")) << "frames 2\nnewgame\nframes 30\n"
                                    "drag 540 1403 1e308 1e308 3\nframes 5\n"
                                    "drag 540 1403 1e308 700 3\nframes 5\n"  // released over the board's rows
                                    "drag 540 1403 -1e308 700 2\nframes 5\n"
                                    "tap 1e308 -1e308\nframes 5\n";
  std::ofstream(path("save.ini")) << "[section]\ntips=1\n";
  EXPECT_EQ(run(data() + "--store '" + path("save.ini") + "' --script '" + path("far.txt") + "'"), 0) << output();
}

}  // namespace
