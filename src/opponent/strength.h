#pragma once
// The weight of the computer's full-strength moves, which a varying level makes
// every third move; a match saved just after one holds it.
inline constexpr double kFullStrengthDefense = 500;
