#pragma once
// The game's colours. The player's tiles are warm cream and amber with deep
// blue letters; the computer's are dark slate teal with white letters. The two
// sides differ strongly in lightness and along the blue-yellow axis, so they
// stay apart for players who confuse red and green.
#include "art/canvas.h"

namespace art {

struct TilePalette {
  Rgba face_top, face_bottom;  // the face, lit from the top left
  Rgba lip_top, lip_bottom;    // the front edge below the face
  Rgba side_light, side_dark;  // the side seen while the tile turns
  Rgba edge;                   // the thin line around the face
  Rgba letter_top, letter_bottom, letter_gloss, letter_shadow;
  float sheen = 0.22f;  // the strength of the soft highlight across the face
};

inline TilePalette player_tiles() {
  return {rgb(255, 248, 228), rgb(248, 222, 166), rgb(226, 170, 86), rgb(186, 124, 50),
          rgb(240, 196, 118), rgb(172, 116, 46),  rgb(206, 156, 84), rgb(36, 70, 160),
          rgb(18, 38, 108),   rgb(92, 136, 222),  rgb(120, 70, 10, 0.30f)};
}

inline TilePalette computer_tiles() {
  return {rgb(58, 102, 120), rgb(36, 74, 92),  rgb(28, 58, 72),  rgb(14, 36, 48),
          rgb(52, 92, 108),  rgb(20, 46, 58),   rgb(22, 52, 66),  rgb(255, 255, 255),
          rgb(236, 244, 247), rgb(255, 255, 255), rgb(4, 20, 30, 0.6f), 0.10f};
}

// Interface colours.
inline constexpr Rgba kInk = rgb(58, 44, 38);            // dark warm brown for outlines and text
inline constexpr Rgba kShadow = rgb(70, 45, 25, 0.30f);  // soft shadows on the light background
inline constexpr Rgba kWhite = rgb(255, 255, 255);
inline constexpr Rgba kButtonTop = rgb(236, 110, 92);    // warm coral: neither side's colour, white text reads on it
inline constexpr Rgba kButtonBottom = rgb(204, 70, 70);
inline constexpr Rgba kButtonLip = rgb(150, 42, 52);
inline constexpr Rgba kGoldLight = rgb(255, 230, 120);
inline constexpr Rgba kGold = rgb(242, 184, 36);
inline constexpr Rgba kGoldDark = rgb(160, 106, 8);
inline constexpr Rgba kPaperTop = rgb(255, 252, 244);
inline constexpr Rgba kPaperBottom = rgb(253, 242, 222);
inline constexpr Rgba kPaperEdge = rgb(222, 190, 140);
inline constexpr Rgba kBlue = rgb(44, 96, 196);
inline constexpr Rgba kBlueDark = rgb(20, 50, 130);
inline constexpr Rgba kTeal = rgb(52, 128, 140);
inline constexpr Rgba kTealDark = rgb(24, 70, 82);

}  // namespace art
