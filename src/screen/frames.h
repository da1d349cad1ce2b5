#pragma once
// The game runs on a fixed time step: a second is this many frames.
inline constexpr int kFramesPerSecond = 60;
