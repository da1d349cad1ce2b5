#include "art/load_art.h"

#include "engine/engine.h"

float display_resolution(int display_width) { return static_cast<float>(display_width) / 1080.f; }

void load_art(eng::Engine& engine) {
  int w = 0, h = 0;
  engine.display_size(w, h);
  const float res = display_resolution(w);
  const std::vector<std::string>& names = game_picture_names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty())
      engine.add_picture(game_picture(i, res));  // named only by its maker: drawn now
    else
      engine.add_picture(names[i], [i, res] { return game_picture(i, res); });
  }
}
