#pragma once
// The weights of the computer's strategy: how much it blocks the player's words.
#include <array>

// The strategy weights of the menu's seven steps, from defensive to offensive.
inline constexpr std::array<double, 7> kDefenseWeights{100, 4, 2, 1, 0.5, 0.2, 0};

// The weight of the computer's full-strength moves, which a varying level makes
// every third move; a match saved just after one holds it.
inline constexpr double kFullStrengthDefense = 500;
