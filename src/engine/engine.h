#pragma once
// The engine: screens, elements, particles, text, pictures, sound and input,
// driven one frame per call of step_frame(). The frame counter is the only clock:
// frame() is 0 before the first frame and n during the n-th.
//
// One frame, in this order:
//   1. input      queued events, one after the other: press (the topmost element
//                 under the pointer that takes input), release over (the same
//                 topmost element under it), release anywhere (every
//                 element), wheel down, back key, keys (every element); then right
//                 button held (every element, also in the frame of a short click),
//                 then pointer enter and leave from the pointer's position
//   2. timers     every running timer counts down; one reaching 0 fires
//   3. steps      every element's step()
//   4. motion     gravity, then speed and direction
//   5. animation  pictures advance by their animation speed
//   6. particles  emitters stream, particles move and age
//   7. drawing    elements and particle systems by depth, larger depth first
//                 (at equal depth elements first, each in creation order)
//   8. screen     a requested change of screen takes effect: every element and
//                 particle system goes (elements with their on_destroy), then
//                 the new screen's build runs (a change it requests in turn
//                 follows at once)
// After the tenth frame the pictures and sounds added with a maker and not
// made yet are made on a background thread, in the order they were added;
// whatever is needed before that is made on the spot.
// Elements created during a frame join at once but take their first step in the
// next frame's step phase if the step phase has already begun; destroyed
// elements leave at the end of the phase that destroyed them and get no more
// calls after destroy(). Everything reaching elements goes in creation order
// unless said otherwise above.
//
// step_frame() builds the frame's draw list; present() shows it. The host's
// loop (frame_loop.h) or the script runner calls both.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/element.h"
#include "engine/particles.h"
#include "engine/types.h"
#include "base/rng.h"

namespace eng {

class Backend;

// What was drawn and played, for tests and the script runner's dumps.
struct DrawnText {
  std::string text;
  double x = 0, y = 0;
  Font font = Font::Cartoon40;
  Colour colour = kBlack;
  double xscale = 1, yscale = 1, alpha = 1;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  int depth = 0;
  // The drawn block after wrapping and scaling, in design units.
  double left = 0, top = 0, right = 0, bottom = 0;
  double em() const { return font_size(font) * yscale; }  // the drawn em size
};
struct DrawnPicture {
  std::string picture;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
  Colour blend = kWhite;
  int depth = 0;
};
struct StartedSound {
  std::string name;
  double volume = 1;
  long frame = 0;
};

struct TextSize {
  double width = 0, height = 0;  // unscaled design units
};

class Engine {
 public:
  Engine(Backend& backend, Rng& rng);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- the frame ----
  // draw: false leaves out the drawing phase, for a frame that will not be
  // shown (a host that steps several frames between two it shows); the draw
  // list and the records of what was drawn stay those of the last drawn frame.
  void step_frame(bool draw = true);
  void present();  // hands the last frame's draw list to the backend
  // Makes one sound or picture that is not made yet, ahead of its first use;
  // false when none is left. For a host without threads (the browser), which
  // calls it between frames, where the others make them in the background.
  bool make_one_ahead();
  // A job of the program's own for the drawing-ahead thread, done there before
  // the sounds and pictures (or first by make_one_ahead). Like those it must
  // be safe to run there while this thread runs it too or waits for it, and
  // whoever needs its result first makes sure it is done.
  void add_ahead_job(std::function<void()> job);
  long frame() const { return frame_; }
  // Inject input as a backend would (the script runner and tests use this).
  void push_input(const InputEvent& e);
  double mouse_x() const { return mouse_x_; }
  double mouse_y() const { return mouse_y_; }
  bool mouse_down() const { return mouse_down_; }
  bool right_down() const { return right_down_; }

  // ---- screens: built afresh when entered; a change takes effect at the end of the frame ----
  // goto_screen of a name never added throws std::invalid_argument.
  void add_screen(const std::string& name, std::function<void(Engine&)> build);
  void goto_screen(const std::string& name);
  const std::string& screen() const { return screen_; }
  void end_program() { quit_ = true; }
  bool quit_requested() const { return quit_; }

  // ---- elements ----
  template <class T, class... Args>
  T& create(double x, double y, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    adopt(std::move(owned), x, y);
    return ref;
  }
  void destroy(Element& e) { e.destroy(); }
  std::vector<Element*> elements() const;  // live elements in creation order
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (Element* e : elements())
      if (auto* t = dynamic_cast<T*>(e)) out.push_back(t);
    return out;
  }
  template <class T>
  T* first() const {
    for (Element* e : elements())
      if (auto* t = dynamic_cast<T*>(e)) return t;
    return nullptr;
  }
  std::size_t count_kind(const std::string& kind) const;
  // Grows whenever an element joins or leaves or input arrives: what is worked
  // out from the screen's elements needs working out again only when it grew.
  long changes() const { return changes_; }
  bool exists(const Element* e) const;  // compares addresses only
  Element* find(long id) const;         // the live element with this id, or null

  // ---- pictures and sounds ----
  // A maker is called when its picture or sound is first needed (drawn,
  // hit-tested, its frames counted; played), and may be called before that on
  // the background thread: it must be safe to call from any thread, and every
  // call must give the same picture or clip.
  using PictureMaker = std::function<std::shared_ptr<const PictureDef>()>;
  // A clip made afresh at each call: once the backend has its own copy, nothing keeps this one.
  using SoundMaker = std::function<SoundClip()>;

  // A name already added is replaced, keeping its id.
  PictureId add_picture(PictureDef def);
  PictureId add_picture(std::shared_ptr<const PictureDef> def);  // shared with the caller, not copied
  PictureId add_picture(const std::string& name, PictureMaker make);
  // The picture of this name (added with a maker) is made only if it is ever
  // needed, not drawn ahead: for one the player is unlikely to see.
  void make_only_when_needed(const std::string& name);
  PictureId picture(const std::string& name) const;  // kNoPicture if unknown
  const PictureDef* picture_def(PictureId id) const;  // makes the picture if it is not made yet
  void add_sound(const std::string& name, SoundClip clip);
  void add_sound(const std::string& name, SoundMaker make);
  void play_sound(const std::string& name, double volume);
  void pause_sound(const std::string& name);  // every playing instance stops (there is no resume)
  void loop_music(const std::string& name);  // the music already looping goes on
  void stop_music();
  bool music_playing() const { return !music_.empty(); }
  void set_master_volume(double v);
  // Sound and music held where they are, or going on again (Backend::hold_sound).
  void hold_sound(bool held);
  double master_volume() const { return master_volume_; }

  // ---- drawing: call from Element::draw() (anything drawn outside the drawing phase is lost) ----
  void draw_picture(PictureId id, int frame, double x, double y, double xscale = 1, double yscale = 1,
                    double angle = 0, Colour blend = kWhite, double alpha = 1);
  void draw_rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha = 1);
  // The text block placed by the style's alignment at (x, y); see text_layout.h.
  void draw_text(double x, double y, const std::string& text, const TextStyle& style);
  TextSize measure_text(const std::string& text, const TextStyle& style) const;
  // The lines a text breaks into: at "\r\n", and at blanks to fit the wrap width.
  std::vector<std::string> wrap_lines(const std::string& text, const TextStyle& style) const;
  void set_background(Colour c) { background_ = c; }

  // ---- particles ----
  SystemId create_particle_system(int depth);
  void destroy_particle_system(SystemId s);          // its particles vanish at once
  bool particle_system_exists(SystemId s) const;
  void clear_particles(SystemId s);
  EmitterId create_emitter(SystemId s);
  void destroy_emitter(SystemId s, EmitterId e);
  void set_emitter_position(SystemId s, EmitterId e, double x, double y);
  void emitter_stream(SystemId s, EmitterId e, const ParticleType& type, int per_frame);  // 0 stops
  void burst(SystemId s, const ParticleType& type, double x, double y, int n);
  std::size_t particle_count(SystemId s) const;
  std::size_t particle_count() const;  // all systems

  // ---- the view: 1080 units wide, scaled to the display's width ----
  void display_size(int& w, int& h) const;
  // Called at the start of a frame when the display's size differs from the
  // previous frame's (a window resized); one reaction, the last one set.
  void on_display_change(std::function<void(Engine&)> react);
  void set_view(double width, double height);
  double view_width() const { return view_w_; }
  double view_height() const { return view_h_; }

  // ---- records of the last drawn frame and of the sounds started ----
  const std::vector<DrawnText>& texts() const { return texts_; }          // one per draw_text call
  const std::vector<DrawnPicture>& pictures() const { return drawn_pictures_; }  // draw_picture calls, not particles
  const std::vector<StartedSound>& sounds() const { return sounds_; }  // since the last take
  std::vector<StartedSound> take_sounds();
  bool screenshot(const std::string& png_path);  // a PNG of the last drawn frame
  const DrawList& draw_list() const;             // the last drawn frame as the backend gets it

  Rng& rng() { return rng_; }
  Backend& backend() { return backend_; }

 private:
  struct Impl;
  void adopt(std::unique_ptr<Element> e, double x, double y);
  friend class Element;
  void note_destroyed() {
    destroyed_pending_ = true;
    ++changes_;
  }

  // The phases of one frame, in order (input_routing.cpp, engine.cpp, drawing.cpp).
  void run_input_phase();
  void run_timer_phase();
  void run_step_phase();
  void run_motion_phase();
  void run_animation_phase();
  void run_drawing_phase();
  void run_screen_phase();
  // Removes the elements destroyed so far, calling on_destroy first.
  void remove_destroyed();
  void dispatch_event(const InputEvent& e);
  Element* topmost_at(double x, double y) const;
  PictureId shape_picture(const ParticleType& t);
  PictureId picture_slot(const std::string& name);  // the id of the name, a new empty one if unknown
  void upload_sound_if_new(const std::string& name);
  void upload_a_sound_made_ahead();
  void start_draw_ahead();
  void let_go_of_shown_pixels();
  void draw_let_go_pixels_again();
  void notice_display_change();

  Backend& backend_;
  Rng& rng_;
  std::unique_ptr<Impl> impl_;
  long frame_ = 0;
  long changes_ = 0;
  std::size_t ahead_next_ = 0;  // make_one_ahead's place: the sounds in order, then the pictures
  bool destroyed_pending_ = false;
  int draw_depth_ = 0;  // depth of the element being drawn, for the records
  double mouse_x_ = 0, mouse_y_ = 0;
  bool mouse_down_ = false, right_down_ = false;
  std::string screen_;
  bool quit_ = false;
  std::string music_;
  double master_volume_ = 1;
  double view_w_ = 1080, view_h_ = 1920;
  Colour background_ = kWhite;
  std::vector<DrawnText> texts_;
  std::vector<DrawnPicture> drawn_pictures_;
  std::vector<StartedSound> sounds_;
};

}  // namespace eng
