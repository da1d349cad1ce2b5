/*
 * Pairs each sound's name with its maker in one table, whose row number is the index that both the
 * name list and the single-sound maker go by. Rows can move without the two disagreeing, but the
 * music must stay last, since making the whole set treats the final row as the music.
 */
#include "sound/load_sounds.h"

#include <future>
#include <iterator>
#include <string>

#include "engine/jobs.h"
#include "sound/sound_makers.h"

namespace {

struct SoundEntry {
  const char* name;
  // A plain function pointer; the lambdas that fix k capture nothing, so they convert to it.
  eng::SoundClip (*make)();
};

// Every sound of the game. The music, which takes longest, comes last: made
// all together, it is made on its own thread while the others are made.
constexpr SoundEntry kSounds[] = {
    {"Tileput", snd::tile_put},
    {"flip", snd::flip},
    {"button", snd::button_click},
    {"tom", snd::tick},
    {"big_firework", snd::big_firework},
    {"victor", snd::fanfare},
    {"score1", [] { return snd::score_chime(1); }},
    {"score2", [] { return snd::score_chime(2); }},
    {"score3", [] { return snd::score_chime(3); }},
    {"score4", [] { return snd::score_chime(4); }},
    {"score5", [] { return snd::score_chime(5); }},
    {"comp_score1", [] { return snd::comp_tone(1); }},
    {"comp_score2", [] { return snd::comp_tone(2); }},
    {"comp_score3", [] { return snd::comp_tone(3); }},
    {"music", snd::music_loop},
};

constexpr std::size_t kCount = std::size(kSounds);

}  // namespace

const std::vector<std::string>& game_sound_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const SoundEntry& e : kSounds) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

// With 15 rows, index 14 is the music and 15 already gives a default clip.
eng::SoundClip make_game_sound(std::size_t index) { return index < kCount ? kSounds[index].make() : eng::SoundClip{}; }

std::vector<NamedSound> make_game_sounds() {
  const std::size_t music = kCount - 1;
  auto music_clip = std::async(eng::kJobLaunch, kSounds[music].make);
  std::vector<NamedSound> sounds;
  for (std::size_t i = 0; i < music; ++i) sounds.emplace_back(kSounds[i].name, kSounds[i].make());
  // Waits for the music if it is still being made; appending it last keeps the order of the names.
  sounds.emplace_back(kSounds[music].name, music_clip.get());
  return sounds;
}
