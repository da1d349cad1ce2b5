#include "sound/load_sounds.h"

#include <future>
#include <string>

#include "engine/jobs.h"
#include "sound/sound_makers.h"

namespace {

std::vector<NamedSound> synthesise_all() {
  // The music takes longest: it is made on its own thread while the effects are made here.
  auto music = std::async(eng::kJobLaunch, snd::music_loop);
  std::vector<NamedSound> sounds = {
      {"Tileput", snd::tile_put()},          {"flip", snd::flip()},   {"button", snd::button_click()},
      {"tom", snd::tick()},                  {"big_firework", snd::big_firework()},
      {"victor", snd::fanfare()},
  };
  for (int k = 1; k <= 5; ++k) sounds.emplace_back("score" + std::to_string(k), snd::score_chime(k));
  for (int k = 1; k <= 3; ++k) sounds.emplace_back("comp_score" + std::to_string(k), snd::comp_tone(k));
  sounds.emplace_back("music", music.get());
  return sounds;
}

}  // namespace

const std::vector<std::string>& game_sound_names() {
  static const std::vector<std::string> names = {
      "Tileput", "flip",   "button", "tom",        "big_firework", "victor",     "score1", "score2",
      "score3",  "score4", "score5", "comp_score1", "comp_score2", "comp_score3", "music"};
  return names;
}

const std::vector<NamedSound>& game_sounds() {
  static const std::vector<NamedSound> sounds = synthesise_all();
  return sounds;
}
