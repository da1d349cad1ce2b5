#include "engine/fonts.h"

#include <filesystem>
#include <vector>

namespace eng {
namespace {
std::string g_executable_dir;

std::string first_existing(const std::string& file_name) {
  namespace fs = std::filesystem;
  std::vector<fs::path> folders;
  if (!g_executable_dir.empty()) {
    folders.push_back(fs::path(g_executable_dir) / "fonts");
    folders.push_back(fs::path(g_executable_dir));
  }
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) folders.push_back(root);
  for (const auto& folder : folders) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    if (fs::exists(folder / file_name, ec)) return (folder / file_name).string();
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->path().filename() == file_name) return it->path().string();
    }
  }
  return {};
}
}  // namespace

void set_executable_dir(const std::string& dir) { g_executable_dir = dir; }
const std::string& executable_dir() { return g_executable_dir; }

std::string font_path() {
  static const std::string found = [] {
    std::string p = first_existing("ComicNeue-Bold.otf");
    if (p.empty()) p = first_existing("ComicNeue-Bold.ttf");
    if (p.empty()) p = first_existing("DejaVuSans-Bold.ttf");
    return p;
  }();
  return found;
}

const char* font_name(Font f) {
  switch (f) {
    case Font::Cartoon40: return "Cartoon40";
    case Font::Cartoon65: return "Cartoon65";
    default: return "Cartoon100";
  }
}
double font_size(Font f) {
  switch (f) {
    case Font::Cartoon40: return 40;
    case Font::Cartoon65: return 65;
    default: return 100;
  }
}

std::mutex& font_library_mutex() {
  static std::mutex m;
  return m;
}

}  // namespace eng
