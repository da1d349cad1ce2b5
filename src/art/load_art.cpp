#include "art/load_art.h"

#include "engine/engine.h"

void load_art(eng::Engine& engine) {
  for (const eng::PictureDef& def : game_pictures()) engine.add_picture(def);
}
