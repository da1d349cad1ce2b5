#pragma once
// The menu's controls: number rows, check boxes, buttons, the two toggles.
// Each knows its own input rule; the number rows and check boxes show their
// global's current value in every frame.
#include <functional>
#include <string>

#include "engine/element.h"
#include "screen/touch_tracker.h"

class Game;

// A plain text that takes no input (headings and labels).
class MenuLabel : public eng::Element {
 public:
  MenuLabel(Game& g, std::string text, eng::TextStyle style);
  void draw() override;

 private:
  Game& g_;
  std::string text_;
  eng::TextStyle style_;
};

// One number of a setting row: drawn white on a marker when its value is the
// global's, else black; on release (no panel up) sets the setting. Its touch
// area is `step` wide (the distance to its neighbours).
class MenuNumber : public eng::Element {
 public:
  MenuNumber(Game& g, std::string label, std::string setting, double value, std::function<double()> current,
             double text_scale, double step);
  void draw() override;
  void on_release() override;
  bool selected() const;
  const std::string& label() const { return label_; }
  const std::string& setting() const { return setting_; }

 private:
  Game& g_;
  std::string label_, setting_;
  double value_;
  std::function<double()> current_;
  double text_scale_;
};

// A check box of a 0/1 setting; every touch pressed and released on it flips
// it, panel up or not.
class MenuCheckBox : public eng::Element {
 public:
  MenuCheckBox(Game& g, std::string setting, std::function<int()> current);
  void step() override;
  void on_press() override { touch_.pressed(); }
  void on_release() override;
  void on_release_anywhere() override { touch_.released_anywhere(); }
  bool ticked() const;

 private:
  Game& g_;
  std::string setting_;
  std::function<int()> current_;
  TouchTracker touch_;
};

// A button: a text over a hit area (or a picture behind it), acting on press
// or on release, only while no panel is up.
class MenuButton : public eng::Element {
 public:
  enum class When { press, release };
  MenuButton(Game& g, std::string label, eng::TextStyle style, double width, double height, When when,
             std::function<void()> action);
  void draw() override;
  void on_press() override;
  void on_release() override;
  const std::string& label() const { return label_; }

 private:
  void act();
  Game& g_;
  std::string label_;
  eng::TextStyle style_;
  When when_;
  std::function<void()> action_;
};

// The music toggle: frame 0 shows the music playing, frame 1 silenced.
class MusicToggle : public eng::Element {
 public:
  explicit MusicToggle(Game& g);
  void on_press() override { touch_.pressed(); }
  void on_release() override;
  void on_release_anywhere() override { touch_.released_anywhere(); }
  void operate();
  bool silenced() const { return frame >= 1; }

 private:
  Game& g_;
  TouchTracker touch_;
};

// The sound toggle: frame 0 sounding, frame 1 muted, built to match `vol`.
class SoundToggle : public eng::Element {
 public:
  explicit SoundToggle(Game& g);
  void on_press() override { touch_.pressed(); }
  void on_release() override;
  void on_release_anywhere() override { touch_.released_anywhere(); }

 private:
  Game& g_;
  TouchTracker touch_;
};

