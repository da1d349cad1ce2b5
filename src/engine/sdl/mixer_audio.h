#pragma once
// The game's sounds through SDL_mixer: every sound a chunk in memory, played
// on free channels, the music looping on a channel of its own. When no audio
// device can be opened everything here does nothing and the game runs silent.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/types.h"

namespace eng {

class MixerAudio {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kMusicChannel = 0;

  MixerAudio();  // opens the device (44100 Hz, mono where it allows) if it can
  ~MixerAudio();
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool open() const { return open_; }
  void upload(const std::string& name, const SoundClip& clip);
  void play(const std::string& name, double volume);
  void pause(const std::string& name);
  void loop_music(const std::string& name);
  void stop_music();
  void set_master_volume(double v);
  // Holds every channel while the app is in the background and lets them go on after.
  void suspend(bool held);

 private:
  struct Sound {
    std::vector<std::uint8_t> pcm;  // the chunk's samples; the chunk does not own them
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunk_of(const std::string& name) const;
  void halt_chunk(const Mix_Chunk* chunk);

  bool open_ = false;
  bool suspended_ = false;
  int freq_ = 44100, channels_ = 1;
  Uint16 format_ = AUDIO_S16SYS;
  std::map<std::string, Sound> sounds_;
};

// The clip as interleaved samples in the device's format, rate and channels
// (each mono sample copied to every channel); empty when it cannot be converted.
std::vector<std::uint8_t> convert_clip(const SoundClip& clip, Uint16 format, int channels, int freq);

}  // namespace eng
