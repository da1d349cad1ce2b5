#pragma once
// Scripted play: a text of commands, one a line, fed to the running game.
// Tests, bug reports and acceptance checks replay games this way.
//
//   frames N                 advance N frames
//   press X Y | move X Y | release X Y
//   tap X Y                  press, one frame, release at the same point
//   drag X1 Y1 X2 Y2 N       press at 1, move to 2 over N frames, release at 2
//   right down | right up    the right mouse button
//   wheel down
//   key back                 the back key
//   dump FILE                write the state now as JSON
//   screenshot FILE          write a PNG of the last frame
//   set NAME VALUE           a menu setting, as its control sets it
//   newgame                  what the menu's "New Game" does
//
// Coordinates are design units; '#' starts a comment.
#include <istream>
#include <string>

class Game;

struct ScriptOutcome {
  bool ok = true;
  int line = 0;         // the failing line, 1-based
  std::string message;  // what is wrong with it
};

// Runs every line in order; stops at the first bad line or when the program
// is asked to end. With `present` set each frame is also shown (a window).
ScriptOutcome run_script(Game& g, std::istream& script, bool present);
