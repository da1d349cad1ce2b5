// The cost of one engine frame at the heaviest the game gets: a victory with
// ten thousand live particles over a screen of stepping, drawn elements.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend.h"
#include "engine/engine.h"

namespace {

class Busy : public eng::Element {
 public:
  void step() override { angle += 1; }
};

void BM_FrameWithParticles(benchmark::State& state) {
  auto backend = eng::make_headless_backend(540, 960);
  Rng rng(3);
  eng::Engine engine(*backend, rng);
  eng::PictureDef tile;
  tile.name = "tile";
  tile.frames.emplace_back(120, 120);
  const eng::PictureId pic = engine.add_picture(tile);
  for (int i = 0; i < 200; ++i) {
    auto& e = engine.create<Busy>(i * 5.0, i * 9.0);
    e.picture = pic;
    e.depth = i % 7;
    e.takes_input = true;
  }
  const auto particles = static_cast<int>(state.range(0));
  const eng::SystemId sys = engine.create_particle_system(-10);
  eng::ParticleType spark;
  spark.life_min = spark.life_max = 100;
  spark.speed_min = 1;
  spark.speed_max = 4;
  spark.speed_wiggle = 0.5;
  spark.gravity = 0.05;
  spark.alpha_end = 0;
  spark.colour_end = eng::kYellow;
  const eng::EmitterId em = engine.create_emitter(sys);
  engine.set_emitter_position(sys, em, 540, 900);
  engine.emitter_stream(sys, em, spark, particles / 100);
  for (int i = 0; i < 101; ++i) engine.step_frame();  // steady state: as many born as die
  for (auto _ : state) {
    engine.push_input({eng::InputKind::PointerMove, 300, 400});
    engine.step_frame();
    benchmark::DoNotOptimize(engine.draw_list().sprites.data());
  }
  state.counters["particles"] = static_cast<double>(engine.particle_count());
}
BENCHMARK(BM_FrameWithParticles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
