/*
 * Looks up the letter's shape for a frame of the turn and swaps the face showing in the deck.
 */
#include "board/ui/flip_frames.h"

#include <array>

#include "board/deck.h"

namespace {
// Narrowing to edge-on (frame 8) and widening again, the letter sliding across.
constexpr std::array<FlipFrame, kTurnLastFrame + 1> kFrames{{
    {1, 0, false},        {0.875, 0.125, false}, {0.75, 0.25, false},  {0.625, 0.375, false},
    {0.5, 0.5, false},    {0.375, 0.625, false}, {0.175, 5, false},    {0.05, 10, false},
    {0, 0, true},         {0.05, -10, false},    {0.175, -5, false},   {0.375, -0.675, false},
    {0.5, -0.5, false},   {0.625, -0.375, false}, {0.75, -0.25, false}, {0.875, -0.125, false},
    {1, 0, false},
}};
}  // namespace

// Frames outside the table are clamped: -1 reads entry 0 and 20 reads entry 16.
FlipFrame flip_frame(int frame) {
  if (frame < 0) frame = 0;
  if (frame > kTurnLastFrame) frame = kTurnLastFrame;
  return kFrames[static_cast<std::size_t>(frame)];
}

// The else matters: a second plain test would swap the face straight back. A face_up matching
// neither side stays, but its picture is still refreshed.
void scr_swapletters(Deck& d) {
  if (d.face_up == d.front_face) {
    d.face_up = d.back_face;
  } else if (d.face_up == d.back_face) {
    d.face_up = d.front_face;
  }
  d.face_up_picture = letter_frame(d.face_up);
}
