// The background music: eight bars of a soft pad, a gentle bass and a simple
// bell-like melody. Everything is mixed into a buffer that wraps round, so the
// tails of the last bar sound over the start and the loop joins without a seam.
#include <cmath>
#include <future>
#include <vector>

#include "engine/jobs.h"
#include "sound/sound_makers.h"
#include "sound/synth.h"

namespace snd {
namespace {

constexpr float kBeat = 60.f / 84.f;  // 84 beats a minute
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

struct Note {
  float beat, length, pitch;  // start and length in beats (from the bar's start), MIDI note
};

// A warm pad voice: two slightly detuned sines and a soft octave, swelling in and out.
void pad_note(Mix& m, float start, float dur, float pitch, float amp) {
  const SineTable& s = sine();
  const float f = midi_hz(pitch);
  const float attack = 0.6f, release = 0.9f;
  m.add_span(start, dur + release, [&](float t) {
    float env = swell_env(t, attack, std::max(0.f, dur - attack), release);
    float v = s(f * t) + s(f * 1.004f * t + 0.3) * 0.8f + 0.18f * s(2 * f * t + 0.1);
    return amp * env * v;
  });
}

void bass_note(Mix& m, float start, float pitch, float amp) {
  const SineTable& s = sine();
  const float f = midi_hz(pitch);
  m.add_span(start, 1.6f, [&](float t) {
    float env = pluck_env(t, 0.012f, 0.45f) * (t > 1.3f ? (1.6f - t) / 0.3f : 1.f);
    return amp * env * (s(f * t) + 0.15f * s(2 * f * t));
  });
}

// An electric-piano-like melody voice: a sine with a fading bright overtone.
void lead_note(Mix& m, float start, float dur, float pitch, float amp) {
  const SineTable& s = sine();
  const float f = midi_hz(pitch);
  const float len = dur + 0.8f;
  m.add_span(start, len, [&](float t) {
    float env = pluck_env(t, 0.006f, 0.55f) * swell_env(t, 0.001f, std::max(0.f, len - 0.25f), 0.249f);
    float v = s(f * t) + 0.35f * s(2 * f * t) * std::exp(-t / 0.15f) + 0.08f * s(3 * f * t) * std::exp(-t / 0.08f);
    return amp * env * v;
  });
}

}  // namespace

eng::SoundClip music_loop() {
  const float bar = kBeat * kBeatsPerBar;
  const float length = bar * kBars;
  // C, A minor, F, G, C, A minor, D minor, G: pad chords and the bass root of each bar.
  static const float chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62},
                                         {60, 64, 67}, {57, 60, 64}, {57, 62, 65}, {55, 59, 62}};
  static const float roots[kBars] = {48, 45, 41, 43, 48, 45, 38, 43};
  static const std::vector<Note> melody[kBars] = {
      {{0, 1, 76}, {1, 1, 79}, {2, 1.5f, 84}, {3.5f, 0.5f, 83}},
      {{0, 1, 81}, {1, 1, 79}, {2, 2, 76}},
      {{0, 1, 77}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}},
      {{0, 1.5f, 79}, {1.5f, 0.5f, 77}, {2, 2, 74}},
      {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1, 79}, {3, 1, 76}},
      {{0, 1, 72}, {1, 1, 76}, {2, 2, 81}},
      {{0, 1, 77}, {1, 1, 76}, {2, 1, 74}, {3, 1, 77}},
      {{0, 1.5f, 74}, {1.5f, 0.5f, 76}, {2, 2, 74}},
  };
  // Each voice of the pad, and the bass with the melody, are mixed on their own threads, then summed.
  auto pad_voice = [&](int v) {
    Mix m(length, /*wrap=*/true);
    for (int b = 0; b < kBars; ++b) pad_note(m, b * bar, bar, chords[b][v], 0.09f);
    return m;
  };
  std::vector<std::future<Mix>> voices;
  for (int v = 0; v < 3; ++v) voices.push_back(std::async(eng::kJobLaunch, pad_voice, v));
  Mix m(length, /*wrap=*/true);
  for (int b = 0; b < kBars; ++b) {
    bass_note(m, b * bar, roots[b], 0.30f);
    bass_note(m, b * bar + 2 * kBeat, roots[b] + 7, 0.2f);
    for (const Note& n : melody[b]) lead_note(m, b * bar + n.beat * kBeat, n.length * kBeat, n.pitch, 0.16f);
  }
  for (auto& v : voices) m.add_mix(v.get());
  return m.finish(0.5f);
}

}  // namespace snd
