#pragma once
// A store file in a fresh folder of its own, reached through the `store` of a
// state: by default only what a game gives the store's operations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/position.h"
#include "store/records.h"
#include "store/store_access.h"

// What a game gives the store's operations: the store's access, the records
// in memory, the position to save.
struct StoreClient {
  StoreAccess store;
  Records records;
  Position position;
};

template <class State>
class TempStoreOf : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("flipword_store_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    s.store.path = (folder / "save.ini").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string file_text() const {
    std::ifstream in(s.store.path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void put_file(const std::string& text) const {
    std::ofstream(s.store.path, std::ios::binary | std::ios::trunc) << text;
  }
  void put_file_named(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
  }
  bool file_exists() const { return std::filesystem::exists(s.store.path); }
  // Files in the folder other than the store and its lock (temporary files left behind).
  int files_beside_the_store() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      n += name != "save.ini" && name != "save.ini.lock";
    }
    return n;
  }

  std::filesystem::path folder;
  State s;
};

using TempStore = TempStoreOf<StoreClient>;
