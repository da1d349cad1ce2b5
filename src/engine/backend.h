#pragma once
// Every platform service the engine uses, behind one small interface: the
// display, input, pictures, text metrics, sound and screenshots. The SDL2
// backend opens a window and an audio device; the headless one opens neither.
// The engine calls it from one thread, one frame per call of the host's loop.
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/types.h"

namespace eng {

class Backend {
 public:
  virtual ~Backend() = default;

  // ---- display and input ----
  // The display's size in pixels (the window's drawable size).
  virtual void display_size(int& w, int& h) const = 0;
  // The part of the design space shown: its width fills the display's width.
  // Input positions are mapped into it.
  virtual void set_view(double width, double height) = 0;
  // The events that arrived since the last call, positions in design units.
  virtual std::vector<InputEvent> poll_events() = 0;
  // Full screen and back (F11); the headless backend only keeps the flag.
  virtual void toggle_fullscreen() {}
  virtual bool fullscreen() const { return false; }
  // The window's own icon, for window managers that do not read the launcher entry's.
  virtual void set_icon(const Image& /*icon*/) {}
  // How many fixed 60 fps steps are due now. The SDL backend keeps the wall
  // clock (and waits when the display does not pace it); headless says 1 at once.
  virtual int frames_due() = 0;

  // ---- pictures and drawing ----
  // The definition stays alive and unchanged in the engine until the same id
  // is uploaded again, so a backend may keep a pointer to it.
  virtual void upload_picture(PictureId id, const PictureDef& def) = 0;
  // Shows a finished frame.
  virtual void present(const DrawList& list) = 0;
  // Rasterises the list and writes it as a PNG file; false on failure.
  virtual bool screenshot(const std::string& png_path, const DrawList& list) = 0;

  // ---- text metrics in design units, at scale 1 ----
  virtual double text_width(Font f, const std::string& line) const = 0;
  virtual double font_height(Font f) const = 0;  // the height of one line of glyphs
  virtual double line_height(Font f) const = 0;  // the distance between line tops

  // ---- sound ----
  // False when no sound can be heard (no audio device): sounds need not be made.
  virtual bool plays_sound() const { return true; }
  virtual void upload_sound(const std::string& name, const SoundClip& clip) = 0;
  virtual void play_sound(const std::string& name, double volume) = 0;
  virtual void pause_sound(const std::string& name) = 0;  // every playing instance
  virtual void loop_music(const std::string& name) = 0;
  virtual void stop_music() = 0;
  virtual void set_master_volume(double v) = 0;
  // Holds every sound and the music where they are (true) or lets them go on
  // (false), for a host that knows the game is out of sight (a hidden browser
  // page) while no frame runs; the window's own hiding holds them as well.
  virtual void hold_sound(bool /*held*/) {}
};

// A real window of w x h pixels (portrait 540 x 960 by default) with sound.
// Returns null with a message in `error` when no window can be opened.
std::unique_ptr<Backend> make_sdl_backend(int w, int h, std::string* error = nullptr);
// No window and no audio device; the same text metrics; input only injected.
std::unique_ptr<Backend> make_headless_backend(int w, int h);

}  // namespace eng
