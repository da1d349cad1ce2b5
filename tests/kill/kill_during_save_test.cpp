// The real program, killed (SIGKILL) at random moments around its store
// writes, and at chosen events too narrow for a random kill to hit (just
// after the lock is taken, between the temporary file's write and its
// rename, just after the rename): the store file is always byte for byte one
// of the states it passed through, and the next start reads it. A first run
// of the same script with a recording library preloaded learns those states,
// when they happen and where the lock is taken. FLIPWORD_KILL_TRIALS sets the
// number of random kills of each shard.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/board.h"
#include "startup/display.h"
#include "store/store.h"
#include "startup/board_geometry.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Matches on a 5 x 5 board at level 1: the player taps every cell in turn,
// saves now and then, and goes back to the menu after each end. Every end
// writes medals and, for a victory, the high scores.
std::string match_script(int matches) {
  Display d = make_display_profile(1080, 1920);
  Board b;
  reset_board(b, 5);
  std::ostringstream s;
  s << "frames 2\nset ns 5\nset tl_set 20\nset difficulty_set 1\nset score_2_letter_words 1\n";
  for (int m = 0; m < matches; ++m) {
    s << "newgame\nframes 5\n";
    for (int turn = 0; turn < 14; ++turn) {
      for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
          s << "tap " << static_cast<int>(cell_center_x(b, d, c)) << " " << static_cast<int>(cell_center_y(b, d, r))
            << "\nframes 2\n";
      if (turn % 5 == 2) s << "tap " << static_cast<int>(0.725 * d.w) << " " << static_cast<int>(0.28 * d.board_top)
                           << "\nframes 3\ntap 540 960\nframes 2\n";  // Save, then close its notice
      s << "frames 40\n";
    }
    s << "frames 60\nkey back\nframes 3\n";
  }
  return s.str();
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extra_env) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env_strings(extra_env);
  for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&quiet);
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

class KillDuringSave : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("flipword_kill_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam()));
    fs::remove_all(folder);
    fs::create_directories(folder / "reference");
    std::ofstream(folder / "script.txt") << match_script(4);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  std::vector<std::string> game_args(const fs::path& store, const std::string& script,
                                     const std::string& dump = "") const {
    std::vector<std::string> a = {FLIPWORD_BINARY_DIR "/flipword", "--headless", "--seed", std::to_string(GetParam()),
                                  "--data", FLIPWORD_BINARY_DIR "/data", "--store", store.string(), "--script", script};
    if (!dump.empty()) a.insert(a.end(), {"--dump", dump});
    return a;
  }
  // Every run starts from this store: the first-play hints seen, so taps play at once.
  static constexpr const char* kFirstState = "[section]\ntips=1\n";

  // What a run to the end shows: every state of the store, the moment each
  // came (microseconds from the start), and the number of states before each
  // taking of the lock.
  struct Reference {
    std::vector<std::string> states;
    std::vector<long long> times;
    std::vector<int> states_before_lock;
  };
  void learn(Reference& r) const {
    const fs::path ref = folder / "reference";
    std::ofstream(ref / "save.ini") << kFirstState;
    const pid_t pid = spawn(game_args(ref / "save.ini", (folder / "script.txt").string()),
                            {"FLIPWORD_STATE_LOG=" + ref.string(), "LD_PRELOAD=" FLIPWORD_STATE_LOG_LIBRARY});
    ASSERT_GT(pid, 0);
    const int ref_status = wait_for(pid);
    ASSERT_TRUE(WIFEXITED(ref_status) && WEXITSTATUS(ref_status) == 0);
    r.states = {kFirstState};
    for (int i = 1; fs::exists(ref / ("state-" + std::to_string(i))); ++i)
      r.states.push_back(read_file(ref / ("state-" + std::to_string(i))));
    ASSERT_GE(r.states.size(), 4u) << "the script makes too few writes to test";
    ASSERT_EQ(read_file(ref / "save.ini"), r.states.back());
    std::ifstream times(ref / "times");
    for (long long t; times >> t;) r.times.push_back(t);
    ASSERT_EQ(r.times.size() + 1, r.states.size());
    std::ifstream locks(ref / "locks");
    for (int n; locks >> n;) r.states_before_lock.push_back(n);
    ASSERT_GE(r.states_before_lock.size(), r.times.size());
  }

  // The next start of the game on `store` shows what the file holds.
  void check_next_start(const fs::path& dir, const fs::path& store) const {
    std::ofstream(dir / "start.txt") << "frames 2\n";
    const pid_t next = spawn(game_args(store, (dir / "start.txt").string(), (dir / "start.json").string()), {});
    ASSERT_GT(next, 0);
    const int status = wait_for(next);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const nlohmann::json dump = nlohmann::json::parse(read_file(dir / "start.json"));
    StoreAccess expected_store;
    expected_store.path = store.string();
    Records expected;
    load_records(expected_store, expected);
    EXPECT_EQ(dump["lists"]["high_scores"].get<std::vector<double>>(), expected.high_scores);
    EXPECT_EQ(dump["lists"]["high_scores25"].get<std::vector<double>>(), expected.high_scores25);
    for (const auto& f : kFlagKeys)
      EXPECT_EQ(dump["values"][std::string(f.section == std::string("good_d") ? "good_d_" : f.section) + f.key].get<int>(),
                expected.*(f.flag))
          << f.section << f.key;
  }
  fs::path folder;
};

TEST_P(KillDuringSave, TheStoreIsAlwaysAStateItPassedThroughAndTheNextStartReadsIt) {
  // 1. The states and their moments, from a run to the end.
  Reference ref;
  ASSERT_NO_FATAL_FAILURE(learn(ref));
  const std::vector<std::string>& states = ref.states;
  const std::vector<long long>& times = ref.times;

  // 2. Kills at random moments from a little before the first write to a little after the last.
  const char* wanted = std::getenv("FLIPWORD_KILL_TRIALS");
  const int trials = wanted ? std::atoi(wanted) : 25;
  std::mt19937_64 rand(static_cast<std::uint64_t>(GetParam()));
  std::uniform_int_distribution<long long> moment(std::max(0LL, times.front() - 30000), times.back() + 30000);
  std::set<int> read_back;  // the states whose next start has been checked
  int landed_between = 0;
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const fs::path dir = folder / ("trial" + std::to_string(trial));
    fs::create_directories(dir);
    std::ofstream(dir / "save.ini") << kFirstState;
    const auto start = Clock::now();
    const pid_t game = spawn(game_args(dir / "save.ini", (folder / "script.txt").string()), {});
    ASSERT_GT(game, 0);
    std::this_thread::sleep_until(start + std::chrono::microseconds(moment(rand)));
    ::kill(game, SIGKILL);
    wait_for(game);

    int index = -1;
    const std::string text = read_file(dir / "save.ini");
    for (std::size_t i = 0; i < states.size() && index < 0; ++i)
      if (states[i] == text) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "the store is none of the states it passed through:\n" << text;
    landed_between += index > 0 && index + 1 < static_cast<int>(states.size());

    // 3. The next start reads what the file holds (once for each state seen).
    if (read_back.insert(index).second) {
      ASSERT_NO_FATAL_FAILURE(check_next_start(dir, dir / "save.ini"));
    }
    fs::remove_all(dir);
  }
  std::printf("%d kills, %zu states, %d kills left the store between its first and last state, %zu states read back\n",
              trials, states.size(), landed_between, read_back.size());
}

INSTANTIATE_TEST_SUITE_P(Shards, KillDuringSave, ::testing::Values(1, 2, 3, 4));

// Kills at chosen events of chosen writes, each event of a shard of its own.
class KillAtEvent : public KillDuringSave {};

TEST_P(KillAtEvent, JustAfterTheLockAroundTheRenameTheStoreIsTheStateBeforeOrAfter) {
  Reference ref;
  ASSERT_NO_FATAL_FAILURE(learn(ref));
  const int writes = static_cast<int>(ref.times.size());
  const std::string event = GetParam() == 1 ? "lock" : GetParam() == 2 ? "rename" : "renamed";
  // The first writes, the last and a spread between: eight events at most.
  std::set<int> chosen = {1, 2, writes};
  for (int k = 1; k <= 5; ++k) chosen.insert(1 + (writes - 1) * k / 6);
  for (const int n : chosen) {
    SCOPED_TRACE(event + " " + std::to_string(n) + " of " + std::to_string(writes));
    const fs::path dir = folder / (event + std::to_string(n));
    fs::create_directories(dir);
    std::ofstream(dir / "save.ini") << kFirstState;
    const pid_t game = spawn(game_args(dir / "save.ini", (folder / "script.txt").string()),
                             {"FLIPWORD_KILL_AT=" + event + ":" + std::to_string(n),
                              "LD_PRELOAD=" FLIPWORD_STATE_LOG_LIBRARY});
    ASSERT_GT(game, 0);
    const int status = wait_for(game);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was not killed at its event";

    // The lock is taken before the read: the writes before it are all in.
    const std::size_t expected = event == "lock"      ? static_cast<std::size_t>(ref.states_before_lock[n - 1])
                                 : event == "rename" ? static_cast<std::size_t>(n - 1)
                                                     : static_cast<std::size_t>(n);
    EXPECT_EQ(read_file(dir / "save.ini"), ref.states[expected]);
    ASSERT_NO_FATAL_FAILURE(check_next_start(dir, dir / "save.ini"));
    fs::remove_all(dir);
  }
  std::printf("%zu kills at the event \"%s\" of %d writes\n", chosen.size(), event.c_str(), writes);
}

INSTANTIATE_TEST_SUITE_P(Events, KillAtEvent, ::testing::Values(1, 2, 3));

}  // namespace
