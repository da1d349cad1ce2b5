#pragma once
// The engine's private state, shared by its source files (engine.cpp,
// input_routing.cpp, drawing.cpp). Not for game code.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/draw_ahead.h"
#include "engine/draw_list.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packed_picture.h"
#include "engine/particle_world.h"

namespace eng {

struct Engine::Impl {
  explicit Impl(Rng& rng) : particles(rng) {}

  // Live elements (and those destroyed in the current phase) in creation order.
  std::vector<std::unique_ptr<Element>> elements;
  std::unordered_map<long, Element*> by_id;
  long next_id = 1;     // 0 means "no element" to game code
  long next_order = 0;
  std::vector<std::unique_ptr<Element>> dying;  // scratch of remove_destroyed()

  std::unordered_map<std::string, std::function<void(Engine&)>> screens;
  std::optional<std::string> pending_screen;

  struct AheadPicture {
    std::mutex mutex;
    std::shared_ptr<const PictureDef> def;  // as made, where it could not be packed
    std::optional<PackedPicture> packed;
  };
  // A definition stays at one address while its id lives, as the backends keep pointers.
  struct PictureSlot {
    std::string name;
    std::shared_ptr<const PictureDef> def;  // null until made
    Engine::PictureMaker make;              // null for a picture given whole
    std::shared_ptr<const PictureDef> replaced;  // the backend's until the new one is made
    bool lean = false;  // some frames have their sizes only: the backend holds them, make() draws them again
    bool only_when_needed = false;  // never drawn ahead: it may well not be shown at all
    // What the drawing-ahead thread made, until first use takes it.
    std::shared_ptr<AheadPicture> ahead;
  };
  std::vector<PictureSlot> pictures;
  std::unordered_map<std::string, PictureId> picture_ids;
  PictureId disc = kNoPicture;  // the soft white disc drawn for unregistered particle shapes
  std::unordered_set<std::string> sounds;
  // A clip the drawing-ahead thread makes, kept until its first play takes it.
  // The job makes it under the lock, so that a play meanwhile waits for it
  // instead of making a second copy.
  struct AheadSound {
    std::mutex mutex;
    bool taken = false;
    std::optional<SoundClip> clip;
  };
  struct SoundSlot {
    Engine::SoundMaker make;
    bool uploaded = false;
    std::shared_ptr<AheadSound> ahead;
  };
  std::unordered_map<std::string, SoundSlot> sounds_to_make;
  // Whether a sound still waits for its clip from the drawing-ahead thread:
  // false once every such clip has gone to the backend, and frames stop looking.
  bool sounds_ahead_waiting = false;
  std::vector<std::string> sound_order;  // the sounds to make, in the order they were added
  std::vector<std::function<void()>> own_jobs;  // the program's jobs for the drawing-ahead thread
  std::size_t own_jobs_done = 0;                // by make_one_ahead

  std::function<void(Engine&)> display_change;
  int display_w = -1, display_h = -1;  // as of the last frame

  ParticleWorld particles;

  std::vector<InputEvent> queue;
  bool pointer_known = false;     // no enter or leave before the pointer has been anywhere
  bool right_pressed_in_frame = false;

  bool drawing = false;
  DrawList list;
  // Scratch of the drawing phase and of hit-testing, kept to avoid allocation each frame.
  struct DrawItem {
    int depth;
    int kind;  // 0 element, 1 particle system: elements first at equal depth
    long order;
    Element* element;
    SystemId system;
  };
  std::vector<DrawItem> draw_items;
  std::vector<SystemId> system_ids;

  // Last, so that it stops before anything else goes.
  DrawAhead ahead;
};

}  // namespace eng
