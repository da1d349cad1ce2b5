#pragma once
// The game's colours. The player's side is blue, the computer's orange: the two
// families differ in lightness and in the blue-yellow axis, so they stay apart
// for players who confuse red and green.
#include "art/canvas.h"

namespace art {

struct TilePalette {
  Rgba face_top, face_bottom;  // the face, lit from the top left
  Rgba lip_top, lip_bottom;    // the front edge below the face
  Rgba side_light, side_dark;  // the side seen while the tile turns
  Rgba edge;                   // the thin line around the face
  Rgba letter_top, letter_bottom, letter_gloss, letter_shadow;
};

inline TilePalette player_tiles() {
  return {rgb(226, 241, 255), rgb(176, 212, 248), rgb(74, 142, 222), rgb(40, 98, 178),
          rgb(64, 126, 206),  rgb(30, 78, 150),   rgb(52, 112, 192), rgb(34, 92, 182),
          rgb(16, 52, 120),   rgb(120, 178, 240), rgb(10, 40, 100, 0.45f)};
}

inline TilePalette computer_tiles() {
  return {rgb(255, 242, 218), rgb(255, 212, 150), rgb(244, 150, 52), rgb(206, 106, 20),
          rgb(232, 132, 40),  rgb(168, 82, 12),   rgb(214, 120, 36), rgb(196, 86, 8),
          rgb(132, 50, 0),    rgb(244, 156, 82),  rgb(110, 44, 0, 0.45f)};
}

// Interface colours.
inline constexpr Rgba kInk = rgb(58, 44, 38);          // dark warm brown for outlines and text
inline constexpr Rgba kShadow = rgb(70, 45, 25, 0.30f);  // soft shadows on the light background
inline constexpr Rgba kWhite = rgb(255, 255, 255);
inline constexpr Rgba kButtonTop = rgb(140, 116, 246);   // violet: neither side's colour
inline constexpr Rgba kButtonBottom = rgb(96, 72, 214);
inline constexpr Rgba kButtonLip = rgb(66, 46, 160);
inline constexpr Rgba kGoldLight = rgb(255, 228, 110);
inline constexpr Rgba kGold = rgb(244, 184, 28);
inline constexpr Rgba kGoldDark = rgb(168, 112, 6);
inline constexpr Rgba kPaperTop = rgb(255, 252, 244);
inline constexpr Rgba kPaperBottom = rgb(253, 242, 222);
inline constexpr Rgba kPaperEdge = rgb(222, 190, 140);
inline constexpr Rgba kBlue = rgb(52, 124, 220);
inline constexpr Rgba kBlueDark = rgb(24, 70, 150);
inline constexpr Rgba kOrange = rgb(246, 146, 40);
inline constexpr Rgba kOrangeDark = rgb(150, 66, 6);

}  // namespace art
