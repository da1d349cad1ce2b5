#pragma once
// Checks of the options that name files, made before anything starts: a
// mistyped name is said at once rather than quietly doing something else.
#include <string>

#include "app/command_line.h"

// False with a message naming the option when --script names a folder, or
// --store names a folder or a file in a folder that does not exist.
bool check_option_paths(const CommandLine& cl, std::string& error);
