#pragma once
// The makers of the game's sounds (effects.cpp, music.cpp); load_sounds runs them once.
#include "engine/types.h"

namespace snd {

eng::SoundClip tile_put();          // a soft wooden click
eng::SoundClip flip();              // a short swish
eng::SoundClip button_click();      // a soft click
eng::SoundClip tick();              // the counting sound: a second of pitched ticks
eng::SoundClip big_firework();      // a burst and its crackle
eng::SoundClip fanfare();           // a short bright arpeggio fanfare
eng::SoundClip score_chime(int k);  // the player's words: k = 1..5, rising in pitch
eng::SoundClip comp_tone(int k);    // the computer's words: k = 1..3, softer
eng::SoundClip music_loop();        // a gentle loop that joins seamlessly

}  // namespace snd
