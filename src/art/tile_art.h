#pragma once
// Letter tiles: the player's tile turning over, the letters on both sides'
// tiles, the computer's tile and the board's cell.
#include <memory>

#include "art/canvas.h"
#include "art/palette.h"
#include "engine/types.h"

namespace art {

// A tile's proportions at a given scale (1 for the player's 600-pixel pictures).
struct TileGeometry {
  float scale = 1;
  float half_w = 255, half_h = 245;  // the face
  float corner = 72;
  float lip = 26;                    // front edge showing below the face
  float thickness = 44;              // the side seen while turning
  static TileGeometry at(float scale);
  // The face's centre in a square picture of the given size: the face and its lip together are centred.
  float face_cx(int size) const { return size * 0.5f; }
  float face_cy(int size) const { return size * 0.5f - lip * 0.5f; }
};

// The face and front edge of a tile lying flat, drawn once and reused by every
// frame of the turn and by the other tile pictures.
struct TileFace {
  TileGeometry geo;
  Canvas tex;
  float face_x = 0, face_y = 0;  // the face's centre within tex
};
std::shared_ptr<const TileFace> make_tile_face(const TilePalette& pal, float scale);

// The frames of the tile turning over: 0 and 16 at rest, 8 edge-on.
inline constexpr int kTurnFrames = 17;
eng::Image tile_turn_frame(const TileFace& face, const TilePalette& pal, int frame, int size);

// The width factor of the face in turn frame k (1 at rest, 0 edge-on), as the letter is squashed.
float turn_width(int frame);
// How far the letter sits from the tile's centre in turn frame k, in pixels of the full-size picture.
float turn_letter_shift(int frame);

// The tile at rest, with its shadow, centred on (cx, cy) of the canvas.
void draw_tile_at_rest(Canvas& c, const TileFace& face, float cx, float cy);
// The same in a square picture of the given size.
Canvas tile_at_rest(const TileFace& face, int size);

// Letter shapes for tiles of one size: the glyphs rendered once, then placed.
struct LetterSet {
  int px_size = 0;
  float cap_center = 0;  // the middle of a capital's height below a mask's top
  float cap_height = 0;
};
LetterSet letter_set(float cap_height);

// Paints one letter (0 = A) in the tile palette's letter colours centred on (cx, cy).
void draw_tile_letter(Canvas& c, const LetterSet& set, int letter, const TilePalette& pal, float scale, float cx,
                      float cy);
// One letter for a tile of the given geometry, in a transparent square picture, centred on the face.
Canvas letter_picture(int letter, const TilePalette& pal, const TileGeometry& geo, const LetterSet& set, int size);

// A small tile with its letter ('A'..'Z'; any other character: none), drawn
// upright in a square canvas of the given size, so that it can be turned when placed.
Canvas small_tile(const TileFace& face, const TilePalette& pal, const LetterSet& set, char letter, int size);

// One empty square of the board.
eng::Image cell_picture(int size);

}  // namespace art
