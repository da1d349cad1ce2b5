#pragma once
// The word-celebration trails of both sides, as the end of a match and Play
// Again stop them.
class Game;

// Destroys the effect of the trail most recently started for each word length,
// the player's and the computer's (latest_trail / latest_comp_trail): their sparks vanish at
// once. The trail elements go on along their words without sparks.
void stop_trail_effects(Game& g);

// Stops the effects as above and removes the trail elements of both sides too.
void remove_trails(Game& g);

// Removes every score pop-up of both sides still on screen.
void remove_score_popups(Game& g);
