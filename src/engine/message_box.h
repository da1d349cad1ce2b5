#pragma once
// A blocking message for errors that stop the program before it can run.
#include <string>

namespace eng {
// Prints the message on the terminal after the program's name and, when a display is available, shows it in a message box.
void show_error(const std::string& title, const std::string& message, bool with_window);
}  // namespace eng
