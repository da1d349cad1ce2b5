#pragma once
// A question that must be answered before something is lost: its text on the
// paper sheet over a dimmed screen, "Yes" on the left and "No" on the right,
// "No" with the keyboard's focus so that a stray Enter loses nothing. Only
// "Yes" does the deed; "No" (or the owner going away) leaves everything as it was.
#include <functional>
#include <string>

#include "screen/overlay.h"

class ConfirmDialog : public Overlay {
 public:
  ConfirmDialog(Game& g, std::string question, std::function<void()> on_yes);
  void on_create() override;
  void on_destroy() override { remove_parts(); }
  void draw() override;
  const std::string& question() const { return question_; }

 private:
  std::string question_;
  std::function<void()> on_yes_;
};

// The question's texts.
inline constexpr const char* kClearScoresQuestion = "Clear all high scores?";
inline constexpr const char* kClearAchievementsQuestion = "Clear all achievements?";

// Shows the question in the middle of the screen, in front of every panel.
ConfirmDialog& ask_to_confirm(Game& g, std::string question, std::function<void()> on_yes);
