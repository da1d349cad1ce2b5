#include "art/icon_picture.h"

#include "art/tile_art.h"

namespace art {

eng::Image icon_picture(int size) {
  // The player's tiles are drawn for 600-pixel pictures; a little margin keeps
  // the shadow inside the square.
  const float scale = 0.96f * static_cast<float>(size) / 600.f;
  const TilePalette pal = player_tiles();
  auto face = make_tile_face(pal, scale);
  const TileGeometry geo = TileGeometry::at(scale);
  const LetterSet set = letter_set(2 * geo.half_h * 0.62f);
  Canvas c(size, size);
  const float cx = size * 0.5f, cy = size * 0.5f;
  draw_tile_at_rest(c, *face, cx, cy);
  draw_tile_letter(c, set, 'F' - 'A', pal, scale, cx, cy - geo.lip * 0.5f);
  return c.to_image();
}

}  // namespace art
