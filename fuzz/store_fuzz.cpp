// Fuzzes the store: a store file of any content, then a run of the game's
// reads and writes, some with one file step failing, the lock held by another
// game or not to be had, or the size bound reached. Checks that text read and
// written back is unchanged, that every write keeps the keys it does not own
// and merges the ones it does, that a failed step leaves the file whole, and
// that changes kept after failures end in the very file a run without
// failures gives.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "fuzz_input.h"
#include "memory_fs.h"
#include "startup/game_state.h"
#include "store/store.h"

namespace {

const char* const kPath = "/store/save.ini";

// A broken property names itself and stops the run, so that the fuzzer keeps the input.
void fail_check(const char* what, int line) {
  std::fprintf(stderr, "%s:%d: the check %s failed\n", __FILE__, line, what);
  std::abort();
}
#define check(ok) ((ok) ? void() : fail_check(#ok, __LINE__))

using Key = std::pair<std::string, std::string>;

const std::vector<Key>& game_keys() {
  static const std::vector<Key> keys = [] {
    std::vector<Key> k;
    for (int tiles : {20, 25, 30, 35})
      for (int i = 0; i < 5; ++i) k.emplace_back(high_score_section(tiles), std::to_string(i));
    for (const auto& f : kFlagKeys) k.emplace_back(f.section, f.key);
    k.emplace_back("section", "tips");
    for (const char* key : {"score", "comp_score", "tiles_left", "front_letter", "back_letter", "defense",
                            "difficulty", "ns"})
      k.emplace_back("saved", key);
    for (int c : {0, 1, 4, 9, 14})  // a sample of the cells keeps each run quick
      for (int r : {0, 3, 5, 14}) {
        k.emplace_back(std::to_string(c), std::to_string(r));
        k.emplace_back(std::to_string(c + 30), std::to_string(r + 30));
      }
    return k;
  }();
  return keys;
}

bool same_read(const IniDocument& a, const IniDocument& b, const Key& k) {
  const auto& [s, key] = k;
  return a.string(s, key, "\x01") == b.string(s, key, "\x01") && a.number(s, key, -1e300) == b.number(s, key, -1e300);
}

std::vector<double> list_of(const IniDocument& doc, const char* section) {
  std::vector<double> v;
  for (int i = 0; i < 5; ++i) v.push_back(doc.number(section, std::to_string(i), 0));
  std::sort(v.begin(), v.end(), std::greater<>());
  return v;
}

// Read and written back unchanged, any text is the same text; setting a key of
// its own leaves every read of the game as it was.
void check_fixed_point(const std::string& text) {
  const IniDocument doc = IniDocument::parse(text);
  check(doc.text() == text);
  IniDocument changed = doc;
  changed.set_number("fuzz_other", "k", 1);
  const IniDocument back = IniDocument::parse(changed.text());
  for (const Key& k : game_keys()) check(same_read(doc, back, k));
  check(back.number("fuzz_other", "k", 0) == 1 || doc.has("fuzz_other", "k"));
}

struct Side {
  MemoryFs fs;
  GameState s;
  Side() {
    s.store.path = kPath;
    s.store.fs = &fs;
  }
  IniDocument file() const {
    const auto it = fs.files.find(kPath);
    return IniDocument::parse(it == fs.files.end() ? std::string() : it->second);
  }
  const std::string* file_text() const {
    const auto it = fs.files.find(kPath);
    return it == fs.files.end() ? nullptr : &it->second;
  }
};

enum Op { load, victory, flag, clear_lists, clear_flags, tips, mark_tips, present, save, resume, flush, kOps };

// The match values that saving writes, the same on both sides.
void set_match(GameState& s, FuzzInput& in) {
  const int ns = 5 + (in.below(4) == 0 ? in.below(11) : in.below(3));  // mostly small boards: quicker runs
  s.position.board.cells_per_side = ns;
  s.position.board.letters = Grid<char>(ns, ns, kEmptyCell);
  s.position.board.owners = Grid<int>(ns, ns, kOwnerEmpty);
  // A position a match can reach, as Save only writes those: the computer has
  // replied to every tile of the player's (one more if it opened), and the
  // player's tiles placed and left make one of the match's tile counts.
  const int player = in.below(4), computer = player + in.below(2);
  for (int i = 0; i < player + computer; ++i) {
    int cell = in.below(ns * ns);
    while (s.position.board.letters(cell % ns, cell / ns) != kEmptyCell) cell = (cell + 1) % (ns * ns);
    const bool mine = i < player;
    s.position.board.letters(cell % ns, cell / ns) = static_cast<char>((mine ? 'A' : 'a') + in.below(26));
    s.position.board.owners(cell % ns, cell / ns) = mine ? kOwnerPlayer : kOwnerComputer;
  }
  s.position.score = in.byte();
  s.position.comp_score = in.byte();
  s.position.tiles_left = 20 + 5 * in.below(4) - player;
  s.match.difficulty = 1 + in.below(10);
  s.match.defense = std::vector<double>{100, 4, 2, 1, 0.5, 0.2, 0}[static_cast<std::size_t>(in.below(7))];
  s.position.deck.front_face = static_cast<char>('A' + in.below(26));
  s.position.deck.back_face = static_cast<char>('A' + in.below(26));
}

void check_reads(GameState& s) {
  for (const auto& list : {s.records.high_scores, s.records.high_scores25, s.records.high_scores30,
                           s.records.high_scores35}) {
    check(list.size() >= 5 && std::is_sorted(list.begin(), list.end(), std::greater<>()));
  }
  for (const auto& f : kFlagKeys) check(s.records.*(f.flag) == 0 || s.records.*(f.flag) == 1);
  check(s.match.hints_seen == 0 || s.match.hints_seen == 1);
}

void check_resume(GameState& s) {
  const int ns = load_saved_board_size(s.store);
  check(ns >= 5 && ns <= 15);
  s.position.board.cells_per_side = ns;
  s.position.board.letters = Grid<char>(ns, ns, '?');
  s.position.board.owners = Grid<int>(ns, ns, 0);
  const SavedLevel level = load_saved_position(s.store, s.position);
  for (int c = 0; c < ns; ++c)
    for (int r = 0; r < ns; ++r) {
      const char l = s.position.board.letters(c, r);
      check(l == kEmptyCell || (l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z'));
      const int o = s.position.board.owners(c, r);
      check(o == kOwnerPlayer || o == kOwnerComputer || o == kOwnerEmpty || o == kOwnerUnknown);
    }
  check(level.difficulty >= 1 && level.difficulty <= 10);
  check(s.position.deck.front_face >= 'A' && s.position.deck.front_face <= 'Z');
  check(s.position.deck.back_face >= 'A' && s.position.deck.back_face <= 'Z');
}

// One operation on one side; returns the keys it may write.
std::vector<Key> run(Op op, GameState& s, int arg) {
  std::vector<Key> owned;
  switch (op) {
    case load: load_records(s.store, s.records); check_reads(s); break;
    case victory:
      s.settings.tiles_per_side = 20 + 5 * (arg % 4);
      s.position.score = arg;
      record_victory(s.store, s.records, s.settings.tiles_per_side, s.position.score);
      for (int i = 0; i < 5; ++i) owned.emplace_back(high_score_section(s.settings.tiles_per_side), std::to_string(i));
      break;
    case flag: {
      const FlagKey& f = kFlagKeys[static_cast<std::size_t>(arg % 9)];
      earn_flag(s.store, s.records, f.flag);
      owned.emplace_back(f.section, f.key);
      break;
    }
    case clear_lists:
      clear_scores(s.store, s.records);
      for (int tiles : {20, 25, 30, 35})
        for (int i = 0; i < 5; ++i) owned.emplace_back(high_score_section(tiles), std::to_string(i));
      break;
    case clear_flags:
      clear_achievements(s.store, s.records);
      for (const auto& f : kFlagKeys) owned.emplace_back(f.section, f.key);
      break;
    case tips: s.match.hints_seen = read_tips_flag(s.store); check_reads(s); break;
    case mark_tips: mark_tips_seen(s.store); owned.emplace_back("section", "tips"); break;
    case present: saved_match_present(s.store); break;
    case save:
      save_position(s.store, s.position, SavedLevel{s.match.difficulty, s.match.defense});
      for (const char* key : {"score", "comp_score", "tiles_left", "front_letter", "back_letter", "defense",
                              "difficulty", "ns"})
        owned.emplace_back("saved", key);
      for (int c = 0; c < s.position.board.cells_per_side; ++c)
        for (int r = 0; r < s.position.board.cells_per_side; ++r) {
          owned.emplace_back(std::to_string(c), std::to_string(r));
          owned.emplace_back(std::to_string(c + 30), std::to_string(r + 30));
        }
      break;
    case resume: {
      const Board kept = s.position.board;
      check_resume(s);
      s.position.board = kept;
      break;
    }
    case flush: flush_store(s.store); break;
    case kOps: break;
  }
  return owned;
}

// What the run without failures must show after each operation.
void check_model(Op op, int arg, const IniDocument& before, const IniDocument& after,
                 const std::vector<Key>& owned, GameState& s) {
  for (const Key& k : game_keys())
    if (std::find(owned.begin(), owned.end(), k) == owned.end()) check(same_read(before, after, k));
  if (op == victory) {
    const char* section = high_score_section(20 + 5 * (arg % 4));
    std::vector<double> expected = list_of(before, section);
    expected.push_back(arg);
    std::sort(expected.begin(), expected.end(), std::greater<>());
    expected.resize(5);
    check(list_of(after, section) == expected);
    check(s.records.list_for(s.settings.tiles_per_side) == expected);
  }
  if (op == flag) {
    const FlagKey& f = kFlagKeys[static_cast<std::size_t>(arg % 9)];
    check(after.whole(f.section, f.key, 0) == 1);
  }
  if (op == mark_tips) check(after.whole("section", "tips", 0) == 1);
  if (op == save) check(after.whole("saved", "ns", 0) == s.position.board.cells_per_side);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const bool exists = in.below(4) != 0;
  const std::string initial = in.text(4096);
  check_fixed_point(initial);

  Side faulty, model;
  if (exists) faulty.fs.files[kPath] = model.fs.files[kPath] = initial;
  IniDocument model_doc = model.file();  // the model's file as the last operation left it

  for (int n = 0; n < 16 && !in.empty(); ++n) {
    const Op op = static_cast<Op>(in.below(kOps));
    const int failing = in.below(16);
    const int arg = in.byte();
    if (op == save) {
      FuzzInput copy = in;  // both sides save the same match
      set_match(faulty.s, in);
      set_match(model.s, copy);
    }

    const std::vector<Key> owned = run(op, model.s, arg);
    IniDocument after = model.file();
    check_model(op, arg, model_doc, after, owned, model.s);
    model_doc = std::move(after);

    const std::string previous = faulty.file_text() ? *faulty.file_text() : std::string("\x02missing");
    const FsStep step = failing < static_cast<int>(FsStep::count) ? static_cast<FsStep>(failing) : FsStep::none;
    faulty.fs.fail = step;
    if (step == FsStep::bound) {
      // The bound at the file's size, give or take: writes that grow it must
      // wait, and one a little under it makes the file itself unreadable.
      const long size = faulty.file_text() ? static_cast<long>(faulty.file_text()->size()) : 0;
      faulty.fs.size_bound = static_cast<std::size_t>(std::max(0L, size - 2 + in.below(4) * in.below(64)));
    }
    run(op, faulty.s, arg);
    const std::string now = faulty.file_text() ? *faulty.file_text() : std::string("\x02missing");
    if (step == FsStep::bound) {
      check(now == previous || now.size() <= faulty.fs.size_bound);  // never written past the bound
    } else if (step != FsStep::none && step != FsStep::folder && step != FsStep::lock_none) {
      check(now == previous);  // a failed step leaves the previous file whole
    }
    faulty.fs.fail = FsStep::none;
    faulty.fs.size_bound = kStoreReadLimit;
    for (const Side* side : {&faulty, &model}) {
      check(!side->fs.lock_held());
      check(side->fs.files.size() <= 1);  // no temporary file is left behind
    }
  }

  // Every change kept after a failure reaches the file with the next write.
  flush_store(faulty.s.store);
  check(faulty.s.store.pending.empty());
  check((faulty.file_text() == nullptr) == (model.file_text() == nullptr));
  if (model.file_text()) check(*faulty.file_text() == *model.file_text());
  return 0;
}
