// The game's one-shot sounds. Every one is scaled to a peak of about 0.6 and
// begins and ends in silence, so that none clicks when it starts or stops.
#include <cmath>

#include "sound/sound_makers.h"
#include "sound/synth.h"

namespace snd {
namespace {

constexpr float kPeak = 0.6f;

// A tone whose pitch glides exponentially from f0 toward f1 with the time constant glide.
void blip(Mix& m, float start, float f0, float f1, float glide, float amp, float attack, float decay,
          float second_harmonic = 0) {
  const SineTable& s = sine();
  double phase = 0;
  m.add_span(start, attack + decay * 6, [&](float t) {
    float f = f1 + (f0 - f1) * std::exp(-t / glide);
    phase += f / kRate;
    float v = s(phase) + second_harmonic * s(phase * 2);
    return amp * v * pluck_env(t, attack, decay);
  });
}

}  // namespace

eng::SoundClip tile_put() {
  Mix m(0.16f);
  // The knock of the wood: a low body tone dropping slightly in pitch, and a hollow mid resonance.
  blip(m, 0, 230, 150, 0.03f, 1.0f, 0.0015f, 0.022f, 0.2f);
  blip(m, 0, 720, 640, 0.02f, 0.35f, 0.001f, 0.012f);
  // The contact: a very short burst of band-passed noise.
  Noise n(7);
  BandPass bp(1.2f);
  m.add_span(0, 0.05f, [&](float t) { return 0.5f * bp(n.next(), 2400) * pluck_env(t, 0.0008f, 0.006f); });
  return m.finish(kPeak * 0.9f);
}

eng::SoundClip flip() {
  Mix m(0.2f);
  Noise n(3);
  BandPass bp(2.5f);
  // Air rushing past the turning tile: noise through a band that sweeps upward, swelling and fading.
  m.add_span(0, 0.2f, [&](float t) {
    float freq = 700 + 3800 * (t / 0.2f) * (t / 0.2f);
    float env = std::sin(3.14159265f * std::pow(t / 0.2f, 0.7f));
    return bp(n.next(), freq) * env * env;
  });
  return m.finish(kPeak * 0.7f);
}

eng::SoundClip button_click() {
  Mix m(0.08f);
  blip(m, 0, 1500, 1100, 0.01f, 1.0f, 0.001f, 0.008f);
  blip(m, 0.0f, 420, 360, 0.02f, 0.5f, 0.001f, 0.015f);
  return m.finish(kPeak * 0.75f);
}

eng::SoundClip tick() {
  // One second of ticks, one every 4 frames at 60 frames a second: as long as
  // the score panel counts, a tick goes with every point (the panel starts it
  // again for a longer count and stops it when the count catches up).
  constexpr int kTicks = 15;
  Mix m(1.0f);
  for (int i = 0; i < kTicks; ++i) {
    const float pitch = i % 2 == 0 ? 1.0f : 0.94f;  // a gentle tick-tock, so a run does not drone
    blip(m, static_cast<float>(i) / kTicks, 1320 * pitch, 990 * pitch, 0.012f, 1.0f, 0.0015f, 0.014f, 0.15f);
  }
  return m.finish(kPeak * 0.8f);
}

eng::SoundClip big_firework() {
  const float len = 2.0f;
  Mix m(len);
  Noise n(11);
  // The burst: a low thump and a rush of darkened noise.
  blip(m, 0, 110, 45, 0.08f, 1.0f, 0.004f, 0.12f);
  LowPass lp(900);
  m.add_span(0, 0.9f, [&](float t) { return 0.9f * lp(n.next()) * pluck_env(t, 0.006f, 0.16f); });
  // The crackle: many tiny bright pops scattered over the fall, thinning out.
  Noise pick(5);
  for (int i = 0; i < 70; ++i) {
    float u = 0.5f * (pick.next() + 1);
    float start = 0.18f + 1.45f * u * u;
    float amp = 0.5f * (1 - start / len) * (0.5f + 0.25f * (pick.next() + 1));
    float freq = 1400 + 1100 * (pick.next() + 1);
    BandPass pop(2);
    LowPass soften(6000);
    Noise pn(static_cast<std::uint32_t>(100 + i));
    m.add_span(start, 0.03f, [&](float t) { return amp * soften(pop(pn.next(), freq)) * pluck_env(t, 0.001f, 0.005f); });
  }
  return m.finish(kPeak, 0.002f, 0.05f);
}

eng::SoundClip fanfare() {
  const float len = 2.4f;
  Mix m(len);
  const SineTable& s = sine();
  // A bright brass-like voice: several harmonics, swelling a touch, with a slight vibrato.
  auto horn = [&](float start, float dur, float note, float amp) {
    float f = midi_hz(note);
    m.add_span(start, dur + 0.35f, [&, f](float t) {
      float vib = 1 + 0.004f * std::sin(kTwoPi * 5.5f * t) * std::min(1.f, t * 4);
      double ph = f * vib * t;
      float v = s(ph) + 0.5f * s(ph * 2) + 0.3f * s(ph * 3) + 0.15f * s(ph * 4) + 0.07f * s(ph * 5);
      float env = t < 0.015f ? t / 0.015f : (t < dur ? 1 - 0.25f * (t / dur) : 0.75f * std::exp(-(t - dur) / 0.08f));
      return amp * v * env;
    });
  };
  // Up the major chord, then the whole chord held, with a bell on top.
  const float notes[] = {60, 64, 67, 72};
  for (int i = 0; i < 4; ++i) horn(0.14f * i, 0.13f, notes[i], 0.5f);
  horn(0.6f, 1.2f, 60, 0.32f);
  horn(0.6f, 1.2f, 64, 0.3f);
  horn(0.6f, 1.2f, 67, 0.3f);
  horn(0.6f, 1.2f, 72, 0.34f);
  bell(m, 0.6f, midi_hz(84), 0.35f, 0.35f);
  bell(m, 0.9f, midi_hz(88), 0.2f, 0.3f);
  bell(m, 1.2f, midi_hz(91), 0.15f, 0.3f);
  return m.finish(kPeak, 0.002f, 0.08f);
}

eng::SoundClip score_chime(int k) {
  // Five notes of a major pentatonic scale, each chimed with the note a fifth above just after it.
  const float roots[] = {72, 74, 76, 79, 81};
  const float root = roots[std::clamp(k, 1, 5) - 1];
  Mix m(0.75f);
  bell(m, 0, midi_hz(root), 1.0f, 0.16f);
  bell(m, 0.07f, midi_hz(root + 7), 0.6f, 0.14f);
  return m.finish(kPeak, 0.002f, 0.05f);
}

eng::SoundClip comp_tone(int k) {
  // Lower, rounder notes: a soft mallet on wood rather than a bell.
  const float notes[] = {57, 60, 64};
  const float f = midi_hz(notes[std::clamp(k, 1, 3) - 1]);
  Mix m(0.5f);
  const SineTable& s = sine();
  m.add_span(0, 0.5f, [&](float t) {
    float v = s(f * t) + 0.25f * s(f * 4 * t) * std::exp(-t / 0.02f);
    return v * pluck_env(t, 0.004f, 0.09f);
  });
  return m.finish(kPeak * 0.7f, 0.002f, 0.04f);
}

}  // namespace snd
