#pragma once
// The message shown when a match ends, by result, margin and display profile.
#include <string>
#include <vector>

class Rng;

enum class MatchResult { victory, defeat, tie };
// Margin bands of the message table: 21 points or more, 5 to 20, 1 to 4 (a tie has margin 0).
enum class MarginBand { blowout, clear, close, level };

MarginBand margin_band(double player_score, double comp_score);
// The texts one of which is shown for this result, band and profile.
const std::vector<std::string>& end_messages(MatchResult result, MarginBand band, bool tablet);
// One of them for the match's final scores, chosen uniformly with `rng`.
std::string choose_end_text(double score, double comp_score, bool tablet, Rng& rng);
