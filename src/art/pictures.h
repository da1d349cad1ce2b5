#pragma once
// The makers of the game's pictures, one per picture name, listed with their
// names in picture_cache.cpp. Most draw their picture at its full size, and a
// display that needs fewer pixels gets it shrunk; a maker taking a resolution
// (frame pixels per picture unit) draws at that resolution itself. Only such a
// maker may leave frames to be painted when shown (the letters): those are
// never shrunk afterwards.
#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace art {

inline eng::PictureDef make_picture(std::string name, std::vector<eng::Image> frames) {
  eng::PictureDef def;
  def.name = std::move(name);
  def.frames = std::move(frames);
  return def;
}

// Tiles and the board (tile_pictures.cpp).
eng::PictureDef tile_body_picture(float resolution);
eng::PictureDef player_letters_picture(float resolution);
eng::PictureDef comp_tile_picture(float resolution);
eng::PictureDef comp_letters_picture(float resolution);
eng::PictureDef cell_art();
eng::PictureDef logo_picture();
eng::PictureDef menu_tiles_picture();

// Controls and panels (control_pictures.cpp).
eng::PictureDef button_picture();
eng::PictureDef button_wide_picture();
eng::PictureDef panel_picture();
eng::PictureDef checkbox_picture();
eng::PictureDef music_toggle_picture();
eng::PictureDef sound_toggle_picture();

// Rewards (reward_pictures.cpp).
eng::PictureDef score_popup_picture();
eng::PictureDef comp_score_popup_picture();
eng::PictureDef medal_picture();
eng::PictureDef medal_face_picture();
eng::PictureDef victory_picture();

// The records panels and the first-play hints (panel_pictures.cpp, hint_pictures.cpp).
eng::PictureDef padlock_picture();
eng::PictureDef flip_hint_picture();
eng::PictureDef play_hint_picture();
eng::PictureDef score_hint_picture();

// Effects and scenery (effect_pictures.cpp).
eng::PictureDef particle_star_picture();
eng::PictureDef particle_flare_picture();
eng::PictureDef particle_smoke_picture();
eng::PictureDef cloud_picture();
eng::PictureDef smoke_puff_picture();

}  // namespace art
