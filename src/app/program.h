#pragma once
// The program's screens and its start: boot (loading), menu and game.
#include <memory>

class Game;
class EarlyPictures;

// Adds the boot, menu and game screens to the game's engine. The boot screen
// draws the pictures and makes the sounds, then runs start-up, which moves on
// to the menu (or straight to a fresh match).
void register_screens(Game& g);
// Registers the screens and enters the boot screen; the first frame runs
// start-up. Pictures drawn early are kept until the drawing-ahead thread starts.
void start_program(Game& g, std::shared_ptr<EarlyPictures> early = nullptr);

// Starts drawing the menu's pictures, for a display of this size, on a thread
// of their own, to be called before the window opens: the processor mostly
// waits on the display then, also where there is only one. The engine finds
// them drawn (or waits for the one in hand). Null where no thread can start.
std::shared_ptr<EarlyPictures> draw_menu_pictures_early(int display_w, int display_h);
