#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "art/load_art.h"
#include "art/pictures.h"
#include "art/shrink.h"
#include "art/text_mask.h"

namespace {

// One picture of the game: its name, and a maker that draws it at its full
// size (shrunk afterwards for a smaller display) or one that draws it at the
// resolution given. A maker given without a name is drawn at start-up.
struct PictureEntry {
  const char* name = nullptr;
  eng::PictureDef (*make)() = nullptr;
  eng::PictureDef (*make_at)(float) = nullptr;
  // The largest scale the game draws the picture at: the resolution it needs on a display.
  float largest_scale = 1;

  constexpr PictureEntry(const char* n, eng::PictureDef (*m)(), float largest = 1)
      : name(n), make(m), largest_scale(largest) {}
  constexpr PictureEntry(const char* n, eng::PictureDef (*m)(float), float largest)
      : name(n), make_at(m), largest_scale(largest) {}
  // A maker alone is drawn at start-up, under the name it gives its picture.
  constexpr PictureEntry(eng::PictureDef (*m)()) : make(m) {}
};

// Every picture of the game, in the order they are drawn ahead: what a match needs first.
// The largest scales: the player's tile at 0.75 of a profile's largest ratio (0.6); a
// cell on the 5 x 5 board (216 / 120); a panel stretched round a tall sheet; an overlay's
// button round a long label; the achievement medals; the particles, small and grown large.
const PictureEntry kPictures[] = {
    {"cell", art::cell_art, 1.8f},
    {"tile_body", art::tile_body_picture, 0.5f},
    {"player_letters", art::player_letters_picture, 0.5f},
    {"comp_tile", art::comp_tile_picture, 1},
    {"comp_letters", art::comp_letters_picture, 1},
    {"logo", art::logo_picture},
    {"button", art::button_picture},
    {"cloud", art::cloud_picture},
    {"smoke_puff", art::smoke_puff_picture},
    {"score_popup", art::score_popup_picture},
    {"comp_score_popup", art::comp_score_popup_picture},
    {"particle_star", art::particle_star_picture, 4},
    {"particle_flare", art::particle_flare_picture, 4},
    {"particle_smoke", art::particle_smoke_picture, 4},
    {"button_wide", art::button_wide_picture, 1.5f},
    {"victory", art::victory_picture},
    {"medal", art::medal_picture},
    {"panel", art::panel_picture, 2},
    {"menu_tiles", art::menu_tiles_picture},
    {"checkbox", art::checkbox_picture},
    {"music_toggle", art::music_toggle_picture},
    {"sound_toggle", art::sound_toggle_picture},
    {"medal_face", art::medal_face_picture, 1.4f},
    {"padlock", art::padlock_picture},
    {"flip_hint", art::flip_hint_picture},
    {"play_hint", art::play_hint_picture},
    {"score_hint", art::score_hint_picture},
};
constexpr std::size_t kCount = sizeof(kPictures) / sizeof(kPictures[0]);

int pixels(double units, float resolution) {
  return std::max(1, static_cast<int>(std::lround(units * resolution)));
}

eng::PictureDef draw(const PictureEntry& entry, float display_res) {
  // Never more pixels than the full-size picture has.
  const float res = std::min(1.f, display_res * entry.largest_scale);
  art::fonts_begin();
  eng::PictureDef def = entry.make_at ? entry.make_at(res) : entry.make();
  art::fonts_end();
  if (entry.make_at || res >= 0.999f || def.frames.empty()) return def;
  const double w = def.frame_width(), h = def.frame_height();
  for (eng::Image& frame : def.frames) frame = art::shrink_image(frame, pixels(w, res), pixels(h, res));
  def.width = w;
  def.height = h;
  return def;
}

struct Drawn {
  std::once_flag once;
  std::weak_ptr<const eng::PictureDef> def;
};

// Every picture drawn so far and still held by someone, by index and display
// resolution: a picture nobody holds any more (a window that let go of its
// pixels once they were on the graphics card) is drawn again when next asked
// for. An entry is shared with whoever is drawing it, so that forgetting it
// never pulls it from under a drawing in progress on another thread.
struct DrawnPictures {
  std::mutex mutex;
  std::map<std::pair<std::size_t, float>, std::shared_ptr<Drawn>> by_key;
};
DrawnPictures& drawn_pictures() {
  static DrawnPictures drawn;
  return drawn;
}

}  // namespace

const std::vector<std::string>& game_picture_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const PictureEntry& e : kPictures) out.emplace_back(e.name ? e.name : "");
    return out;
  }();
  return names;
}

std::shared_ptr<const eng::PictureDef> game_picture(std::size_t index, float display_res) {
  if (index >= kCount) return nullptr;
  DrawnPictures& drawn = drawn_pictures();
  for (;;) {
    std::shared_ptr<Drawn> slot;
    {
      const std::lock_guard<std::mutex> lock(drawn.mutex);
      std::shared_ptr<Drawn>& entry = drawn.by_key[{index, display_res}];
      if (!entry) entry = std::make_shared<Drawn>();
      slot = entry;
    }
    std::shared_ptr<const eng::PictureDef> def;
    std::call_once(slot->once, [&] {
      def = std::make_shared<const eng::PictureDef>(draw(kPictures[index], display_res));
      slot->def = def;
    });
    if (!def) def = slot->def.lock();
    if (def) return def;
    // Drawn, and let go by everyone since: drawn afresh under a new entry.
    const std::lock_guard<std::mutex> lock(drawn.mutex);
    std::shared_ptr<Drawn>& entry = drawn.by_key[{index, display_res}];
    if (entry == slot) entry = std::make_shared<Drawn>();
  }
}

void forget_game_pictures_except(float display_res) {
  DrawnPictures& drawn = drawn_pictures();
  const std::lock_guard<std::mutex> lock(drawn.mutex);
  std::erase_if(drawn.by_key, [display_res](const auto& entry) { return entry.first.second != display_res; });
}
