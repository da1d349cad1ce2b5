#include "board/ui/tile_body.h"

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "board/ui/element_ids.h"
#include "board/ui/flip_frames.h"
#include "board/ui/landed_tile.h"
#include "board/ui/landing_mark.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/screen_room.h"
#include "startup/board_geometry.h"

namespace {
constexpr double kTileHeight = 540;  // the tile's face and lip in picture units (the picture is 600 with its clear margin)
constexpr double kBottomMargin = 40;  // between the resting tile and the screen's bottom edge
constexpr double kBoardGap = 8;       // between the board's lower edge and the resting tile
constexpr double kMostRoomBelow = 340;  // the most left empty between the resting tile and the bottom edge

// The room below the board that the resting tile may fill.
double tile_room(const Display& d) { return d.visible_height - kBottomMargin - (d.board_bottom + kBoardGap); }
}  // namespace

double tile_rest_scale(const Game& g) {
  const Display& d = g.state.display;
  // Larger where a tall phone leaves room below the board; never taller than the room.
  const double scale = 0.75 * d.text_scale * (1 + 0.6 * room_beyond_layout(d) / 1000);
  return std::min(scale, tile_room(d) / kTileHeight);
}
double tile_home_x(const Game& g) { return 0.5 * g.state.display.w; }
double tile_home_y(const Game& g) {
  const Display& d = g.state.display;
  // Lower by the room a tall phone has beyond the layout, and wholly on the screen.
  const double half = kTileHeight * tile_rest_scale(g) / 2;
  double y = d.board_bottom + 160 * d.text_scale / 0.7 + room_beyond_layout(d);
  y = std::max(y, d.visible_height - kMostRoomBelow - half);  // no wide empty band left under it
  return std::max(d.board_bottom + kBoardGap + half, std::min(y, d.visible_height - kBottomMargin - half));
}

namespace {
constexpr double kLiftAfter = 24;     // how far the pointer moves from the press before the tile lifts
constexpr double kMostCells = 1.5;    // the dragged tile's greatest width, in cells
constexpr double kAboveCell = 10;     // between the aimed-at cell and the dragged tile
constexpr int kShakeFrames = 24;
constexpr double kShakeReach = 18;    // the shake's first swing, in design units
}  // namespace

// ---- the letter ----

TileLetter::TileLetter(Game& g) : g_(g) { kind = "tile letter"; }

void TileLetter::on_create() {
  picture = engine().picture("player_letters");
  depth = depth::kTileLetter;
  xscale = yscale = tile_rest_scale(g_);
  frame = g_.state.position.deck.face_up_picture;
}

void TileLetter::follow(const eng::Element& body, bool refresh_scale) {
  const GameState& s = g_.state;
  frame = s.position.deck.face_up_picture;
  if (s.screen.flipping) {
    // Turning: squeezed to the width of the tile's face and slid across with it.
    x = tile_home_x(g_) - 1000 * s.screen.letter_shift / s.display.w;
    y = body.y;
    xscale = tile_rest_scale(g_) * s.screen.letter_width;
    yscale = tile_rest_scale(g_);
    return;
  }
  x = body.x;
  y = body.y;
  if (refresh_scale) xscale = yscale = tile_rest_scale(g_);
}

// ---- the body ----

TileBody::TileBody(Game& g) : g_(g) {
  kind = "tile body";
  takes_input = true;
}

void TileBody::on_create() {
  picture = engine().picture("tile_body");
  depth = depth::kTileInHand;
  xscale = yscale = tile_rest_scale(g_);
  frame = 0;
  home_x = x;
  home_y = y;
}

TileLetter* TileBody::letter() const {
  return dynamic_cast<TileLetter*>(element_by_id(engine(), letter_id_));
}

void TileBody::go_home() {
  shake_left_ = 0;
  x = home_x;
  y = home_y;
  xscale = yscale = tile_rest_scale(g_);
}

void TileBody::start_forward_turn() {
  // A backward turn goes on forward from the frame it shows: it passes
  // edge-on again only if it had already come that far.
  if (turn_dir_ == -1) image_index_ = static_cast<int>(frame) + 1;
  turn_dir_ = 1;
  g_.state.screen.flipping = 1;
}

void TileBody::start_backward_turn() {
  image_index_ = kBackwardTurnStart;
  turn_dir_ = -1;
  g_.state.screen.flipping = 1;
}

void TileBody::turn_if_idle() {
  if (g_.state.screen.dragging || turning()) return;
  start_forward_turn();
}

void TileBody::run_turn() {
  ScreenState& m = g_.state.screen;
  // Show this frame of the turn: the letter's width and shift follow it, and
  // edge-on the other face comes round.
  frame = image_index_;
  const FlipFrame f = flip_frame(image_index_);
  m.letter_width = f.letter_width;
  if (!f.keeps_offset) m.letter_shift = f.letter_shift;
  if (image_index_ == kTurnEdgeOnFrame) scr_swapletters(g_.state.position.deck);

  image_index_ += turn_dir_;
  if (image_index_ < 0 || image_index_ > kTurnLastFrame) {
    // Past the last frame: at rest again, face-on.
    image_index_ = 0;
    frame = 0;
    turn_dir_ = 0;
    m.flipping = 0;
    m.letter_width = 1;
  }
}

double TileBody::aim_y(double py) const { return lifted_ ? py - kDragLift : py; }

double TileBody::drag_scale() const {
  const double w = picture_width();
  const double rest = tile_rest_scale(g_);
  return w > 0 ? std::min(rest, kMostCells * g_.state.position.board.cell_size / w) : rest;
}

void TileBody::place_dragged(double ax, double ay) {
  const GameState& s = g_.state;
  const double cell = s.position.board.cell_size;
  xscale = yscale = drag_scale();
  const double half_w = xscale * picture_width() / 2, half_h = yscale * picture_height() / 2;
  // Measured from the aimed-at cell, so that the tile stays clear of all of it.
  const int c = cell_column_at(s.position.board, s.display, ax), r = cell_row_at(s.position.board, s.display, ay);
  const bool over_cell = ay >= s.display.board_top && on_board(s.position.board, c, r);
  const double cx = over_cell ? cell_center_x(s.position.board, s.display, c) : ax;
  const double cy = over_cell ? cell_center_y(s.position.board, s.display, r) : ay;
  // Above the cell; beside it, toward the middle, where above would leave the screen.
  x = ax;
  y = cy - cell / 2 - kAboveCell - half_h;
  if (y - half_h < 0) {
    y = cy;
    x = cx + (cx < s.display.w / 2 ? 1 : -1) * (cell / 2 + kAboveCell + half_w);
  }
}

void TileBody::mark_landing(double ax, double ay) {
  const GameState& s = g_.state;
  const int c = cell_column_at(s.position.board, s.display, ax), r = cell_row_at(s.position.board, s.display, ay);
  if (ay < s.display.board_top || !on_board(s.position.board, c, r) || s.position.board.letters.at(c, r) != kEmptyCell) {
    remove_mark();
    return;
  }
  auto* mark = dynamic_cast<LandingMark*>(element_by_id(engine(), mark_id_));
  if (mark == nullptr) {
    mark = &engine().create<LandingMark>(0, 0, g_);
    mark_id_ = mark->id();
  }
  mark->place(c, r);
}

void TileBody::remove_mark() {
  if (mark_id_ != 0) destroy_by_id(engine(), mark_id_);
  mark_id_ = 0;
}

void TileBody::shake() {
  if (g_.state.screen.dragging || turning()) return;
  shake_left_ = kShakeFrames;
}

double TileBody::shake_progress() const { return static_cast<double>(shake_left_) / kShakeFrames; }

void TileBody::step() {
  ScreenState& m = g_.state.screen;
  const Display& d = g_.state.display;
  if (m.dragging) {
    shake_left_ = 0;
    const double px = engine().mouse_x(), py = engine().mouse_y();
    if (!lifted_ && std::hypot(px - press_x_, py - press_y_) >= kLiftAfter) lifted_ = true;
    const double ay = aim_y(py);
    if (ay < d.board_bottom) {
      // Over the board (or above it) the tile rides above the cell it aims at.
      place_dragged(px, ay);
      mark_landing(px, ay);
      m.tile_cross_left = 1;
    } else {
      go_home();
      remove_mark();
      m.tile_cross_left = 0;
    }
  } else if (shake_left_ > 0) {
    // A swing to either side that dies away, back home at its end.
    --shake_left_;
    x = home_x + kShakeReach * shake_progress() * std::sin(shake_left_ * 3.14159265358979 / 3);
  }
  if (turning()) run_turn();
  if (TileLetter* l = letter()) {
    l->follow(*this, !m.flipping);
    if (m.dragging && !m.flipping) l->xscale = l->yscale = xscale;
  }
}

void TileBody::on_press() {
  const ScreenState& m = g_.state.screen;
  if (m.hint_up) {
    shake();  // the hint is to be answered first: say so
    return;
  }
  if (turning() || m.flipping) return;
  g_.state.screen.dragging = 1;
  lifted_ = false;
  press_x_ = engine().mouse_x();
  press_y_ = engine().mouse_y();
}

void TileBody::on_release_anywhere() {
  ScreenState& m = g_.state.screen;
  const Display& d = g_.state.display;
  const double px = engine().mouse_x();
  // A lifted drag lands where it aims, which the landing mark shows.
  const double py = m.dragging ? aim_y(engine().mouse_y()) : engine().mouse_y();
  lifted_ = false;
  remove_mark();
  if (py >= d.board_bottom) {
    // Below the board: back home and turn over, forward from the left of the
    // tile's middle (the middle itself included), backward from the right.
    turn_over_at_home(px <= home_x);
    return;
  }
  if (!m.dragging) return;
  m.dragging = 0;
  m.tile_cross_left = 0;
  if (py < d.board_top) {
    go_home();  // above the board
  } else {
    drop_on_board(px, py);
  }
  if (alive()) {
    if (TileLetter* l = letter()) l->follow(*this, true);
  }
}

void TileBody::turn_over_at_home(bool forward) {
  ScreenState& m = g_.state.screen;
  go_home();
  m.dragging = 0;
  m.tile_cross_left = 0;
  if (forward) start_forward_turn(); else start_backward_turn();
  if (TileLetter* l = letter()) l->follow(*this, true);
}

void TileBody::drop_on_board(double px, double py) {
  GameState& s = g_.state;
  s.screen.target_column = cell_column_at(s.position.board, s.display, px);
  s.screen.target_row = cell_row_at(s.position.board, s.display, py);
  if (!on_board(s.position.board, s.screen.target_column, s.screen.target_row) ||
      s.position.board.letters.at(s.screen.target_column, s.screen.target_row) != kEmptyCell) {
    go_home();  // a taken cell, or the edge of the board: back home, not turning
    return;
  }
  // The tile leaves the hand: the body and its letter give way to the landed tile.
  destroy_by_id(engine(), letter_id_);
  destroy();
  land_player_tile(g_, s.screen.target_column, s.screen.target_row);
}

void TileBody::on_right_held() { turn_if_idle(); }

void TileBody::on_wheel_down() {
  if (g_.state.screen.dragging) return;
  start_forward_turn();
}
