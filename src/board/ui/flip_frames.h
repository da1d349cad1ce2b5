#pragma once
// The tile's turning animation: the width and sideways shift of the letter at
// each of the tile body's 17 frames, and the change of face when it is edge-on.
struct Deck;

inline constexpr int kTurnLastFrame = 16;     // frames 0 to 16
inline constexpr int kTurnEdgeOnFrame = 8;    // the face changes here
inline constexpr int kBackwardTurnStart = 15; // a backward turn plays 15, 14, ... 0

struct FlipFrame {
  double letter_width;   // width factor of the letter
  double letter_shift;   // sideways shift of the letter
  bool keeps_offset;     // edge-on: the shift stays as it was
};

// The letter's shape at a frame of the turn (0 to 16).
FlipFrame flip_frame(int frame);

// Changes the face showing: the front becomes the back and the back the front,
// then face_up_picture follows the new face_up.
void scr_swapletters(Deck& d);
