// The tile pictures, the board's cell, and the logo and menu decoration made of tiles.
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "art/shapes.h"
#include "art/text_mask.h"
#include "art/tile_art.h"

namespace art {
namespace {

constexpr int kPlayerSize = 600;
constexpr int kCompSize = 300;
constexpr int kLetters = 26;
// Capitals fill about three fifths of the face's height: large and readable on a small board.
constexpr float kCapShare = 0.60f;

// The pixels of a picture `units` wide at the resolution.
int pixels(int units, float resolution) { return std::max(1, static_cast<int>(std::lround(units * resolution))); }

// A picture whose frames were drawn at a resolution, placed and scaled by its full size.
eng::PictureDef sized_picture(std::string name, std::vector<eng::Image> frames, int units) {
  eng::PictureDef def = make_picture(std::move(name), std::move(frames));
  def.width = def.height = units;
  return def;
}

// The letters, one frame each: a match shows only some of them, so each is
// painted when first shown and kept by whoever shows it (a texture).
eng::PictureDef letters_picture(std::string name, const TilePalette& pal, float scale, int size, int units) {
  const TileGeometry geo = TileGeometry::at(scale);
  const LetterSet set = letter_set(2 * geo.half_h * kCapShare);
  eng::Image sized;
  sized.width = sized.height = size;
  eng::PictureDef def = sized_picture(std::move(name), std::vector<eng::Image>(kLetters, sized), units);
  def.draw_frame = [pal, geo, set, size](std::size_t i) {
    fonts_begin();
    eng::Image frame = letter_picture(static_cast<int>(i), pal, geo, set, size).to_image();
    fonts_end();
    return frame;
  };
  return def;
}

}  // namespace

// A small tile with its letter, drawn upright into its own canvas so that it can be turned when placed.
Canvas small_tile(const TileFace& face, const TilePalette& pal, const LetterSet& set, char letter, int size) {
  Canvas c(size, size);
  const float cx = size * 0.5f, cy = size * 0.5f;
  draw_tile_at_rest(c, face, cx, cy);
  if (letter >= 'A' && letter <= 'Z')
    draw_tile_letter(c, set, letter - 'A', pal, face.geo.scale, cx, cy - face.geo.lip * 0.5f);
  return c;
}

// Paints the turning tile's frames from one face, drawn when the first frame
// is painted and let go of once every frame has been: the frames are kept
// (packed) after that, and one painted again draws the face again.
class TurnPainter {
 public:
  TurnPainter(const TilePalette& pal, float resolution, int size)
      : pal_(pal), resolution_(resolution), size_(size), left_(kTurnFrames, true) {}
  eng::Image frame(std::size_t k) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!face_) face_ = make_tile_face(pal_, resolution_);
    eng::Image painted = tile_turn_frame(*face_, pal_, static_cast<int>(k), size_);
    if (k < left_.size()) left_[k] = false;
    if (std::none_of(left_.begin(), left_.end(), [](bool left) { return left; })) face_.reset();
    return painted;
  }

 private:
  std::mutex mutex_;
  const TilePalette pal_;
  const float resolution_;
  const int size_;
  std::shared_ptr<const TileFace> face_;
  std::vector<bool> left_;  // the frames not painted yet
};

// The turning tile: a match shows every frame, but only while a tile turns,
// so each is painted when first shown and drawn ahead one by one.
eng::PictureDef tile_body_picture(float resolution) {
  const int size = pixels(kPlayerSize, resolution);
  eng::Image sized;
  sized.width = sized.height = size;
  eng::PictureDef def = sized_picture("tile_body", std::vector<eng::Image>(kTurnFrames, sized), kPlayerSize);
  auto painter = std::make_shared<TurnPainter>(player_tiles(), resolution, size);
  def.draw_frame = [painter](std::size_t k) { return painter->frame(k); };
  def.paint_ahead = true;
  return def;
}

eng::PictureDef player_letters_picture(float resolution) {
  return letters_picture("player_letters", player_tiles(), resolution, pixels(kPlayerSize, resolution), kPlayerSize);
}

eng::PictureDef comp_tile_picture(float resolution) {
  auto face = make_tile_face(computer_tiles(), 0.5f * resolution);
  return sized_picture("comp_tile", {tile_at_rest(*face, pixels(kCompSize, resolution)).to_image()}, kCompSize);
}

eng::PictureDef comp_letters_picture(float resolution) {
  return letters_picture("comp_letters", computer_tiles(), 0.5f * resolution, pixels(kCompSize, resolution), kCompSize);
}

eng::PictureDef cell_art() { return make_picture("cell", {cell_picture(120)}); }

// "Flipword" spelled on little tiles: "Flip" on the player's tiles, "word" on the computer's,
// each tile tipped a little as if just dropped.
eng::PictureDef logo_picture() {
  const int w = 600, h = 160;
  Canvas c(w, h);
  const float scale = 0.128f;
  const TilePalette mine = player_tiles(), theirs = computer_tiles();
  auto my_face = make_tile_face(mine, scale), their_face = make_tile_face(theirs, scale);
  const TileGeometry geo = TileGeometry::at(scale);
  const LetterSet set = letter_set(2 * geo.half_h * 0.66f);
  const std::string word = "FLIPWORD";
  const float step = 72, x0 = w * 0.5f - step * 3.5f;
  const float tilt[8] = {-0.10f, 0.06f, -0.04f, 0.09f, -0.07f, 0.05f, -0.09f, 0.07f};
  const float lift[8] = {4, -6, 2, -4, 5, -5, 3, -3};
  for (int i = 0; i < 8; ++i) {
    const bool player = i < 4;
    Canvas t = small_tile(player ? *my_face : *their_face, player ? mine : theirs, set, word[static_cast<std::size_t>(i)],
                          104);
    c.draw_canvas_turned(t, x0 + step * i, h * 0.5f + lift[i], 1, tilt[i]);
  }
  return make_picture("logo", {c.to_image()});
}

// A handful of tiles scattered as on a table, one of them caught in mid-turn.
eng::PictureDef menu_tiles_picture() {
  const int w = 700, h = 300;
  Canvas c(w, h);
  const float scale = 0.30f;
  const TilePalette mine = player_tiles(), theirs = computer_tiles();
  auto my_face = make_tile_face(mine, scale), their_face = make_tile_face(theirs, scale);
  const TileGeometry geo = TileGeometry::at(scale);
  const LetterSet set = letter_set(2 * geo.half_h * kCapShare);
  struct Placed {
    char letter;
    bool player;
    float x, y, angle;
  };
  const Placed tiles[] = {{'W', true, 95, 170, -0.16f}, {'O', false, 235, 130, 0.08f}, {'R', true, 375, 168, -0.05f},
                          {'D', false, 515, 128, 0.12f}, {'S', true, 625, 190, -0.10f}};
  for (const Placed& p : tiles) {
    Canvas t = small_tile(p.player ? *my_face : *their_face, p.player ? mine : theirs, set, p.letter, 220);
    c.draw_canvas_turned(t, p.x, p.y, 1, p.angle);
  }
  return make_picture("menu_tiles", {c.to_image()});
}

}  // namespace art
