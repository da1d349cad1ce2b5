#include "endgame/ui/review_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/board.h"
#include "board/deck.h"
#include "endgame/ui/end_message.h"
#include "engine/engine.h"
#include "screen/game.h"
#include "startup/review_of_match.h"

namespace {

constexpr eng::Colour kPage = eng::bgr(253, 244, 226);
constexpr eng::Colour kInk = eng::bgr(40, 30, 20);
constexpr eng::Colour kPlayed = eng::bgr(230, 110, 0);   // the player's move: a full orange frame
constexpr eng::Colour kBest = eng::bgr(0, 130, 60);      // the best move: green corners over a faint tile
constexpr eng::Colour kLink = eng::bgr(20, 70, 170);
constexpr double kSwipe = 120;
constexpr double kButtonsRoom = 190;  // the band of Previous, Close and Next at the bottom, on a phone  // the least horizontal travel of a swipe, in design units

std::string points_text(int n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

// A frame of thickness `t` just inside the square (left, top, size).
void draw_frame(eng::Engine& e, double left, double top, double size, double t, eng::Colour c) {
  e.draw_rectangle(left, top, left + size, top + t, c);
  e.draw_rectangle(left, top + size - t, left + size, top + size, c);
  e.draw_rectangle(left, top, left + t, top + size, c);
  e.draw_rectangle(left + size - t, top, left + size, top + size, c);
}

// The four corners of the square, each an L of arms a third of its side.
void draw_corners(eng::Engine& e, double left, double top, double size, double t, eng::Colour c) {
  const double arm = size / 3, right = left + size, bottom = top + size;
  for (const double x : {left, right - arm}) {
    e.draw_rectangle(x, top, x + arm, top + t, c);
    e.draw_rectangle(x, bottom - t, x + arm, bottom, c);
  }
  for (const double y : {top, bottom - arm}) {
    e.draw_rectangle(left, y, left + t, y + arm, c);
    e.draw_rectangle(right - t, y, right, y + arm, c);
  }
}

}  // namespace

ReviewScreen::ReviewScreen(Game& g) : Overlay(g) {
  kind = "review";
  depth = overlay_depth::kReview;
}

void ReviewScreen::on_create() {
  Overlay::on_create();
  const double h = g_.state.display.visible_height;
  hit_box = Box{-x, -y, 1080 - x, h - y};  // the whole visible screen
  // Every page is worked out now, once.
  review_ = review_match(g_.state);
  final_board_ = final_letters(g_.state.position);
  scores_ = final_scores_line(g_);  // as the banner says it
  create_buttons();
  show_page(0);
}

void ReviewScreen::create_buttons() {
  Game& g = g_;
  const double s = overlay_scale(g);
  const double by = g.state.display.visible_height - 90 * s;
  const eng::TextStyle label = overlay_text(g, 44, eng::kWhite);
  auto make = [&](double bx, const char* text, std::function<void()> action) -> OverlayButton& {
    OverlayButton& b = engine().create<OverlayButton>(bx, by, g, text, label, true, OverlayButton::When::release,
                                                      std::move(action));
    b.kind = "review button " + std::string(text);
    b.depth = overlay_depth::kReview - 6;
    // Three in a row: no wider than a third of the screen less a gap.
    if (b.picture_width() > 0) b.xscale = std::min(b.xscale, 320 * s / b.picture_width());
    adopt_part(b);
    return b;
  };
  previous_ = &make(540 - 350 * s, "Previous", [this] { show_page(page_ - 1); });
  make(540, "Close", [this] { close(); });
  next_ = &make(540 + 350 * s, "Next", [this] { show_page(page_ + 1); });
  focus_first_on(*next_);  // Enter at once turns to the first turn
}

void ReviewScreen::show_page(int page) {
  page_ = std::clamp(page, 0, pages() - 1);
  update_buttons();
}

void ReviewScreen::update_buttons() {
  // Previous and Next fade where there is no page to go to.
  previous_->alpha = page_ > 0 ? 1 : 0.4;
  next_->alpha = page_ + 1 < pages() ? 1 : 0.4;
  // The biggest miss is a link on the summary only.
  if (miss_ && page_ != 0) {
    miss_->destroy();
    miss_ = nullptr;
  }
  if (!miss_ && page_ == 0 && review_.biggest_miss >= 0) {
    const double s = overlay_scale(g_);
    const int target = review_.biggest_miss + 1;
    miss_ = &engine().create<OverlayButton>(540, summary_top() + 470 * s, g_, miss_text(), overlay_text(g_, 40, kLink), false,
                                            OverlayButton::When::release, [this, target] { show_page(target); });
    miss_->kind = "review biggest miss";
    miss_->depth = overlay_depth::kReview - 6;
    adopt_part(*miss_);
  }
}

const Grid<char>& ReviewScreen::page_board() const {
  if (page_ == 0) return final_board_;
  return review_.turns[static_cast<std::size_t>(page_ - 1)].board;
}

void ReviewScreen::on_press() {
  pressed_ = true;
  press_x_ = engine().mouse_x();
  press_y_ = engine().mouse_y();
}

void ReviewScreen::on_release() {
  if (!std::exchange(pressed_, false)) return;
  const double dx = engine().mouse_x() - press_x_, dy = engine().mouse_y() - press_y_;
  if (std::abs(dx) >= kSwipe && std::abs(dx) > std::abs(dy)) show_page(page_ + (dx < 0 ? 1 : -1));
}

void ReviewScreen::on_key(eng::Key k) {
  if (k == eng::Key::Left) show_page(page_ - 1);
  if (k == eng::Key::Right) show_page(page_ + 1);
}

std::string ReviewScreen::scores_text() const { return scores_; }
std::string ReviewScreen::scored_text() const {
  return "You scored " + std::to_string(review_.scored) + " of a possible " + std::to_string(review_.possible);
}
std::string ReviewScreen::best_moves_text() const {
  return "Best move on " + std::to_string(review_.best_moves) + " of " + std::to_string(review_.turns.size()) +
         " turns";
}
std::string ReviewScreen::miss_text() const {
  if (review_.biggest_miss < 0) return review_.turns.empty() ? "No turns to review" : "You missed nothing!";
  const ReviewTurn& t = review_.turns[static_cast<std::size_t>(review_.biggest_miss)];
  return "Biggest miss: turn " + std::to_string(t.turn) + ", " + points_text(t.missed());
}

void ReviewScreen::draw() {
  eng::Engine& e = engine();
  e.draw_rectangle(0, 0, 1080, g_.state.display.visible_height, kPage);
  if (page_ == 0)
    draw_summary();
  else
    draw_turn(review_.turns[static_cast<std::size_t>(page_ - 1)]);
}

double ReviewScreen::summary_board_size() const {
  const double room = g_.state.display.visible_height - kButtonsRoom * overlay_scale(g_);
  return std::min(900.0, room - 560 * overlay_scale(g_));
}

double ReviewScreen::summary_top() const {
  const double room = g_.state.display.visible_height - kButtonsRoom * overlay_scale(g_);
  return std::max(0.0, (room - 540 * overlay_scale(g_) - summary_board_size()) / 2);
}

void ReviewScreen::draw_summary() {
  eng::Engine& e = engine();
  const double s = overlay_scale(g_);
  // The texts, then the board the match ended on in the room left above the
  // buttons; the whole block centred in the height there is.
  const double size = summary_board_size();
  const double y0 = summary_top();
  e.draw_text(540, y0 + 90 * s, "Review", overlay_text(g_, 64, kInk));
  e.draw_text(540, y0 + 200 * s, scores_text(), overlay_text(g_, 48, kInk));
  e.draw_text(540, y0 + 290 * s, scored_text(), overlay_text(g_, 40, kInk));
  e.draw_text(540, y0 + 370 * s, best_moves_text(), overlay_text(g_, 40, kInk));
  if (!miss_) e.draw_text(540, y0 + 470 * s, miss_text(), overlay_text(g_, 40, kInk));
  if (size > 0) draw_board(final_board_, 540 - size / 2, y0 + 540 * s, size, nullptr);
}

void ReviewScreen::draw_turn(const ReviewTurn& t) {
  eng::Engine& e = engine();
  const double s = overlay_scale(g_);
  // The title, the tile dealt, the board and three lines under it, as one
  // block centred in the height above the buttons; the board as large as fits.
  const double tile = 90 * s, lines_h = 3 * 62 * s;
  const double head = 205 * s + tile / 2;  // from the block's top to the board's
  const double room = g_.state.display.visible_height - kButtonsRoom * s;
  const double size = std::min(1000.0, room - head - lines_h);
  const double y0 = std::max(0.0, (room - head - size - lines_h) / 2);
  e.draw_text(540, y0 + 70 * s, "Turn " + std::to_string(t.turn) + " of " + std::to_string(review_.turns.size()),
              overlay_text(g_, 48, kInk));
  // The tile dealt, both faces.
  const double faces_y = y0 + 160 * s;
  e.draw_text(400, faces_y, "Tile dealt:", overlay_text(g_, 40, kInk));
  draw_tile(t.front, 640, faces_y, tile, 1);
  draw_tile(t.back, 750, faces_y, tile, 1);
  const double top = y0 + head;
  draw_board(t.board, 540 - size / 2, top, size, &t);
  double y = top + size + 45 * s;
  const std::string played = t.played.placed()
                                 ? "You played " + std::string(1, t.played.letter) + " for " + points_text(t.played.points)
                                 : "No tile was played";
  e.draw_text(540, y, played, overlay_text(g_, 40, kPlayed));
  y += 62 * s;
  const bool best = t.best_found();
  if (best)
    e.draw_text(540, y, "Best move!", overlay_text(g_, 40, kBest));
  else
    e.draw_text(540, y, "Best: " + std::string(1, t.best.letter) + " for " + points_text(t.best.points),
                overlay_text(g_, 40, kBest));
  y += 62 * s;
  const std::vector<std::string>& words = best ? t.played.words : t.best.words;
  eng::TextStyle words_style = overlay_text(g_, 36, kInk);
  words_style.wrap_width = 1000 / words_style.xscale;
  e.draw_text(540, y, words.empty() ? "No words" : joined(words), words_style);
}

void ReviewScreen::draw_tile(char letter, double cx, double cy, double size, double alpha) {
  eng::Engine& e = engine();
  const bool player = letter >= 'A' && letter <= 'Z';
  // The pictures of the board's tiles, at the size of the game's cells.
  const double scale = size / (player ? 600.0 : 300.0);
  e.draw_picture(e.picture(player ? "tile_body" : "comp_tile"), 0, cx, cy, scale, scale, 0, eng::kWhite, alpha);
  e.draw_picture(e.picture(player ? "player_letters" : "comp_letters"), letter_frame(letter), cx, cy, scale, scale,
                 0, eng::kWhite, alpha);
}

void ReviewScreen::draw_board(const Grid<char>& letters, double left, double top, double size, const ReviewTurn* t) {
  eng::Engine& e = engine();
  const int ns = std::max(1, letters.columns());
  const double q = size / ns;
  const eng::PictureId cell = e.picture("cell");
  for (int r = 0; r < letters.rows(); ++r)
    for (int c = 0; c < letters.columns(); ++c) {
      const double cx = left + (c + 0.5) * q, cy = top + (r + 0.5) * q;
      e.draw_picture(cell, 0, cx, cy, q / 120, q / 120);
      if (letters(c, r) != kEmptyCell) draw_tile(letters(c, r), cx, cy, q, 1);
    }
  if (!t) return;
  const double line = std::max(4.0, q / 10);
  if (t->best.placed() && !t->best_found()) {
    const double bl = left + t->best.x * q, bt = top + t->best.y * q;
    draw_tile(t->best.letter, bl + q / 2, bt + q / 2, q, 0.45);
    draw_corners(e, bl, bt, q, line, kBest);
  }
  if (t->played.placed()) {
    const double pl = left + t->played.x * q, pt = top + t->played.y * q;
    draw_tile(t->played.letter, pl + q / 2, pt + q / 2, q, 1);
    draw_frame(e, pl, pt, q, line, kPlayed);
    if (t->best_found()) draw_corners(e, pl - line, pt - line, q + 2 * line, line, kBest);
  }
}

void show_review(Game& g) {
  if (g.engine.first<ReviewScreen>()) return;
  g.engine.create<ReviewScreen>(540, g.state.display.visible_height / 2, g);
}
