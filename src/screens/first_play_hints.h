#pragma once
// The first-play hints of a player who has not yet passed them (the stored
// `tips` flag at 0): the flip hint waits for the first turn of the tile, which
// stores `tips` = 1, and blocks placing until then; the play hint follows until
// the first exchange of moves; then the score hint explains the points and
// blocks placing (not turning the tile) until "Got it!" is released.
#include "screen/clear_effects.h"
#include "engine/element.h"
#include "screen/overlay.h"

class Game;

// Match set-up, when hints_seen is 0: the flip hint at the board's lower edge.
void create_first_play_hint(Game& g);

// A player who has passed the hints never sees them again: their pictures are
// not drawn ahead (each is drawn if ever shown).
void make_hint_pictures_only_when_needed(Game& g);

// The score hint and "Got it!" go, and placing is open again.
void dismiss_score_hint(Game& g);

// A hint's callout: its caption and picture on a paper sheet. The sheet stands
// `lift` units above the element's own place.
class HintCallout : public eng::Element {
 public:
  HintCallout(Game& g, const char* picture, const char* caption, double lift);
  void on_create() override;
  void draw() override;

 protected:
  Game& g_;
  double sheet_y() const { return y - lift_ * overlay_scale(g_); }
  double sheet_height() const;
  double picture_top() const;
  double picture_dx = 0;     // the picture's shift from the middle of the sheet, phone units
  double below_picture = 0;  // room on the sheet below the picture, phone units

 private:
  const char* picture_name_;
  const char* caption_;
  double lift_;
};

class FlipHint : public HintCallout {
 public:
  static constexpr const char* kCaption = "Tap or swipe your tile to flip it over";
  explicit FlipHint(Game& g);
  void on_create() override;  // raises hint_up
  void step() override;       // passes on the first frame the tile is turning
};

class PlayHint : public HintCallout {
 public:
  static constexpr const char* kCaption = "Now drag your tile onto a square";
  explicit PlayHint(Game& g);
  void step() override;  // passes once the player's next tile has been dealt
};

class ScoreHint : public HintCallout {
 public:
  static constexpr const char* kCaption = "Words on your own tiles score";
  static constexpr const char* kNote = "Two-letter words score 1 point when switched on in the menu";
  explicit ScoreHint(Game& g);
  void on_create() override;  // raises hint_up
  void step() override;       // goes once a further tile has been dealt
  void draw() override;       // the callout, each word's points and the note
};

// "Got it!" in white on a button below the score hint. It goes, with the hint,
// on release, and when the clear-effects flag rises (undo): nothing would be
// left to answer the hint with.
class GotItButton : public OverlayButton {
 public:
  static constexpr const char* kLabel = "Got it!";
  explicit GotItButton(Game& g);
  void step() override;

 private:
  ClearEffectsWatch watch_;
};
