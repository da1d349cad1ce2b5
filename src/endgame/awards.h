#pragma once
// What the end of a match and the per-move medal checks hand to the screen:
// which medals were awarded, so that it can start their flight timers
// (bronze_timer ... gold_timer_dir), and whether the match end ran at all.
#include <array>
#include <string>

enum class MedalKind { hold, play, direction };
enum class MedalTier { bronze, silver, gold };

// Frames from the award to the medal's flight: direction medals come first,
// then play medals, then hold medals.
constexpr int medal_delay(MedalKind kind) {
  return kind == MedalKind::direction ? 50 : kind == MedalKind::play ? 150 : 250;
}

// The medals of one kind awarded together.
struct MedalAwards {
  MedalKind kind = MedalKind::hold;
  bool bronze = false, silver = false, gold = false;

  bool has(MedalTier tier) const {
    return tier == MedalTier::bronze ? bronze : tier == MedalTier::silver ? silver : gold;
  }
  bool any() const { return bronze || silver || gold; }
  void add(MedalTier tier) { (tier == MedalTier::bronze ? bronze : tier == MedalTier::silver ? silver : gold) = true; }
};

// What the end of a match and the medals leave for the screen: the end
// message and the caption lines of each kind's medal flight.
struct EndState {
  std::string end_text;
  using Caption = std::array<std::string, 3>;  // three lines, top first
  Caption hold_caption, play_caption, direction_caption;

  const Caption& caption(MedalKind kind) const {
    return kind == MedalKind::hold ? hold_caption : kind == MedalKind::play ? play_caption : direction_caption;
  }
};

struct EndResult {
  bool ran = false;      // false: the match had already ended; only the trails were to stop
  bool victory = false;  // the screen starts the spiral and clears the score pop-ups
  MedalAwards hold{MedalKind::hold};
};
