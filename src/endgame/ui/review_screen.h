#pragma once
// The review of a finished match, over the whole game screen: a summary page
// first, then one page per turn of the player. Next and Previous, the Left and
// Right keys and a horizontal swipe turn the pages; the back key or Close goes
// back to the end of the match as it was. It covers the whole screen, so a
// touch on it reaches nothing behind it.
#include <string>
#include <vector>

#include "base/grid.h"
#include "endgame/review.h"
#include "endgame/ui/end_message.h"
#include "screen/overlay.h"

class OverlayButton;

// With the panels and dialogs: in front of the banner and of the victory and
// medal effects, which go on behind it.
namespace overlay_depth {
inline constexpr int kReview = kPanel;
}

class ReviewScreen : public Overlay {
 public:
  explicit ReviewScreen(Game& g);
  void on_create() override;  // computes every page, then shows the summary
  void draw() override;
  void on_press() override;
  void on_release() override;
  void on_release_anywhere() override { pressed_ = false; }
  void on_key(eng::Key k) override;
  bool pages_with_arrows() const override { return true; }

  const MatchReview& review() const { return review_; }
  int page() const { return page_; }  // 0 the summary, k the k-th turn
  int pages() const { return static_cast<int>(review_.turns.size()) + 1; }
  // The position the page shows: the start of its turn, or for the summary the end of the match.
  const Grid<char>& page_board() const;
  void show_page(int page);  // clamped to the pages there are

  // Texts of the summary.
  std::string scores_text() const;
  std::string scored_text() const;
  std::string best_moves_text() const;
  std::string miss_text() const;

 private:
  void create_buttons();
  void update_buttons();
  // Where the summary's block starts and how large its board is drawn.
  double summary_top() const;
  double summary_board_size() const;
  void draw_summary();
  void draw_turn(const ReviewTurn& t);
  void draw_board(const Grid<char>& letters, double left, double top, double size, const ReviewTurn* t);
  void draw_tile(char letter, double cx, double cy, double size, double alpha);

  MatchReview review_;
  Grid<char> final_board_;
  std::string scores_;
  int page_ = 0;
  bool pressed_ = false;
  double press_x_ = 0, press_y_ = 0;
  OverlayButton* previous_ = nullptr;
  OverlayButton* next_ = nullptr;
  OverlayButton* miss_ = nullptr;
};

// Opens the review of the match that has ended (one at a time).
void show_review(Game& g);

// "Review" beside Play Again on the end banner: opens the review of the match.
class ReviewButton : public BannerButton {
 public:
  static constexpr const char* kLabel = "Review";
  explicit ReviewButton(Game& g) : BannerButton(g, "review button", kLabel) {}

 protected:
  void act() override { show_review(g_); }
};
