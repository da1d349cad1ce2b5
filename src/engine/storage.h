#pragma once
// The program's private storage folder, where it may keep its files.
#include <string>

namespace eng {
// The platform's per-user folder for this program, created if needed, ending
// in a separator; empty when the platform offers none.
std::string private_storage_dir(const char* organisation, const char* application);
}  // namespace eng
