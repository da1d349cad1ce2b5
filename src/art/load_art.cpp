#include "art/load_art.h"

#include "engine/engine.h"

namespace {

float resolution_of(const eng::Engine& engine) {
  int w = 0, h = 0;
  engine.display_size(w, h);
  return display_resolution(w);
}

void register_pictures(eng::Engine& engine, float res) {
  const std::vector<std::string>& names = game_picture_names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty())
      engine.add_picture(game_picture(i, res));  // named only by its maker: drawn now
    else
      engine.add_picture(names[i], [i, res] { return game_picture(i, res); });
  }
}

}  // namespace

float display_resolution(int display_width) { return static_cast<float>(display_width) / 1080.f; }

void load_art(eng::Engine& engine) {
  const float res = resolution_of(engine);
  register_pictures(engine, res);
  // A window made wider gets the pictures drawn afresh for it, each when next needed;
  // made narrower, it keeps the sharper ones it has.
  engine.on_display_change([drawn_for = res](eng::Engine& e) mutable {
    const float now = resolution_of(e);
    if (now <= drawn_for) return;
    drawn_for = now;
    register_pictures(e, now);
    // The engine holds each old picture only until its new one is made.
    forget_game_pictures_except(now);
  });
}
