#include "app/option_paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool is_folder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}
}  // namespace

bool check_option_paths(const CommandLine& cl, std::string& error) {
  if (!cl.script.empty() && is_folder(cl.script)) {
    error = "--script names a folder, not a script: " + cl.script;
    return false;
  }
  if (!cl.store.empty()) {
    if (is_folder(cl.store)) {
      error = "--store names a folder, not a store file: " + cl.store;
      return false;
    }
    // The default store's folder is made on the first write; a named one's is
    // not, so that a typo in the folder does not leave folders behind.
    const fs::path folder = fs::path(cl.store).parent_path();
    if (!folder.empty() && !is_folder(folder)) {
      error = "--store: the folder " + folder.string() + " does not exist";
      return false;
    }
  }
  return true;
}
