#pragma once
// The program's screens and its start: boot (loading), menu and game.
class Game;

// Adds the boot, menu and game screens to the game's engine. The boot screen
// draws the pictures and makes the sounds, then runs start-up, which moves on
// to the menu (or straight to a fresh match).
void register_screens(Game& g);
// Registers the screens and enters the boot screen; the first frame runs start-up.
void start_program(Game& g);
