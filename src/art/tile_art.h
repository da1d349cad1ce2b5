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

// How far the letter sits from the tile's centre in turn frame k, in picture pixels.
float turn_letter_shift(int frame);

// The tile at rest, with its shadow, centred in a square picture of the given size.
Canvas tile_at_rest(const TileFace& face, int size);

// One letter (0 = A) for a tile of the given geometry, in a transparent square
// picture of the given size, centred on the face.
Canvas letter_picture(int letter, const TilePalette& pal, const TileGeometry& geo, int size);

// One empty square of the board.
eng::Image cell_picture(int size);

}  // namespace art
