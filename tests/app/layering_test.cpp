// The program shell sits on top: no subsystem includes it. The player's tile
// files include one another in one direction only (in hand -> body -> landed).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kSrc = fs::path(FLIPWORD_SOURCE_DIR) / "src";

// A module is a header and its source: "board/ui/tile_body" for both files.
std::string module_of(const fs::path& file) {
  return fs::relative(file, kSrc).replace_extension().generic_string();
}

// Module -> the project modules its header and source include.
std::map<std::string, std::set<std::string>> include_graph() {
  static const std::regex include(R"(#\s*include\s*"([^"]+)\.h")");
  std::map<std::string, std::set<std::string>> graph;
  for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string self = module_of(entry.path());
    auto& edges = graph[self];
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, include) && m[1] != self) edges.insert(m[1]);
  }
  return graph;
}

}  // namespace

TEST(Layering, NothingBelowTheShellIncludesIt) {
  for (const auto& [module, edges] : include_graph()) {
    if (module.rfind("app/", 0) == 0) continue;
    for (const auto& target : edges) EXPECT_NE(target.rfind("app/", 0), 0u) << module << " includes " << target;
  }
}

TEST(Layering, TheBoardsOnScreenPartsHaveNoIncludeCircle) {
  auto graph = include_graph();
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
