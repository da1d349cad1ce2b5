#pragma once
// The tile in hand: the tile body (its picture, its turning animation and the
// player's input on it) and the tile letter drawn over it.
#include "engine/element.h"

class Game;

// How far above the pointer a drag aims once the tile has been moved: a
// finger's height, so that the finger does not hide the cell it aims at.
inline constexpr double kDragLift = 110;

// Rest size of the tile in hand and where it waits below the board.
double tile_rest_scale(const Game& g);
double tile_home_x(const Game& g);
double tile_home_y(const Game& g);

class TileLetter : public eng::Element {
 public:
  explicit TileLetter(Game& g);
  void on_create() override;
  // Places the letter over the body: on it at rest or in a drag, squeezed and
  // shifted while the body turns. refresh_scale puts it back at rest size.
  void follow(const eng::Element& body, bool refresh_scale);

 private:
  Game& g_;
};

class TileBody : public eng::Element {
 public:
  explicit TileBody(Game& g);
  void on_create() override;
  void step() override;
  void on_press() override;
  void on_release_anywhere() override;
  void on_right_held() override;
  void on_wheel_down() override;

  // A forward turn from the frame the body shows (a backward turn in progress
  // is reversed, a forward one goes on).
  void start_forward_turn();
  // A backward turn from frame 15.
  void start_backward_turn();
  // What a release below the board does: back home at rest size, no longer
  // dragged, and a turn (forward for a tap on the tile's left half).
  void turn_over_at_home(bool forward);
  // What a held right button does: a forward turn if neither dragged nor turning.
  void turn_if_idle();
  bool turning() const { return turn_dir_ != 0; }
  // The frame of the turn the body is at (0 at rest).
  int turn_frame() const { return image_index_; }

  // The answer to a touch that the first-play hints block: the tile shakes at
  // home (and the hint, watching it, pulses).
  void shake();
  bool shaking() const { return shake_left_ > 0; }
  // 1 as a shake starts, falling to 0 as it ends; 0 at rest.
  double shake_progress() const;
  // The widest the tile is drawn while dragged: its rest size, or about one and
  // a half cells on a large board, so that it hides little of the board.
  double drag_scale() const;

  void set_letter(long letter_id) { letter_id_ = letter_id; }
  long letter_id() const { return letter_id_; }
  TileLetter* letter() const;
  double home_x = 0, home_y = 0;  // recorded when the body is created

 private:
  void go_home();
  void run_turn();
  void drop_on_board(double px, double py);
  // The point a drag aims at: once the tile has been moved from where it was
  // pressed, a finger's height above the pointer, so that neither the finger
  // nor the tile (drawn above that point) hides the cell it would land on.
  double aim_y(double py) const;
  void place_dragged(double ax, double ay);
  void mark_landing(double ax, double ay);
  void remove_mark();
  void on_destroy() override { remove_mark(); }

  Game& g_;
  long letter_id_ = 0;
  int turn_dir_ = 0;     // +1 forward, -1 backward, 0 at rest
  int image_index_ = 0;  // the frame the next step of a turn shows
  bool lifted_ = false;  // moved from the press point: the drag aims above the finger
  double press_x_ = 0, press_y_ = 0;
  long mark_id_ = 0;     // the landing mark while there is a cell to land on
  int shake_left_ = 0;   // frames of the shake still to run
};
