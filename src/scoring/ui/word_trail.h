#pragma once
// A word trail: a stream of sparks that runs along one scored word, from its
// first letter's cell to its last, then pops up the word's score and hands the
// chain on. The player's and the computer's celebrations differ only in their
// records, counters, sparks and what follows, which the sides fill in.
#include <array>

#include "screen/clear_effects.h"
#include "engine/element.h"
#include "engine/particles.h"
#include "scoring/move_record.h"

class Game;

class WordTrail : public eng::Element {
 public:
  // Closer than this to the word's end point (both ways) the trail has arrived.
  static constexpr double kArriveX = 20, kArriveY = 15;
  static constexpr double kSpeed = 9;       // pixels per frame
  static constexpr int kSparksPerFrame = 5;

  // `chain` is the side's chain number when the chain began (see ScreenRefs).
  WordTrail(Game& g, int length, long chain);
  ~WordTrail() override = default;

  int length() const { return length_; }
  eng::SystemId effect_system() const { return system_; }
  const eng::ParticleType& spark_type() const { return spark_; }
  int updates() const { return updates_; }  // steps taken so far

  void on_create() override;
  void step() override;
  void on_destroy() override;
  void draw() override {}

 protected:
  Game& g_;
  const long chain_;

  // The side's move record, the number of the word being celebrated at this
  // length (ScreenRefs::trail_word or comp_trail_word) and the slot of the
  // trail's effect.
  virtual const MoveRecord& record() const = 0;
  virtual int& counter() = 0;
  virtual eng::SystemId& effect_slot() = 0;
  // The side's chain number in force: a trail of an earlier chain ends quietly.
  virtual long chain_in_force() const = 0;
  // Words celebrated so far in this chain (for the drawing depth).
  virtual int words_celebrated() const = 0;
  // The same from a side's word numbers per length.
  static int celebrated_so_far(const std::array<int, 6>& trail_word) {
    return trail_word[2] + trail_word[3] + trail_word[4] + trail_word[5] - 4;
  }
  // Swaps the side's spark colours when this length has words, then describes the sparks.
  virtual void swap_colours() = 0;
  virtual eng::ParticleType make_spark() const = 0;
  // The score pop-up at the word's end point.
  virtual void pop_up(double x, double y) = 0;
  // A trail of this side of the given length at (x, y), in the same chain.
  virtual void start_trail(int length, double x, double y) = 0;
  // After the five-letter words: the player's chain simply ends; the computer's hands over.
  virtual void after_last_length() = 0;

 private:
  // The trail of length + 1 at its first word's start point, or the end of the chain.
  void next_length();
  // Ends the stream and the element; sparks already out live on.
  void leave();

  const int length_;
  ClearEffectsWatch watch_;
  eng::SystemId system_ = eng::kNoSystem;
  eng::EmitterId emitter_ = eng::kNoEmitter;
  eng::ParticleType spark_;
  bool streaming_ = false;
  bool retired_ = false;
  int updates_ = 0;
};

// The sparks of a trail: any direction, no gravity, the given colours and ranges.
eng::ParticleType trail_spark(eng::ParticleShape shape, double size_min, double size_max, double speed_min,
                              double speed_max, int life_min, int life_max, eng::Colour from, eng::Colour to);
