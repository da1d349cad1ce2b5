#pragma once
// A small synthesiser for the game's sounds: table oscillators, envelopes,
// filtered noise and a mixing buffer that can wrap round for seamless loops.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace snd {

inline constexpr int kRate = 44100;
inline constexpr float kTwoPi = 6.28318530718f;

// One period of a sine, read with linear interpolation: much cheaper than std::sin per sample.
class SineTable {
 public:
  static constexpr int kSize = 4096;
  SineTable() {
    for (int i = 0; i <= kSize; ++i) t_[static_cast<std::size_t>(i)] = std::sin(kTwoPi * i / kSize);
  }
  // phase in cycles, any value >= 0
  float operator()(double phase) const {
    double f = (phase - std::floor(phase)) * kSize;
    int i = static_cast<int>(f);
    float k = static_cast<float>(f - i);
    return t_[static_cast<std::size_t>(i)] + (t_[static_cast<std::size_t>(i) + 1] - t_[static_cast<std::size_t>(i)]) * k;
  }

 private:
  std::array<float, kSize + 1> t_{};
};
inline const SineTable& sine() {
  static const SineTable table;
  return table;
}

// Deterministic white noise in [-1, 1]; sounds need no game randomness.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1) : s_(seed ? seed : 1) {}
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_ & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.f;
  }

 private:
  std::uint32_t s_;
};

// A two-pole resonant band-pass (state-variable filter) whose centre may move per sample.
class BandPass {
 public:
  explicit BandPass(float q = 1.5f) : damp_(1.f / q) {}
  float operator()(float in, float freq) {
    float f = 2 * std::sin(3.14159265f * std::min(freq, kRate * 0.2f) / kRate);
    low_ += f * band_;
    float high = in - low_ - damp_ * band_;
    band_ += f * high;
    return band_;
  }
  float low() const { return low_; }

 private:
  float damp_, low_ = 0, band_ = 0;
};

// One-pole low-pass, cutoff in Hz.
class LowPass {
 public:
  explicit LowPass(float cutoff) : a_(1 - std::exp(-kTwoPi * cutoff / kRate)) {}
  float operator()(float in) { return y_ += a_ * (in - y_); }

 private:
  float a_, y_ = 0;
};

// Attack, then exponential decay with the given time constant; 0 before the start.
inline float pluck_env(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}
// Raised-cosine attack and release around a held level: smooth at both ends, for pads.
inline float swell_env(float t, float attack, float hold, float release) {
  if (t < 0 || t > attack + hold + release) return 0;
  if (t < attack) return 0.5f - 0.5f * std::cos(3.14159265f * t / attack);
  if (t < attack + hold) return 1;
  return 0.5f + 0.5f * std::cos(3.14159265f * (t - attack - hold) / release);
}

inline float midi_hz(float note) { return 440.f * std::pow(2.f, (note - 69) / 12.f); }

// A mixing buffer of a fixed length; with wrap set, sound past the end continues at the start.
class Mix {
 public:
  explicit Mix(float seconds, bool wrap = false)
      : s_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.f), wrap_(wrap) {}
  // A stretch of a longer piece: `samples` samples from the piece's sample `first` on,
  // placed by the piece's time; sound outside the stretch is dropped.
  static Mix stretch(long first, long samples) {
    Mix m(0);
    m.s_.assign(static_cast<std::size_t>(std::max(0L, samples)), 0.f);
    m.first_ = first;
    return m;
  }
  std::size_t size() const { return s_.size(); }
  void add(long i, float v) {
    long n = static_cast<long>(s_.size());
    i -= first_;
    if (wrap_) {
      i %= n;
      if (i < 0) i += n;
    } else if (i < 0 || i >= n) {
      return;
    }
    s_[static_cast<std::size_t>(i)] += v;
  }
  // Adds f(t) for t in seconds from the start time over the duration.
  template <class F>
  void add_span(float start, float duration, F&& f) {
    long i0 = std::lround(start * kRate), n = std::lround(duration * kRate);
    for (long k = 0; k < n; ++k) add(i0 + k, f(static_cast<float>(k) / kRate));
  }
  std::vector<float>& samples() { return s_; }
  // Adds a stretch of this piece at its place (going round past the end if this mix wraps).
  void add_stretch(const Mix& part) {
    for (std::size_t k = 0; k < part.s_.size(); ++k) add(part.first_ + static_cast<long>(k), part.s_[k]);
  }

  // Scales the peak to `peak`, then (for one-shots) fades the very ends to silence.
  // The clip takes over the buffer: the mix is spent.
  eng::SoundClip finish(float peak, float fade_in = 0.002f, float fade_out = 0.01f) {
    float m = 0;
    for (float v : s_) m = std::max(m, std::fabs(v));
    if (m > 0)
      for (float& v : s_) v *= peak / m;
    if (!wrap_) {
      std::size_t fi = static_cast<std::size_t>(fade_in * kRate), fo = static_cast<std::size_t>(fade_out * kRate);
      for (std::size_t i = 0; i < fi && i < s_.size(); ++i) s_[i] *= static_cast<float>(i) / fi;
      for (std::size_t i = 0; i < fo && i < s_.size(); ++i) s_[s_.size() - 1 - i] *= static_cast<float>(i) / fo;
    }
    eng::SoundClip clip;
    clip.sample_rate = kRate;
    clip.samples = std::move(s_);
    s_.clear();
    return clip;
  }

 private:
  std::vector<float> s_;
  bool wrap_;
  long first_ = 0;  // the piece's sample at s_[0]
};

// A struck bell: inharmonic partials that die away faster the higher they are.
inline void bell(Mix& m, float start, float freq, float amp, float decay) {
  const float ratios[] = {1.f, 2.01f, 3.0f, 4.17f};
  const float gains[] = {1.f, 0.45f, 0.22f, 0.12f};
  const SineTable& s = sine();
  m.add_span(start, decay * 5, [&](float t) {
    float v = 0;
    for (int p = 0; p < 4; ++p) v += gains[p] * s(freq * ratios[p] * t) * pluck_env(t, 0.002f, decay / (1 + p * 0.8f));
    return amp * v;
  });
}

}  // namespace snd
