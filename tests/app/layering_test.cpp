// The folders of src/ form floors: each includes only itself and the floors
// below it, so a change low in the house never needs anything above it. The
// pure rules include nothing from the engine or SDL, and name no GameState.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSrc = fs::path(FLIPWORD_SOURCE_DIR) / "src";

// The floors, bottom first (folders on one line may include each other), and
// the includes that may still point up ("FROM -> TO"), from cmake/floors.txt,
// which the build's own check reads too.
struct Floors {
  std::vector<std::vector<std::string>> floors;
  std::set<std::string> not_yet;
};

const Floors& floors() {
  static const Floors f = [] {
    Floors out;
    std::ifstream in(fs::path(FLIPWORD_SOURCE_DIR) / "cmake" / "floors.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream words(line);
      std::vector<std::string> folders;
      for (std::string w; words >> w;) folders.push_back(w);
      if (folders.size() == 3 && folders[0] == "not-yet")
        out.not_yet.insert(folders[1] + " -> " + folders[2]);
      else
        out.floors.push_back(folders);
    }
    return out;
  }();
  return f;
}

const std::vector<std::string> kPure = {"base", "lexicon", "board", "scoring", "opponent", "store", "endgame"};

int floor_of(const std::string& folder) {
  const auto& all = floors().floors;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (std::find(all[i].begin(), all[i].end(), folder) != all[i].end()) return static_cast<int>(i);
  return -1;
}

std::string folder_of(const std::string& module) {
  const auto slash = module.rfind('/');
  return slash == std::string::npos ? std::string() : module.substr(0, slash);
}

struct SourceFile {
  std::string folder;                // "board/ui"
  std::string path;                  // "board/ui/tile_body.cpp"
  std::vector<std::string> project;  // included project headers, without ".h"
  std::string text;
};

std::vector<SourceFile> sources() {
  static const std::regex include(R"(#\s*include\s*"([^"]+)\.h")");
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    SourceFile f;
    f.path = fs::relative(entry.path(), kSrc).generic_string();
    f.folder = folder_of(f.path);
    std::ifstream in(entry.path());
    std::ostringstream all;
    all << in.rdbuf();
    f.text = all.str();
    for (std::sregex_iterator it(f.text.begin(), f.text.end(), include), end; it != end; ++it)
      f.project.push_back((*it)[1]);
    files.push_back(std::move(f));
  }
  return files;
}

}  // namespace

TEST(Layering, EveryFolderHasAFloor) {
  ASSERT_GT(floors().floors.size(), 10u) << "cmake/floors.txt lists the floors";
  for (const SourceFile& f : sources()) EXPECT_GE(floor_of(f.folder), 0) << f.path << ": no floor for " << f.folder;
}

TEST(Layering, EveryFolderIncludesOnlyItsFloorAndBelow) {
  std::set<std::string> still_up;
  for (const SourceFile& f : sources()) {
    const int mine = floor_of(f.folder);
    for (const std::string& target : f.project) {
      const std::string there = folder_of(target);
      const int theirs = floor_of(there);
      if (theirs <= mine) continue;
      const std::string pair = f.folder + " -> " + there;
      if (floors().not_yet.count(pair)) {
        still_up.insert(pair);
        continue;
      }
      ADD_FAILURE() << f.path << " includes " << target << ".h, a floor above " << f.folder;
    }
  }
  // An entry that no longer happens is struck off, so that it cannot come back unnoticed.
  for (const std::string& pair : floors().not_yet) EXPECT_TRUE(still_up.count(pair)) << "no longer needed: " << pair;
}

TEST(Layering, ThePureRulesIncludeNoEngineAndNoSdl) {
  static const std::regex sdl(R"(#\s*include\s*<SDL)");
  for (const SourceFile& f : sources()) {
    if (std::find(kPure.begin(), kPure.end(), f.folder) == kPure.end()) continue;
    for (const std::string& target : f.project) EXPECT_NE(target.rfind("engine/", 0), 0u) << f.path;
    EXPECT_FALSE(std::regex_search(f.text, sdl)) << f.path;
  }
}

TEST(Layering, ThePureRulesNameNoSharedState) {
  static const std::regex whole_state(R"(\bGameState\b)");
  for (const SourceFile& f : sources()) {
    if (std::find(kPure.begin(), kPure.end(), f.folder) == kPure.end()) continue;
    EXPECT_FALSE(std::regex_search(f.text, whole_state)) << f.path << " names GameState";
  }
}

// Floors do not see the files inside one folder: the player's tile files
// include one another in one direction only (in hand -> body -> landed).
TEST(Layering, TheBoardsOnScreenPartsHaveNoIncludeCircle) {
  std::map<std::string, std::set<std::string>> graph;  // module -> the modules it includes
  for (const SourceFile& f : sources()) {
    const std::string self = f.path.substr(0, f.path.rfind('.'));
    for (const std::string& target : f.project)
      if (target != self) graph[self].insert(target);
  }
  const std::string folder = "board/ui/";
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::function<void(const std::string&, std::string)> visit = [&](const std::string& m, std::string path) {
    state[m] = 1;
    path += m + " -> ";
    for (const auto& next : graph[m]) {
      if (next.rfind(folder, 0) != 0) continue;
      if (state[next] == 1) ADD_FAILURE() << "include circle: " << path << next;
      if (state[next] == 0) visit(next, path);
    }
    state[m] = 2;
  };
  int modules = 0;
  for (const auto& [module, edges] : graph) {
    if (module.rfind(folder, 0) != 0) continue;
    ++modules;
    if (state[module] == 0) visit(module, "");
  }
  EXPECT_GT(modules, 5);
}

// Each folder's library links exactly the libraries of the folders its code
// includes, so that a library builds and links on its own and its link line
// tells what it uses. The engine's three folders are one library.
TEST(Layering, EachLibraryLinksTheFoldersItIncludes) {
  std::ifstream in(fs::path(FLIPWORD_SOURCE_DIR) / "CMakeLists.txt");
  std::ostringstream all;
  all << in.rdbuf();
  const std::string cmake = all.str();
  static const std::regex library(R"(flipword_(?:folder|screen)_library\((\w+)\s+src/([\w/]+)([^)]*)\))");
  std::map<std::string, std::string> library_of = {
      {"engine", "flipword_engine"}, {"engine/sdl", "flipword_engine"}, {"engine/headless", "flipword_engine"}};
  std::map<std::string, std::set<std::string>> links;  // library -> the project libraries it links
  std::map<std::string, std::string> folder_of_library;
  for (std::sregex_iterator it(cmake.begin(), cmake.end(), library), end; it != end; ++it) {
    library_of[(*it)[2]] = (*it)[1];
    folder_of_library[(*it)[1]] = (*it)[2];
  }
  std::set<std::string> project_libraries = {"flipword_engine"};
  for (const auto& [folder, lib] : library_of) project_libraries.insert(lib);
  for (std::sregex_iterator it(cmake.begin(), cmake.end(), library), end; it != end; ++it) {
    std::istringstream words((*it)[3].str());
    auto& linked = links[(*it)[1]];
    for (std::string w; words >> w;)
      if (project_libraries.count(w)) linked.insert(w);
  }
  ASSERT_GE(links.size(), kPure.size() + 10) << "CMakeLists.txt declares a library per folder";
  std::map<std::string, std::set<std::string>> uses;
  for (const SourceFile& f : sources()) {
    if (!library_of.count(f.folder) || !links.count(library_of[f.folder])) continue;
    const std::string& mine = library_of[f.folder];
    for (const std::string& target : f.project) {
      const std::string there = folder_of(target);
      ASSERT_TRUE(library_of.count(there)) << f.path << " includes " << target << ".h, whose folder has no library";
      if (library_of[there] != mine) uses[mine].insert(library_of[there]);
    }
  }
  for (const auto& [lib, linked] : links) {
    for (const std::string& used : uses[lib])
      EXPECT_TRUE(linked.count(used)) << lib << " (" << folder_of_library[lib] << ") includes " << used << " without linking it";
    for (const std::string& l : linked)
      EXPECT_TRUE(uses[lib].count(l)) << lib << " (" << folder_of_library[lib] << ") links " << l << " without including it";
  }
}
