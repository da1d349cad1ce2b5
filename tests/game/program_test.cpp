// The flipword program as a player or a bug report runs it: scripts, dumps,
// screenshots, a missing lexicon, and the real window under a virtual display.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game_fixture.h"

namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fresh_test_folder();
    write_fixture_lexicon(folder, FixtureOptions{});
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  std::string path(const std::string& name) const { return (fs::path(folder) / name).string(); }
  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

  // Runs flipword with the fixture lexicon and a store of its own; the exit status.
  int run(const std::string& args, const std::string& prefix = "") const {
    const std::string cmd = prefix + "'" FLIPWORD_BINARY_DIR "/flipword' --data '" + folder + "' --store '" +
                            path("save.ini") + "' " + args + " > '" + path("out.txt") + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string output() const {
    std::ifstream in(path("out.txt"));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  nlohmann::json read_json(const std::string& name) const {
    std::ifstream in(path(name));
    return nlohmann::json::parse(in);
  }

  // How many distinct colours a PNG holds (1 for a blank picture).
  static int colours_in(const std::string& png, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w = s->w;
    h = s->h;
    std::set<std::uint32_t> seen;
    for (int y = 0; y < s->h; y += 7)
      for (int x = 0; x < s->w; x += 7)
        seen.insert(*reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4));
    SDL_FreeSurface(s);
    return static_cast<int>(seen.size());
  }

  std::string folder;
};

TEST_F(ProgramTest, AScriptPlaysAndDumpsTheState) {
  write("play.txt",
        "# a short game\n"
        "frames 2\n"
        "set ns 7\n"
        "set tl_set 25\n"
        "newgame\n"
        "frames 120\n"
        "dump " + path("mid.json") + "\n");
  ASSERT_EQ(run("--headless --seed 7 --script '" + path("play.txt") + "' --dump '" + path("end.json") + "'"), 0)
      << output();
  const nlohmann::json mid = read_json("mid.json");
  for (const char* key : {"frame", "screen", "values", "board", "case_board", "total_AI_board_1",
                          "total_AI_board_2", "lists", "elements", "texts", "sounds"})
    EXPECT_TRUE(mid.contains(key)) << key;
  EXPECT_EQ(mid["screen"], "game");
  EXPECT_EQ(mid["board"].size(), 7u);
  EXPECT_EQ(mid["values"]["tl_set"], 25);
  for (const char* key : {"tl", "deckcount", "rulesup", "computer_thinking", "comp_score", "score"})
    EXPECT_TRUE(mid["values"].contains(key)) << key;
  EXPECT_GT(read_json("end.json")["frame"].get<long>(), mid["frame"].get<long>() - 1);
}

// Settings and a new game before the first frames line: start-up runs first,
// so the settings hold and taps place tiles. The dump shows undo's and the
// saved game's values too.
TEST_F(ProgramTest, SettingsAndANewGameWorkOnAnyLine) {
  write("save.ini", "[section]\ntips=1\n");  // no first-play hint to answer
  write("first.txt",
        "set ns 7\n"
        "set go_first 1\n"
        "newgame\n"
        "frames 5\n"
        "tap 77 240\n"  // the centre of cell (0, 0) of a 7 x 7 board
        "frames 60\n"
        "dump " + path("first.json") + "\n");
  ASSERT_EQ(run("--headless --seed 5 --script '" + path("first.txt") + "'"), 0) << output();
  const nlohmann::json dump = read_json("first.json");
  EXPECT_EQ(dump["screen"], "game");
  ASSERT_EQ(dump["board"].size(), 7u);
  const std::string cell = dump["board"][0][0];
  EXPECT_TRUE(cell >= "A" && cell <= "Z") << cell;
  EXPECT_EQ(dump["values"]["deckcount"], 2);
  for (const char* key : {"deckcount", "undo_clicked", "destroyed_comp_tile", "reloaded", "load_game",
                          "reload_frontletter", "reload_backletter"})
    EXPECT_TRUE(dump["values"].contains(key)) << key;
}

TEST_F(ProgramTest, TheSameSeedAndInputReplayTheSameGame) {
  write("replay.txt", "frames 2\nnewgame\nframes 60\ntap 540 700\nframes 120\ntap 300 500\nframes 120\n");
  std::string dumps[2];
  for (int i = 0; i < 2; ++i) {
    fs::remove(path("save.ini"));
    ASSERT_EQ(run("--headless --seed 11 --script '" + path("replay.txt") + "' --dump '" + path("replay.json") + "'"), 0)
        << output();
    std::ifstream in(path("replay.json"));
    std::stringstream ss;
    ss << in.rdbuf();
    dumps[i] = ss.str();
  }
  EXPECT_EQ(dumps[0], dumps[1]);
  EXPECT_NE(read_json("replay.json")["values"]["deckcount"], 0);
}

TEST_F(ProgramTest, ABadLineStopsTheRunNamingItsNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"frames 1\nfly 3 4\n", ":2:"},
      {"frames x\n", ":1:"},
      {"frames 1\n\n# fine\ntap 10\n", ":4:"},
      {"frames 2\nset ns 99\n", ":2:"},
      {"frames 2\nset bogus 1\n", ":2:"},
      {"frames 2\nnewgame\nframes 30\nset ns 7\n", ":4:"},     // a match is on screen
  };
  for (const auto& [script, where] : cases) {
    write("bad.txt", script);
    EXPECT_NE(run("--headless --script '" + path("bad.txt") + "'"), 0) << script;
    EXPECT_NE(output().find(where), std::string::npos) << script << output();
  }
}

TEST_F(ProgramTest, AMissingLexiconFileStopsStartUpWithItsName) {
  fs::remove(path("four.txt"));
  write("wait.txt", "frames 5\n");
  EXPECT_NE(run("--headless --script '" + path("wait.txt") + "'"), 0);
  EXPECT_NE(output().find("four.txt"), std::string::npos) << output();
}

TEST_F(ProgramTest, HeadlessScreenshotShowsTheMatch) {
  write("shot.txt", "frames 2\nnewgame\nframes 90\nscreenshot " + path("headless.png") + "\n");
  ASSERT_EQ(run("--headless --display 540x960 --script '" + path("shot.txt") + "'"), 0) << output();
  int w = 0, h = 0;
  EXPECT_GT(colours_in(path("headless.png"), w, h), 8);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  // Kept beside the test output for people to look at.
  std::error_code ec;
  fs::create_directories(FLIPWORD_BINARY_DIR "/test-output", ec);
  fs::copy_file(path("headless.png"), FLIPWORD_BINARY_DIR "/test-output/match.png",
                fs::copy_options::overwrite_existing, ec);
}

TEST_F(ProgramTest, HelpAndVersionAnswerAndABadCommandLineSaysWhatIsWrong) {
  struct Case {
    std::string args;
    int status;
    std::vector<std::string> says;
  } cases[] = {
      {"--version", 0, {"flipword 1"}},
      {"--help", 0, {"usage: flipword", "--display WxH", "--version", "F11"}},
      {"--bogus", 2, {"unknown option --bogus", "--help"}},
      {"--seed many", 2, {"--seed needs a whole number, not many"}},
      {"--display 540", 2, {"--display needs WxH"}},
      {"--script", 2, {"--script needs a value"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.args;
    const std::string out = output();
    for (const std::string& text : c.says) EXPECT_NE(out.find(text), std::string::npos) << c.args << ": " << out;
  }
  // The version is one line, and a bad option does not print the whole usage.
  run("--version");
  const std::string version = output();
  EXPECT_EQ(std::count(version.begin(), version.end(), '\n'), 1) << version;
  run("--bogus");
  EXPECT_EQ(output().find("usage:"), std::string::npos);
}

// What goes wrong is told on standard error, every line after the program's name.
TEST_F(ProgramTest, EveryMessageLineStartsWithTheProgramsName) {
  write("bad.txt", "frames 1\nnosuchcommand\n");
  write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + path("fontcache") + "</cachedir></fontconfig>\n");
  const std::string script = " --script '" + path("bad.txt") + "'";
  struct Case {
    std::string args, prefix;
    int status;
    std::string says;
  } cases[] = {
      {"--bogus", "", 2, "unknown option"},
      {"--display 15x960", "", 2, "16 to 16384"},
      {"--headless --script '" + path("missing.txt") + "'", "", 2, "missing.txt"},
      {"--headless" + script, "", 3, "bad.txt:2"},
      // No font at all: the menu would show no text, so the game does not start.
      {"--headless" + script, "FONTCONFIG_FILE='" + path("fonts.conf") + "' ", 1, "no usable font"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args, c.prefix), c.status) << c.args;
    std::istringstream lines(output());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
      EXPECT_EQ(line.rfind("flipword: ", 0), 0u) << c.args << ": " << line;
    EXPECT_GE(count, 1) << c.args;
    EXPECT_NE(output().find(c.says), std::string::npos) << c.args << ": " << output();
  }
  run("--headless" + script, "FONTCONFIG_FILE='" + path("fonts.conf") + "' ");
  const std::string no_font = output();
  EXPECT_EQ(std::count(no_font.begin(), no_font.end(), '\n'), 1) << no_font;
}

// Fonts come from fontconfig: without Comic Neue, DejaVu Sans serves.
TEST_F(ProgramTest, WithoutComicNeueTheGamePlaysInDejaVuSans) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu";
  if (!fs::exists(dejavu + "/DejaVuSans-Bold.ttf")) GTEST_SKIP() << "DejaVu Sans Bold is not installed";
  write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + dejavu + "</dir><cachedir>" +
                          path("fontcache") + "</cachedir></fontconfig>\n");
  write("menu.txt", "frames 3\n");
  EXPECT_EQ(run("--headless --script '" + path("menu.txt") + "'", "FONTCONFIG_FILE='" + path("fonts.conf") + "' "), 0)
      << output();
  EXPECT_EQ(output(), "");
}

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSoInOneLineAndStops) {
  write("one.txt", "frames 1\n");  // should a display be found after all, the run still ends
  const int status = run("--script '" + path("one.txt") + "'", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
  if (status == 0) GTEST_SKIP() << "a display was found here";
  EXPECT_EQ(status, 1);
  const std::string out = output();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("no display"), std::string::npos) << out;
}

TEST_F(ProgramTest, TheRealWindowRunsUnderAVirtualDisplay) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  write("window.txt", "frames 2\nnewgame\nframes 60\nscreenshot " + path("window.png") + "\n");
  // The display and audio drivers are loaded and unloaded at run time, so
  // their own leaks have no module name to suppress them by.
  const std::string prefix =
      "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" xvfb-run -a -s '-screen 0 800x1200x24' ";
  ASSERT_EQ(run("--script '" + path("window.txt") + "'", prefix), 0)
      << output();
  int w = 0, h = 0;
  EXPECT_GT(colours_in(path("window.png"), w, h), 8);
}

// A window draws the menu's pictures while it opens; the menu it shows is the
// one a headless run draws, pixel for pixel.
TEST_F(ProgramTest, AWindowShowsTheMenuAHeadlessRunDraws) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string prefix =
      "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" xvfb-run -a -s '-screen 0 800x1200x24' ";
  for (const std::string kind : {"window", "headless"}) {
    write(kind + ".txt", "frames 3\nscreenshot " + path(kind + ".png") + "\n");
    const bool window = kind == "window";
    const std::string args = (window ? "" : "--headless ") + std::string("--display 540x960 --script '") +
                             path(kind + ".txt") + "'";
    ASSERT_EQ(run(args, window ? prefix : ""), 0) << output();
  }
  auto bytes = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string shown = bytes(path("window.png"));
  EXPECT_FALSE(shown.empty());
  EXPECT_TRUE(shown == bytes(path("headless.png")));
}

}  // namespace
