#include "opponent/ui/comp_tile.h"

#include <cmath>

#include "board/board.h"
#include "board/deck.h"
#include "scoring/ui/celebration.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/turn_driver.h"
#include "screen/undo_timer.h"
#include "startup/board_geometry.h"

namespace {

constexpr int kShrinkTimer = 0;
constexpr int kTileFirstDelay = 2;    // the tile starts shrinking two frames in,
constexpr int kLetterFirstDelay = 4;  // the letter two frames after it

// Scale at which the computer's 300-unit pictures fill one cell.
double cell_scale(const Game& g) { return g.state.position.board.cell_size / 300; }

// The slot of this turn in the undo records, or null when past their end.
long* record_slot(std::array<long, ScreenRefs::kTurns>& records, int turn) {
  if (turn < 0 || turn >= ScreenRefs::kTurns) return nullptr;
  return &records[static_cast<std::size_t>(turn)];
}

eng::SystemId smoke_system(Game& g) {
  if (g.refs.smoke == eng::kNoSystem || !g.engine.particle_system_exists(g.refs.smoke))
    g.refs.smoke = g.engine.create_particle_system(depth::kSmokePuff);
  return g.refs.smoke;
}

eng::ParticleType smoke_particle() {
  eng::ParticleType t;
  t.shape = eng::ParticleShape::Smoke;
  t.size_min = 1;
  t.size_max = 1.7;
  t.alpha_start = 1;
  t.alpha_end = 0;
  t.speed_min = 3;
  t.speed_max = 5;
  t.dir_min = 0;
  t.dir_max = 360;
  t.gravity = 0;
  t.colour_start = t.colour_end = eng::kGrey;
  t.life_min = 10;
  t.life_max = 20;
  t.additive = true;
  return t;
}

}  // namespace

void create_comp_tile(Game& g, int c, int r) {
  const Board& b = g.state.position.board;
  const double cx = cell_center_x(b, g.state.display, c), cy = cell_center_y(b, g.state.display, r);
  g.engine.create<ArrivingLetter>(cx, cy, g);
  g.engine.create<ArrivingTile>(cx, cy, g);
}

// ---- arriving ----

// Made by the computer's turn, just before the deal of the next turn: the
// reply is that turn's record, even when the deal (or the end of the match)
// has moved the count on again by the time it lands.
ArrivingPiece::ArrivingPiece(Game& g, int first_delay)
    : g_(g), reply_turn_(g.state.position.deck.turn_number + 1), first_delay_(first_delay) {}

void ArrivingPiece::on_create() {
  xscale = yscale = 1;
  set_timer(kShrinkTimer, first_delay_);
}

void ArrivingPiece::on_timer(int n) {
  if (n != kShrinkTimer) return;
  // An undo under way decides whether this reply's turn is taken back (then
  // the restore removes it before it lands) or kept; until then it holds still.
  if (g_.engine.first<UndoRestoreTimer>() != nullptr) {
    set_timer(kShrinkTimer, 1);
    return;
  }
  if (xscale >= cell_scale(g_)) {
    xscale -= g_.refs.comp_tile_shrink_step;
    yscale -= g_.refs.comp_tile_shrink_step;
    set_timer(kShrinkTimer, 1);
    return;
  }
  land();
  destroy();
}

ArrivingLetter::ArrivingLetter(Game& g) : ArrivingPiece(g, kLetterFirstDelay) { kind = "arriving letter"; }

void ArrivingLetter::on_create() {
  ArrivingPiece::on_create();
  picture = engine().picture("comp_letters");
  depth = depth::kArrivingLetter;
  frame = letter_frame(g_.state.ai.placed_face);
}

void ArrivingLetter::land() {
  const CompLandedLetter& l = engine().create<CompLandedLetter>(x, y, g_);
  if (long* slot = record_slot(g_.refs.undo_comp_letter, reply_turn_)) *slot = l.id();
}

ArrivingTile::ArrivingTile(Game& g) : ArrivingPiece(g, kTileFirstDelay) { kind = "arriving tile"; }

void ArrivingTile::on_create() {
  g_.refs.comp_tile_shrink_step = (1 - cell_scale(g_)) / 15;
  ArrivingPiece::on_create();
  picture = engine().picture("comp_tile");
  depth = depth::kArrivingTile;
}

void ArrivingTile::land() {
  const CompLandedTile& t = engine().create<CompLandedTile>(x, y, g_);
  if (long* slot = record_slot(g_.refs.undo_comp_tile, reply_turn_)) *slot = t.id();
}

// ---- landed ----

CompLandedLetter::CompLandedLetter(Game& g) : g_(g) { kind = "landed computer letter"; }

void CompLandedLetter::on_create() {
  const GameState& s = g_.state;
  picture = engine().picture("comp_letters");
  depth = depth::kLandedCompLetter;
  xscale = yscale = cell_scale(g_);
  const double q = s.position.board.cell_size;
  const int c = static_cast<int>(std::lround((x - s.display.board_left - q / 2) / q));
  const int r = static_cast<int>(std::lround((y - s.display.board_top - q / 2) / q));
  if (on_board(s.position.board, c, r)) frame = letter_frame(s.position.board.letters.at(c, r));
}

CompLandedTile::CompLandedTile(Game& g) : g_(g) { kind = "landed computer tile"; }

void CompLandedTile::on_create() {
  GameState& s = g_.state;
  picture = engine().picture("comp_tile");
  depth = depth::kLandedCompTile;
  xscale = yscale = cell_scale(g_);
  engine().burst(smoke_system(g_), smoke_particle(), x, y, 15);
  if (s.match.computer_opens == 1) {
    // The opening move makes no word: the player's first tile follows at once.
    g_.turns->deal_or_end(g_);
    s.match.computer_opens = 0;
    return;
  }
  celebrate_computer_move(g_);
}
