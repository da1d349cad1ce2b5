/*
 * Simulates particles per system and turns the living ones into sprite commands. stream and burst
 * store a type in the system through intern, and particles carry just its index, so the type list
 * may be rearranged only while the system has no particles. update ages and moves them once a
 * frame; draw changes nothing in the system and derives colour and opacity from age. Calls with an
 * unknown system or emitter id do nothing or return an empty value.
 */
#include "engine/particle_world.h"

#include <algorithm>
#include <cmath>

#include "engine/angles.h"

namespace eng {

// Every array must grow here and shrink in keep_if, or index i stops meaning the same particle in
// all of them. The velocity starts as direction times speed, so a particle drawn before its first
// update already has a heading.
void ParticleWorld::Particles::push(float px, float py, float dx, float dy, float spd, float sz, std::int32_t lf,
                                    std::uint16_t t) {
  x.push_back(px);
  y.push_back(py);
  dir_x.push_back(dx);
  dir_y.push_back(dy);
  speed.push_back(spd);
  grav_x.push_back(0);
  grav_y.push_back(0);
  size.push_back(sz);
  vel_x.push_back(dx * spd);
  vel_y.push_back(dy * spd);
  age.push_back(0);
  life.push_back(lf);
  type.push_back(t);
}

namespace {
// Shifts the kept entries down in place; out never passes i, so no entry is overwritten before it
// is read. Flags 1, 0, 1 turn a, b, c into a, c.
template <class T>
void compact(std::vector<T>& v, const std::vector<std::uint8_t>& keep) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (keep[i]) v[out++] = v[i];
  v.resize(out);
}
}  // namespace

void ParticleWorld::Particles::keep_if(const std::vector<std::uint8_t>& keep) {
  compact(x, keep); compact(y, keep);
  compact(dir_x, keep); compact(dir_y, keep);
  compact(speed, keep);
  compact(grav_x, keep); compact(grav_y, keep);
  compact(size, keep);
  compact(vel_x, keep); compact(vel_y, keep);
  compact(age, keep); compact(life, keep);
  compact(type, keep);
}

void ParticleWorld::Particles::clear() {
  std::vector<std::uint8_t> none(x.size(), 0);
  keep_if(none);
}

SystemId ParticleWorld::create_system(int depth) {
  // Ids are never reused, so a stale id held by a removed effect finds nothing.
  const SystemId id = next_system_++;
  systems_[id].depth = depth;
  return id;
}

void ParticleWorld::destroy_system(SystemId s) { systems_.erase(s); }
void ParticleWorld::destroy_all() { systems_.clear(); }

ParticleWorld::System* ParticleWorld::find(SystemId s) {
  auto it = systems_.find(s);
  return it == systems_.end() ? nullptr : &it->second;
}
const ParticleWorld::System* ParticleWorld::find(SystemId s) const {
  auto it = systems_.find(s);
  return it == systems_.end() ? nullptr : &it->second;
}

void ParticleWorld::clear(SystemId s) {
  if (System* sys = find(s)) sys->p.clear();
}

int ParticleWorld::depth(SystemId s) const {
  const System* sys = find(s);
  return sys ? sys->depth : 0;
}

std::vector<SystemId> ParticleWorld::systems() const {
  std::vector<SystemId> out;
  out.reserve(systems_.size());
  for (const auto& [id, sys] : systems_) out.push_back(id);
  return out;
}

void ParticleWorld::systems_into(std::vector<SystemId>& out) const {
  out.clear();
  for (const auto& [id, sys] : systems_) out.push_back(id);
}

// Emitter ids count from 0 in each system, so one has a meaning only together with its system. A
// new emitter emits nothing until stream gives it a type and a rate.
EmitterId ParticleWorld::create_emitter(SystemId s) {
  System* sys = find(s);
  if (!sys) return kNoEmitter;
  const EmitterId id = sys->next_emitter++;
  sys->emitters[id] = Emitter{};
  return id;
}

void ParticleWorld::destroy_emitter(SystemId s, EmitterId e) {
  if (System* sys = find(s)) sys->emitters.erase(e);
}

void ParticleWorld::set_emitter_position(SystemId s, EmitterId e, double x, double y) {
  System* sys = find(s);
  if (!sys) return;
  auto it = sys->emitters.find(e);
  if (it == sys->emitters.end()) return;
  it->second.x = x;
  it->second.y = y;
}

void ParticleWorld::stream(SystemId s, EmitterId e, const ParticleType& type, int per_frame) {
  System* sys = find(s);
  if (!sys) return;
  auto it = sys->emitters.find(e);
  if (it == sys->emitters.end()) return;
  it->second.per_frame = std::max(0, per_frame);
  it->second.type = intern(*sys, type);
}

void ParticleWorld::burst(SystemId s, const ParticleType& type, double x, double y, int n) {
  System* sys = find(s);
  if (!sys || n <= 0) return;
  spawn(*sys, intern(*sys, type), x, y, n);
}

// Equal types share one index, so repeated bursts of the same type do not lengthen the list.
std::uint16_t ParticleWorld::intern(System& sys, const ParticleType& type) {
  for (std::size_t i = 0; i < sys.types.size(); ++i)
    if (sys.types[i] == type) return static_cast<std::uint16_t>(i);
  sys.types.push_back(type);
  return static_cast<std::uint16_t>(sys.types.size() - 1);
}

void ParticleWorld::spawn(System& sys, std::uint16_t type_index, double x, double y, int n) {
  const ParticleType& t = sys.types[type_index];
  for (int i = 0; i < n; ++i) {
    // The order of these four draws decides which random numbers each particle gets. The life
    // limits may come in either order.
    const int life = rng_.irandom_range(std::min(t.life_min, t.life_max), std::max(t.life_min, t.life_max));
    const double size = rng_.random_range(t.size_min, t.size_max);
    const double speed = rng_.random_range(t.speed_min, t.speed_max);
    const double dir = rng_.random_range(t.dir_min, t.dir_max);
    // Screen y grows downward, so the sine is negated: direction 90 gives (0, -1), which is up.
    sys.p.push(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dcos(dir)),
               static_cast<float>(-dsin(dir)), static_cast<float>(speed), static_cast<float>(size), life,
               type_index);
  }
}

void ParticleWorld::update() {
  for (auto& [id, sys] : systems_) update(sys);
}

void ParticleWorld::update(System& sys) {
  // 1. Emitters stream their particles at their points.
  for (const auto& [eid, em] : sys.emitters)
    if (em.per_frame > 0) spawn(sys, em.type, em.x, em.y, em.per_frame);

  // 2. Every particle ages, then moves: its speed (with the wiggle) along its
  //    direction plus what gravity has gathered; then it grows.
  Particles& p = sys.p;
  const std::size_t n = p.size_();
  keep_.assign(n, 1);
  bool any_dead = false;
  for (std::size_t i = 0; i < n; ++i) {
    // A particle just streamed with life 3 moves at ages 1, 2 and 3; at 4 it is only flagged.
    // Removal waits until the loop ends, so the indexes stay valid meanwhile.
    if (++p.age[i] > p.life[i]) {
      keep_[i] = 0;
      any_dead = true;
      continue;
    }
    const ParticleType& t = sys.types[p.type[i]];
    // Works on a copy, so the wiggle varies around the base speed instead of adding up; the floor
    // of 0 keeps it from reversing the particle.
    float spd = p.speed[i];
    if (t.speed_wiggle > 0)
      spd = std::max(0.0f, spd + static_cast<float>(rng_.random_range(-t.speed_wiggle, t.speed_wiggle)));
    if (t.gravity != 0) {
      // Gathered apart from the speed, so the wiggle leaves it alone: gravity 0.5 towards 270 adds
      // 0.5 to grav_y each frame, 1.5 downward after three.
      p.grav_x[i] += static_cast<float>(t.gravity * dcos(t.gravity_direction));
      p.grav_y[i] -= static_cast<float>(t.gravity * dsin(t.gravity_direction));
    }
    p.vel_x[i] = p.dir_x[i] * spd + p.grav_x[i];
    p.vel_y[i] = p.dir_y[i] * spd + p.grav_y[i];
    p.x[i] += p.vel_x[i];
    p.y[i] += p.vel_y[i];
    p.size[i] = std::max(0.0f, p.size[i] + static_cast<float>(t.size_incr));
  }
  if (any_dead) p.keep_if(keep_);

  // 3. With nothing alive, forget the particle types no emitter still uses.
  if (p.size_() == 0 && sys.types.size() > sys.emitters.size()) {
    // Renumbering needs an empty p, since particles hold indexes too. More types than emitters
    // means at least one type is unused, and also that index 0 exists for an emitter that never
    // streamed. With types A, B, C and two emitters on C, the list becomes just C and both
    // emitters get index 0.
    std::vector<ParticleType> used;
    for (auto& [eid, em] : sys.emitters) {
      const ParticleType t = sys.types[em.type];
      auto it = std::find(used.begin(), used.end(), t);
      if (it == used.end()) it = used.insert(used.end(), t);
      em.type = static_cast<std::uint16_t>(it - used.begin());
    }
    sys.types = std::move(used);
  }
}

std::size_t ParticleWorld::count(SystemId s) const {
  const System* sys = find(s);
  return sys ? sys->p.size_() : 0;
}

std::size_t ParticleWorld::count() const {
  std::size_t n = 0;
  for (const auto& [id, sys] : systems_) n += sys.p.size_();
  return n;
}

namespace {
Colour mix(Colour a, Colour b, double t) {
  auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return bgr(lerp(colour_red(a), colour_red(b)), lerp(colour_green(a), colour_green(b)),
             lerp(colour_blue(a), colour_blue(b)));
}
}  // namespace

void ParticleWorld::draw(SystemId s, DrawList& out, const ShapePicture& shape) const {
  const System* sys = find(s);
  if (!sys) return;
  std::vector<PictureId> pictures;
  pictures.reserve(sys->types.size());
  // Asked once per type rather than per particle, in the order of the type indexes.
  for (const ParticleType& t : sys->types) pictures.push_back(shape(t));

  const Particles& p = sys->p;
  for (std::size_t i = 0; i < p.size_(); ++i) {
    const ParticleType& t = sys->types[p.type[i]];
    const PictureId pic = pictures[p.type[i]];
    if (pic == kNoPicture) continue;
    // Age 15 of life 60 gives 0.25; a life of 0 counts as finished, which avoids dividing by zero.
    const double life_t = p.life[i] > 0 ? std::min(1.0, static_cast<double>(p.age[i]) / p.life[i]) : 1.0;
    SpriteCmd c;
    c.picture = pic;
    c.frame = t.shape == ParticleShape::Picture ? t.picture_frame : 0;
    c.x = p.x[i];
    c.y = p.y[i];
    c.xscale = c.yscale = p.size[i];
    // Takes the whole last motion, gravity included, and negates y again to get an angle that
    // grows counterclockwise on screen.
    c.angle = t.orient_to_motion ? std::atan2(-p.vel_y[i], p.vel_x[i]) * 180.0 / kPi : 0.0;
    c.blend = t.colour_start == t.colour_end ? t.colour_start : mix(t.colour_start, t.colour_end, life_t);
    // Opacity stays at alpha_start until fade_from, then runs to alpha_end over the rest of the
    // life: with fade_from 0.5, a life_t of 0.75 is halfway. The colour changes over the whole
    // life instead.
    const double fade_t = t.fade_from > 0 ? std::max(0.0, (life_t - t.fade_from) / (1 - t.fade_from)) : life_t;
    c.alpha = t.alpha_start + (t.alpha_end - t.alpha_start) * fade_t;
    c.additive = t.additive;
    out.add(c);
  }
}

}  // namespace eng
