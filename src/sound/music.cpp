// The background music: two minutes before it repeats, in five sections and a
// turn back to the start. A (C major): a soft pad, a gentle bass and a simple
// electric-piano melody. A' (C): the tune varied over a walking bass. B (A minor):
// no pad, chords broken into bells under long notes. C (F major): the first tune
// a fourth up, an octave lower, with bells above. A'' (C): the first tune again
// with a line in thirds under it. Two bars of turnaround lead back to A.
// Everything is mixed into a buffer that wraps round, so the tails of the last
// bar sound over the start and the loop joins without a seam.
#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <vector>

#include "engine/jobs.h"
#include "sound/sound_makers.h"
#include "sound/synth.h"

namespace snd {
namespace {

constexpr float kBeat = 60.f / 84.f;  // 84 beats a minute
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

// One bar of a section: its chord (three pad notes), the bass root and the melody.
struct Bar {
  float chord[3];
  float root;
  std::vector<Note> melody;
};

// How a section is played.
struct Texture {
  float pad = 0.09f;       // the pad's level (0: none)
  bool walking = false;    // the bass walks in quarter notes instead of root and fifth
  float bells = 0;         // broken chords in eighth notes on bells, at this level (0: none)
  float thirds = 0;        // a second voice a third (of the chord) under the melody, at this level
  float transpose = 0;     // semitones for the whole section
  float melody_shift = 0;  // semitones for the melody alone
};

// The first tune: C, A minor, F, G, C, A minor, D minor, G.
const std::vector<Bar>& tune_a() {
  static const std::vector<Bar> bars = {
      {{60, 64, 67}, 48, {{0, 1, 76}, {1, 1, 79}, {2, 1.5f, 84}, {3.5f, 0.5f, 83}}},
      {{57, 60, 64}, 45, {{0, 1, 81}, {1, 1, 79}, {2, 2, 76}}},
      {{57, 60, 65}, 41, {{0, 1, 77}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}}},
      {{55, 59, 62}, 43, {{0, 1.5f, 79}, {1.5f, 0.5f, 77}, {2, 2, 74}}},
      {{60, 64, 67}, 48, {{0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1, 79}, {3, 1, 76}}},
      {{57, 60, 64}, 45, {{0, 1, 72}, {1, 1, 76}, {2, 2, 81}}},
      {{57, 62, 65}, 38, {{0, 1, 77}, {1, 1, 76}, {2, 1, 74}, {3, 1, 77}}},
      {{55, 59, 62}, 43, {{0, 1.5f, 74}, {1.5f, 0.5f, 76}, {2, 2, 74}}},
  };
  return bars;
}

// The tune varied: the same chords, the melody answered and ending on the tonic.
const std::vector<Bar>& tune_a_varied() {
  static const std::vector<Bar> bars = {
      {{60, 64, 67}, 48, {{0, 0.5f, 79}, {0.5f, 0.5f, 76}, {1, 1, 72}, {2, 1, 76}, {3, 1, 79}}},
      {{57, 60, 64}, 45, {{0, 1.5f, 84}, {1.5f, 0.5f, 83}, {2, 1, 81}, {3, 1, 76}}},
      {{57, 60, 65}, 41, {{0, 1, 77}, {1, 0.5f, 76}, {1.5f, 0.5f, 77}, {2, 2, 81}}},
      {{55, 59, 62}, 43, {{0, 1, 79}, {1, 1, 74}, {2, 1, 71}, {3, 1, 74}}},
      {{60, 64, 67}, 48, {{0, 1.5f, 72}, {1.5f, 0.5f, 74}, {2, 1, 76}, {3, 1, 79}}},
      {{57, 60, 64}, 45, {{0, 1, 81}, {1, 1, 84}, {2, 2, 88}}},
      {{57, 62, 65}, 38, {{0, 1, 86}, {1, 1, 84}, {2, 1, 81}, {3, 1, 77}}},
      {{55, 59, 62}, 43, {{0, 1, 79}, {1, 1, 74}, {2, 2, 71}}},
  };
  return bars;
}

// The minor section: A minor, F, C, G, A minor, D minor, E, E; few, long notes over the bells.
const std::vector<Bar>& tune_b() {
  static const std::vector<Bar> bars = {
      {{57, 60, 64}, 45, {{0, 3, 76}, {3, 1, 74}}},
      {{57, 60, 65}, 41, {{0, 2, 72}, {2, 2, 77}}},
      {{55, 60, 64}, 48, {{0, 3, 79}, {3, 1, 76}}},
      {{55, 59, 62}, 43, {{0, 2, 74}, {2, 2, 71}}},
      {{57, 60, 64}, 45, {{0, 2, 72}, {2, 1, 76}, {3, 1, 81}}},
      {{57, 62, 65}, 38, {{0, 3, 77}, {3, 1, 76}}},
      {{56, 59, 64}, 40, {{0, 2, 74}, {2, 2, 71}}},
      {{56, 59, 62}, 40, {{0, 4, 68}}},
  };
  return bars;
}

// The turnaround: D minor, then G with its seventh, back to C at the start.
const std::vector<Bar>& turnaround() {
  static const std::vector<Bar> bars = {
      {{57, 62, 65}, 38, {{0, 1, 77}, {1, 1, 76}, {2, 1, 74}, {3, 1, 72}}},
      {{55, 59, 65}, 43, {{0, 2, 71}, {2, 1, 74}, {3, 1, 79}}},
  };
  return bars;
}

struct Section {
  const std::vector<Bar>* bars;
  Texture texture;
};

std::vector<Section> sections() {
  Texture a;
  Texture a_varied;
  a_varied.walking = true;
  a_varied.pad = 0.07f;
  Texture b;
  b.pad = 0;
  b.bells = 0.09f;
  Texture c;
  c.transpose = 5;
  c.melody_shift = -12;
  c.bells = 0.05f;
  c.pad = 0.08f;
  Texture a_again;
  a_again.thirds = 0.09f;
  a_again.bells = 0.035f;
  Texture turn;
  turn.walking = true;
  return {{&tune_a(), a},         {&tune_a_varied(), a_varied}, {&tune_b(), b},
          {&tune_a(), c},         {&tune_a(), a_again},         {&turnaround(), turn}};
}

// The chord note a third or so under `pitch` (the nearest chord note at least three semitones below).
float under_in_chord(const float (&chord)[3], float pitch, float transpose) {
  float best = pitch - 12;
  for (float c : chord)
    for (float o = -24; o <= 24; o += 12) {
      const float n = c + transpose + o;
      if (n <= pitch - 3 && n > best) best = n;
    }
  return best;
}

// A bar in its place in the music, with how its section is played.
struct PlacedBar {
  const Bar* bar;
  const Texture* texture;
};

// How long after its bar's end a note may still sound (the last bell's decay is the longest).
constexpr float kLongestTail = 3;

// One bar from `start` (seconds): the pad's three voices, the bass, the bells and the melody.
void play_bar(Mix& m, const PlacedBar& placed, float start) {
  const Bar& b = *placed.bar;
  const Texture& t = *placed.texture;
  const float bar = kBeat * kBeatsPerBar;
  if (t.pad > 0)
    for (int v = 0; v < 3; ++v) pad_note(m, start, bar, b.chord[v] + t.transpose, t.pad);
  const float root = b.root + t.transpose;
  if (t.walking) {
    // Root, fifth, octave, and a step leading towards the next bar.
    const float steps[4] = {0, 7, 12, 10};
    for (int k = 0; k < 4; ++k) bass_note(m, start + k * kBeat, root + steps[k], k == 0 ? 0.28f : 0.2f);
  } else {
    bass_note(m, start, root, 0.30f);
    bass_note(m, start + 2 * kBeat, root + 7, 0.2f);
  }
  if (t.bells > 0) {
    // The chord broken upwards and back in eighth notes, an octave above the pad.
    const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int k = 0; k < 8; ++k)
      bell(m, start + k * kBeat / 2, midi_hz(b.chord[order[k]] + t.transpose + 12), k % 4 == 0 ? t.bells : 0.7f * t.bells,
           0.5f);
  }
  for (const Note& n : b.melody) {
    const float pitch = n.pitch + t.transpose + t.melody_shift;
    lead_note(m, start + n.beat * kBeat, n.length * kBeat, pitch, 0.16f);
    if (t.thirds > 0)
      lead_note(m, start + n.beat * kBeat, n.length * kBeat, under_in_chord(b.chord, pitch, t.transpose), t.thirds);
  }
}

}  // namespace

eng::SoundClip music_loop() {
  const float bar = kBeat * kBeatsPerBar;
  const std::vector<Section> parts = sections();
  std::vector<PlacedBar> bars;
  for (const Section& p : parts)
    for (const Bar& b : *p.bars) bars.push_back({&b, &p.texture});
  const float length = bar * static_cast<float>(bars.size());

  // Drawn a few bars at a time on a few threads, each stretch added into the
  // loop in order as it is done: the two minutes of samples are held once, with
  // a few short stretches beside them.
  constexpr std::size_t kBarsAStretch = 3, kStretchesAtOnce = 4;
  auto draw_stretch = [&](std::size_t from) {
    const std::size_t to = std::min(bars.size(), from + kBarsAStretch);
    const long first = std::lround(static_cast<float>(from) * bar * kRate);
    const long end = std::lround((static_cast<float>(to) * bar + kLongestTail) * kRate);
    Mix m = Mix::stretch(first, end - first);
    for (std::size_t i = from; i < to; ++i) play_bar(m, bars[i], static_cast<float>(i) * bar);
    return m;
  };
  Mix m(length, /*wrap=*/true);
  std::deque<std::future<Mix>> drawing;
  for (std::size_t next = 0; next < bars.size() || !drawing.empty();) {
    for (; drawing.size() < kStretchesAtOnce && next < bars.size(); next += kBarsAStretch)
      drawing.push_back(std::async(eng::kJobLaunch, draw_stretch, next));
    m.add_stretch(drawing.front().get());
    drawing.pop_front();
  }
  return m.finish(0.5f);
}

}  // namespace snd
