#pragma once
// The particle systems behind the engine's particle calls. Each system keeps
// its particles in flat arrays (one array per property) so that ten thousand
// live particles update and draw in one tight pass; removal keeps their order.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/draw_list.h"
#include "engine/particles.h"
#include "base/rng.h"

namespace eng {

class ParticleWorld {
 public:
  explicit ParticleWorld(Rng& rng) : rng_(rng) {}

  SystemId create_system(int depth);
  void destroy_system(SystemId s);
  void destroy_all();
  bool exists(SystemId s) const { return systems_.count(s) != 0; }
  void clear(SystemId s);
  int depth(SystemId s) const;
  std::vector<SystemId> systems() const;  // in creation order
  void systems_into(std::vector<SystemId>& out) const;  // the same into a reused vector

  EmitterId create_emitter(SystemId s);
  void destroy_emitter(SystemId s, EmitterId e);
  void set_emitter_position(SystemId s, EmitterId e, double x, double y);
  void stream(SystemId s, EmitterId e, const ParticleType& type, int per_frame);
  void burst(SystemId s, const ParticleType& type, double x, double y, int n);

  // One frame: emitters stream, then every particle moves, grows and ages;
  // a particle is drawn in as many frames as its life.
  void update();

  std::size_t count(SystemId s) const;
  std::size_t count() const;

  // Appends the particles of one system, oldest first, to the list. `shape`
  // gives the picture that draws a particle type.
  using ShapePicture = std::function<PictureId(const ParticleType&)>;
  void draw(SystemId s, DrawList& out, const ShapePicture& shape) const;

 private:
  struct Emitter {
    double x = 0, y = 0;
    int per_frame = 0;
    std::uint16_t type = 0;
  };
  // Structure of arrays: entry i of every array belongs to particle i.
  struct Particles {
    std::vector<float> x, y;
    std::vector<float> dir_x, dir_y;  // unit vector of the direction
    std::vector<float> speed;         // base speed; the wiggle varies around it
    std::vector<float> grav_x, grav_y;  // velocity gathered from gravity
    std::vector<float> size;
    std::vector<float> vel_x, vel_y;  // last frame's motion, for orientation
    std::vector<std::int32_t> age, life;
    std::vector<std::uint16_t> type;
    std::size_t size_() const { return x.size(); }
    void push(float px, float py, float dx, float dy, float spd, float sz, std::int32_t lf, std::uint16_t t);
    void keep_if(const std::vector<std::uint8_t>& keep);
    void clear();
  };
  struct System {
    int depth = 0;
    std::vector<ParticleType> types;  // particle types in use, looked up by index
    std::map<EmitterId, Emitter> emitters;
    EmitterId next_emitter = 0;
    Particles p;
  };

  System* find(SystemId s);
  const System* find(SystemId s) const;
  std::uint16_t intern(System& sys, const ParticleType& type);
  void spawn(System& sys, std::uint16_t type, double x, double y, int n);
  void update(System& sys);

  Rng& rng_;
  std::map<SystemId, System> systems_;
  SystemId next_system_ = 0;
  std::vector<std::uint8_t> keep_;  // scratch for removal
};

}  // namespace eng
