#include "art/load_art.h"

#include <future>

#include "art/pictures.h"
#include "art/text_mask.h"
#include "engine/jobs.h"

namespace {

using Maker = eng::PictureDef (*)();

// Every picture of the game; the heaviest come first so that they start first.
constexpr Maker kMakers[] = {
    art::player_letters_picture, art::tile_body_picture,     art::comp_letters_picture, art::victory_picture,
    art::panel_picture,          art::menu_tiles_picture,    art::logo_picture,         art::cloud_picture,
    art::smoke_puff_picture,     art::comp_tile_picture,     art::cell_art,             art::button_picture,
    art::button_wide_picture,    art::score_popup_picture,   art::comp_score_popup_picture, art::medal_picture,        art::checkbox_picture,
    art::music_toggle_picture,   art::sound_toggle_picture,  art::particle_star_picture, art::particle_flare_picture,
    art::particle_smoke_picture, art::medal_face_picture,    art::padlock_picture,      art::flip_hint_picture,
    art::play_hint_picture,      art::score_hint_picture,
};

std::vector<eng::PictureDef> draw_all() {
  art::fonts_begin();
  std::vector<std::future<eng::PictureDef>> jobs;
  for (Maker make : kMakers) jobs.push_back(std::async(eng::kJobLaunch, make));
  std::vector<eng::PictureDef> pictures;
  for (auto& j : jobs) pictures.push_back(j.get());
  art::fonts_end();
  return pictures;
}

}  // namespace

const std::vector<eng::PictureDef>& game_pictures() {
  static const std::vector<eng::PictureDef> pictures = draw_all();
  return pictures;
}
