#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/angles.h"
#include "engine/backend.h"
#include "engine/engine_impl.h"

namespace eng {

namespace {
constexpr long kFramesBeforeDrawingAhead = 10;
}  // namespace

Engine::Engine(Backend& backend, Rng& rng) : backend_(backend), rng_(rng), impl_(std::make_unique<Impl>(rng)) {
  backend_.set_view(view_w_, view_h_);
}

// The program is ending: elements go without their on_destroy, which may reach into the engine.
Engine::~Engine() = default;

// ---- the frame ----

void Engine::step_frame(bool draw) {
  ++frame_;
  notice_display_change();
  upload_a_sound_made_ahead();
  run_input_phase();
  // Removal follows the phases that call into elements, so the next phase does not meet the dead
  // ones. Motion calls no reaction and needs none of its own.
  remove_destroyed();
  run_timer_phase();
  remove_destroyed();
  run_step_phase();
  remove_destroyed();
  run_motion_phase();
  run_animation_phase();
  remove_destroyed();
  impl_->particles.update();
  if (draw) run_drawing_phase();
  remove_destroyed();
  // Last, so that no phase runs over a half-changed list. The old screen is still drawn in the
  // frame that asks for the change.
  run_screen_phase();
  // The first frames have the processor to themselves, so that the first
  // screen shows at once also on a single core.
  if (frame_ >= kFramesBeforeDrawingAhead && !impl_->ahead.started()) start_draw_ahead();
}

void Engine::add_ahead_job(std::function<void()> job) { impl_->own_jobs.push_back(std::move(job)); }

void Engine::start_draw_ahead() {
  std::vector<std::function<void()>> jobs(impl_->own_jobs.begin() + static_cast<long>(impl_->own_jobs_done),
                                          impl_->own_jobs.end());
  // Sounds first: the first press of a button plays one. Silent, they are never made.
  for (const std::string& name : impl_->sound_order) {
    Impl::SoundSlot& slot = impl_->sounds_to_make.at(name);
    if (slot.uploaded || !backend_.plays_sound()) continue;
    slot.ahead = std::make_shared<Impl::AheadSound>();
    impl_->sounds_ahead_waiting = true;
    jobs.emplace_back([make = slot.make, ahead = slot.ahead] {
      const std::lock_guard<std::mutex> lock(ahead->mutex);
      if (!ahead->taken) ahead->clip = make();
    });
  }
  // What a job draws is kept for the picture's first use: the art makers keep no picture nobody holds.
  for (Impl::PictureSlot& slot : impl_->pictures)
    if (!slot.def && slot.make && !slot.only_when_needed) {
      slot.ahead = std::make_shared<Impl::AheadPicture>();
      jobs.emplace_back([make = slot.make, ahead = slot.ahead] {
        std::shared_ptr<const PictureDef> def = make();
        std::optional<PackedPicture> packed = def ? pack_picture(*def) : std::nullopt;
        const std::lock_guard<std::mutex> lock(ahead->mutex);
        if (packed)
          ahead->packed = std::move(packed);  // and the pixels as drawn go with `def`, unless another holds them
        else
          ahead->def = std::move(def);
      });
    }
  impl_->ahead.start(std::move(jobs));
}

void Engine::present() {
  backend_.present(impl_->list);
  let_go_of_shown_pixels();
}

// A picture whose frames the backend has made its own copy of is kept packed:
// the backend may let go of its copy while the picture is not shown and have
// the frames again, unpacked, when it is. Where packing is not built in, the
// frames the backend holds are kept with their sizes only, and a picture that
// can be drawn again is drawn again when its pixels are wanted (a screenshot).
// The first frames keep their pixels: they have the processor to themselves.
void Engine::let_go_of_shown_pixels() {
  if (frame_ < kFramesBeforeDrawingAhead) return;
  for (std::size_t i = 0; i < impl_->pictures.size(); ++i) {
    Impl::PictureSlot& slot = impl_->pictures[i];
    const auto id = static_cast<PictureId>(i);
    if (!slot.def || !slot.make) continue;
    const std::vector<bool>* held = backend_.frames_held(id);
    if (!held || held->size() != slot.def->frames.size()) continue;
    bool any = false;
    for (std::size_t f = 0; f < held->size() && !any; ++f) any = (*held)[f] && !slot.def->frames[f].rgba.empty();
    if (!any) continue;
    const std::shared_ptr<const PictureDef> full = std::move(slot.def);  // alive until the backend has the new one
    if (std::optional<PackedPicture> packed = pack_picture(*full)) {
      slot.def = unpacked_when_drawn(std::move(*packed));
    } else {
      auto lean = std::make_shared<PictureDef>(full->sizes_only());
      for (std::size_t f = 0; f < held->size(); ++f)
        if (!(*held)[f]) lean->frames[f] = full->frames[f];  // the backend has no copy of it
      slot.def = std::move(lean);
      slot.lean = true;
    }
    backend_.repoint_picture(id, *slot.def);
  }
}

void Engine::draw_let_go_pixels_again() {
  for (std::size_t i = 0; i < impl_->pictures.size(); ++i) {
    Impl::PictureSlot& slot = impl_->pictures[i];
    if (!slot.lean) continue;
    std::shared_ptr<const PictureDef> full = slot.make();
    // If the maker yields nothing the lean definition stays, and the backend's pointer with it.
    if (!full) continue;
    const std::shared_ptr<const PictureDef> lean = std::move(slot.def);
    slot.def = std::move(full);
    slot.lean = false;
    backend_.repoint_picture(static_cast<PictureId>(i), *slot.def);
  }
}

bool Engine::make_one_ahead() {
  if (impl_->own_jobs_done < impl_->own_jobs.size()) {
    impl_->own_jobs[impl_->own_jobs_done++]();
    return true;
  }
  const std::size_t sounds = impl_->sound_order.size();
  for (; ahead_next_ < sounds + impl_->pictures.size(); ++ahead_next_) {
    if (ahead_next_ < sounds) {
      const std::string& name = impl_->sound_order[ahead_next_];
      auto it = impl_->sounds_to_make.find(name);
      if (it == impl_->sounds_to_make.end() || it->second.uploaded || !backend_.plays_sound()) continue;
      upload_sound_if_new(name);
    } else {
      const auto id = static_cast<PictureId>(ahead_next_ - sounds);
      const Impl::PictureSlot& slot = impl_->pictures[ahead_next_ - sounds];
      if (slot.def || !slot.make || slot.only_when_needed) continue;
      picture_def(id);  // made and handed to the backend, as on first use
    }
    ++ahead_next_;
    return true;
  }
  return false;
}

void Engine::push_input(const InputEvent& e) {
  InputEvent clamped = e;
  clamped.x = clamp_pointer(e.x);
  clamped.y = clamp_pointer(e.y);
  impl_->queue.push_back(clamped);
}

void Engine::run_timer_phase() {
  auto& v = impl_->elements;
  // By index: a timer may create elements. Their timers start in this frame and do not count yet.
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A plain pointer to the element, because a timer that creates elements may move the list's
    // storage but not the elements themselves.
    Element* e = v[i].get();
    for (int n = 0; n < Element::kTimers && e->alive_; ++n) {
      const auto k = static_cast<std::size_t>(n);
      // A timer set to 3 in frame 10 is skipped in that frame, then counts 2, 1, 0 in frames 11,
      // 12 and 13 and fires in 13.
      if (e->timers_[k] <= 0 || e->timer_started_[k] >= frame_) continue;
      if (--e->timers_[k] == 0) {
        // Stopped before the call, so that on_timer can start the same timer again.
        e->timers_[k] = -1;
        e->on_timer(n);
      }
    }
  }
}

void Engine::run_step_phase() {
  auto& v = impl_->elements;
  // Elements created from here on take their first step in the next frame.
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) {
    Element* e = v[i].get();
    if (e->alive_) e->step();
  }
}

void Engine::run_motion_phase() {
  for (auto& owned : impl_->elements) {
    Element& e = *owned;
    if (!e.alive_) continue;
    // Gravity changes the velocity before the move, so it acts in the same frame. With 0.5 at 270
    // degrees, dsin is -1 and an element at rest gets a downward speed of 0.5.
    if (e.gravity != 0)
      e.set_velocity(e.hspeed() + e.gravity * dcos(e.gravity_direction),
                     e.vspeed() - e.gravity * dsin(e.gravity_direction));
    if (e.speed != 0) {
      e.x += e.hspeed();
      e.y += e.vspeed();
    }
  }
}

void Engine::run_animation_phase() {
  auto& v = impl_->elements;
  for (std::size_t i = 0; i < v.size(); ++i) {
    Element* e = v[i].get();
    if (!e->alive_ || e->anim_speed == 0) continue;
    const PictureDef* def = picture_def(e->picture);
    if (!def || def->frames.empty()) continue;
    const double n = static_cast<double>(def->frames.size());
    e->frame += e->anim_speed;
    if (e->frame >= n || e->frame < 0) {
      // Keeps the overshoot, so the pace stays even: with 4 frames, 4.5 becomes 0.5, and -0.5
      // becomes 3.5 when running backwards.
      e->frame = std::fmod(e->frame, n);
      if (e->frame < 0) e->frame += n;
      if (e->frame >= n) e->frame = 0;  // rounding of a tiny negative remainder
      e->on_animation_end();
    }
  }
}

// ---- screens ----

void Engine::add_screen(const std::string& name, std::function<void(Engine&)> build) {
  impl_->screens[name] = std::move(build);
}

void Engine::goto_screen(const std::string& name) {
  // Refuses an unknown name here, at the caller, instead of at the end of the frame.
  if (!impl_->screens.count(name)) throw std::invalid_argument("no screen named " + name);
  // A later request in the same frame replaces this one.
  impl_->pending_screen = name;
}

void Engine::run_screen_phase() {
  // A loop, because the building of a screen or an on_destroy may ask for another one, which then
  // follows at once. The request is cleared first so that such a new one is not lost.
  while (impl_->pending_screen) {
    const std::string name = std::move(*impl_->pending_screen);
    impl_->pending_screen.reset();
    // Everything of the old screen goes, also what its elements create as they go.
    while (!impl_->elements.empty()) {
      for (auto& e : impl_->elements) e->destroy();
      remove_destroyed();
    }
    // After the elements, whose on_destroy may still use their particle systems.
    impl_->particles.destroy_all();
    screen_ = name;
    impl_->screens.at(name)(*this);
    remove_destroyed();
  }
}

// ---- elements ----

void Engine::adopt(std::unique_ptr<Element> owned, double x, double y) {
  // Moving the owner into the list below does not move the element, so this reference stays good.
  Element& e = *owned;
  e.engine_ = this;
  e.id_ = impl_->next_id++;
  e.order_ = impl_->next_order++;
  ++changes_;
  e.x = e.xstart = x;
  e.y = e.ystart = y;
  // Timers set in the constructor count as started now.
  for (auto& started : e.timer_started_)
    if (started == Element::kNotJoined) started = frame_;
  impl_->by_id[e.id_] = &e;
  impl_->elements.push_back(std::move(owned));
  // Its destroy could not tell the engine, as it had none yet. It gets no on_create, but its
  // on_destroy still runs when it is removed.
  if (!e.alive_) {  // destroyed in its constructor
    note_destroyed();
    return;
  }
  // Comes last, when the element is in the list and can be found by id, so on_create may use the
  // whole engine and create further elements.
  e.on_create();
}

// Closes the gaps while keeping the order: of A, B, C with B dead, A stays, B moves to dying and C
// takes place 1. The dead leave the list before any on_destroy runs, so a reaction that creates
// elements does not disturb the scan.
void Engine::remove_destroyed() {
  auto& v = impl_->elements;
  auto& dying = impl_->dying;
  while (destroyed_pending_) {
    destroyed_pending_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i]->alive_)
        dying.push_back(std::move(v[i]));
      else if (kept++ != i)
        v[kept - 1] = std::move(v[i]);
    }
    v.resize(kept);
    for (auto& e : dying) {
      impl_->by_id.erase(e->id_);
      e->on_destroy();  // may destroy or create others: the loop takes them
    }
    dying.clear();
  }
}

// A copy of the list, so the caller may create or destroy elements while going through it. The
// pointers hold until the next removal.
std::vector<Element*> Engine::elements() const {
  std::vector<Element*> out;
  out.reserve(impl_->elements.size());
  for (const auto& e : impl_->elements)
    if (e->alive_) out.push_back(e.get());
  return out;
}

std::size_t Engine::count_kind(const std::string& kind) const {
  std::size_t n = 0;
  for (const auto& e : impl_->elements)
    if (e->alive_ && e->kind == kind) ++n;
  return n;
}

bool Engine::exists(const Element* e) const {
  if (!e) return false;
  // Compares addresses only and does not look into e, which may already have been deleted.
  for (const auto& owned : impl_->elements)
    if (owned.get() == e) return owned->alive_;
  return false;
}

Element* Engine::find(long id) const {
  auto it = impl_->by_id.find(id);
  return it != impl_->by_id.end() && it->second->alive_ ? it->second : nullptr;
}

// ---- pictures and sounds ----

PictureId Engine::add_picture(PictureDef def) { return add_picture(std::make_shared<const PictureDef>(std::move(def))); }

// The id is the slot's index and stays with the name, so replacing a picture reaches everyone who
// holds its id.
PictureId Engine::picture_slot(const std::string& name) {
  auto& ids = impl_->picture_ids;
  if (auto it = ids.find(name); it != ids.end()) return it->second;
  const auto id = static_cast<PictureId>(impl_->pictures.size());
  ids.emplace(name, id);
  Impl::PictureSlot slot;
  slot.name = name;
  impl_->pictures.push_back(std::move(slot));
  return id;
}

PictureId Engine::add_picture(std::shared_ptr<const PictureDef> def) {
  if (!def) throw std::invalid_argument("add_picture needs a picture");
  const PictureId id = picture_slot(def->name);
  Impl::PictureSlot& slot = impl_->pictures[static_cast<std::size_t>(id)];
  const std::shared_ptr<const PictureDef> old = std::move(slot.def);  // alive until the backend has the new one
  slot.def = std::move(def);
  slot.lean = false;
  // Without a maker the pixels given here are the only ones, and let_go_of_shown_pixels leaves
  // them alone.
  slot.make = nullptr;
  backend_.upload_picture(id, *slot.def);
  slot.replaced.reset();
  return id;
}

PictureId Engine::add_picture(const std::string& name, PictureMaker make) {
  const PictureId id = picture_slot(name);
  Impl::PictureSlot& slot = impl_->pictures[static_cast<std::size_t>(id)];
  // The backend keeps the old picture's address until it gets the new one.
  if (slot.def) slot.replaced = std::move(slot.def);
  slot.def = nullptr;
  slot.lean = false;
  // A job still drawing with the old maker holds its own share of this and fills it unseen.
  slot.ahead.reset();
  slot.make = std::move(make);
  return id;
}

void Engine::make_only_when_needed(const std::string& name) {
  if (const PictureId id = picture(name); id != kNoPicture)
    impl_->pictures[static_cast<std::size_t>(id)].only_when_needed = true;
}

PictureId Engine::picture(const std::string& name) const {
  auto it = impl_->picture_ids.find(name);
  return it == impl_->picture_ids.end() ? kNoPicture : it->second;
}

const PictureDef* Engine::picture_def(PictureId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= impl_->pictures.size()) return nullptr;
  Impl::PictureSlot& slot = impl_->pictures[static_cast<std::size_t>(id)];
  if (!slot.def && slot.make) {
    if (slot.ahead) {
      const std::lock_guard<std::mutex> lock(slot.ahead->mutex);
      slot.def = std::move(slot.ahead->def);
      if (!slot.def && slot.ahead->packed) slot.def = unpacked_when_drawn(std::move(*slot.ahead->packed));
    }
    slot.ahead.reset();
    if (!slot.def) slot.def = painting_each_frame_once(slot.make());
    if (!slot.def && slot.replaced) {  // nothing made: an empty picture in place of the old one
      PictureDef empty;
      empty.name = slot.name;
      slot.def = std::make_shared<const PictureDef>(std::move(empty));
    }
    if (!slot.def) return nullptr;
    backend_.upload_picture(id, *slot.def);
    slot.replaced.reset();
  }
  return slot.def.get();
}

void Engine::add_sound(const std::string& name, SoundClip clip) {
  impl_->sounds.insert(name);
  impl_->sounds_to_make.erase(name);
  backend_.upload_sound(name, clip);
}

void Engine::add_sound(const std::string& name, SoundMaker make) {
  impl_->sounds.insert(name);
  // A new maker for a waiting name keeps its place in the order.
  if (!impl_->sounds_to_make.count(name)) impl_->sound_order.push_back(name);
  Impl::SoundSlot slot;
  slot.make = std::move(make);
  impl_->sounds_to_make[name] = std::move(slot);
}

void Engine::upload_sound_if_new(const std::string& name) {
  auto it = impl_->sounds_to_make.find(name);
  if (it == impl_->sounds_to_make.end() || it->second.uploaded || !backend_.plays_sound()) return;
  Impl::SoundSlot& slot = it->second;
  std::optional<SoundClip> clip;
  if (slot.ahead) {
    // Waits if the clip is being made right now. If its job has not begun, taken makes that job
    // skip it and the clip is made below.
    const std::lock_guard<std::mutex> lock(slot.ahead->mutex);
    slot.ahead->taken = true;
    clip.swap(slot.ahead->clip);
  }
  slot.ahead.reset();
  if (!clip) clip = slot.make();
  backend_.upload_sound(name, *clip);
  slot.uploaded = true;
}

// A clip the drawing-ahead thread has finished goes to the backend at the next
// frame, one a frame, so that only the device's own copy of it is kept (the
// music's two minutes are smaller in the device's format).
void Engine::upload_a_sound_made_ahead() {
  if (!impl_->sounds_ahead_waiting) return;
  bool waiting = false;
  for (const std::string& name : impl_->sound_order) {
    Impl::SoundSlot& slot = impl_->sounds_to_make.at(name);
    if (slot.uploaded || !slot.ahead) continue;
    waiting = true;
    {
      std::unique_lock<std::mutex> lock(slot.ahead->mutex, std::try_to_lock);
      if (!lock.owns_lock() || !slot.ahead->clip) continue;  // still being made, or not yet begun
    }
    // The lock above is already released here; this call takes the same mutex again and would
    // otherwise block on itself.
    upload_sound_if_new(name);
    return;
  }
  impl_->sounds_ahead_waiting = waiting;  // none left: later frames need not look
}

void Engine::play_sound(const std::string& name, double volume) {
  // Recorded even when no device plays it, until take_sounds empties the record.
  sounds_.push_back({name, volume, frame_});
  upload_sound_if_new(name);
  backend_.play_sound(name, volume);
}

void Engine::pause_sound(const std::string& name) { backend_.pause_sound(name); }
void Engine::hold_sound(bool held) { backend_.hold_sound(held); }

void Engine::loop_music(const std::string& name) {
  // Asking for the music already set lets it go on instead of starting over.
  if (music_ == name) return;
  music_ = name;
  upload_sound_if_new(name);
  backend_.loop_music(name);
}

void Engine::stop_music() {
  music_.clear();
  backend_.stop_music();
}

void Engine::set_master_volume(double v) {
  master_volume_ = v;
  backend_.set_master_volume(v);
}

std::vector<StartedSound> Engine::take_sounds() {
  std::vector<StartedSound> out;
  out.swap(sounds_);
  return out;
}

// ---- particles ----

SystemId Engine::create_particle_system(int depth) { return impl_->particles.create_system(depth); }
void Engine::destroy_particle_system(SystemId s) { impl_->particles.destroy_system(s); }
bool Engine::particle_system_exists(SystemId s) const { return impl_->particles.exists(s); }
void Engine::clear_particles(SystemId s) { impl_->particles.clear(s); }
EmitterId Engine::create_emitter(SystemId s) { return impl_->particles.create_emitter(s); }
void Engine::destroy_emitter(SystemId s, EmitterId e) { impl_->particles.destroy_emitter(s, e); }
void Engine::set_emitter_position(SystemId s, EmitterId e, double x, double y) {
  impl_->particles.set_emitter_position(s, e, x, y);
}
void Engine::emitter_stream(SystemId s, EmitterId e, const ParticleType& type, int per_frame) {
  impl_->particles.stream(s, e, type, per_frame);
}
void Engine::burst(SystemId s, const ParticleType& type, double x, double y, int n) {
  impl_->particles.burst(s, type, x, y, n);
}
std::size_t Engine::particle_count(SystemId s) const { return impl_->particles.count(s); }
std::size_t Engine::particle_count() const { return impl_->particles.count(); }

// ---- the view ----

void Engine::display_size(int& w, int& h) const { backend_.display_size(w, h); }

void Engine::on_display_change(std::function<void(Engine&)> react) { impl_->display_change = std::move(react); }

void Engine::notice_display_change() {
  if (!impl_->display_change) return;
  int w = 0, h = 0;
  backend_.display_size(w, h);
  // A negative width means that no size is known yet, so the first look only notes it and does not
  // count as a change.
  const bool changed = impl_->display_w >= 0 && (w != impl_->display_w || h != impl_->display_h);
  impl_->display_w = w;
  impl_->display_h = h;
  if (changed) impl_->display_change(*this);
}

void Engine::set_view(double width, double height) {
  view_w_ = width;
  view_h_ = height;
  backend_.set_view(width, height);
}

bool Engine::screenshot(const std::string& png_path) {
  // The backend draws the file from the definitions' pixels, so those let go after showing have to
  // be back first.
  draw_let_go_pixels_again();
  return backend_.screenshot(png_path, impl_->list);
}
const DrawList& Engine::draw_list() const { return impl_->list; }

}  // namespace eng
