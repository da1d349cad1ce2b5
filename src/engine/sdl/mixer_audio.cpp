#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace eng {
namespace {
int mixer_volume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }
constexpr int kSoundGroup = 1;
}  // namespace

// Converted a piece at a time: the music is two minutes long, and converting it
// whole would hold it several times over (a clamped copy, the stream's buffers).
std::vector<std::uint8_t> convert_clip(const SoundClip& clip, Uint16 format, int channels, int freq) {
  std::vector<std::uint8_t> out;
  if (clip.samples.empty() || clip.sample_rate <= 0 || channels <= 0 || freq <= 0) return out;
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sample_rate, format,
                                               static_cast<Uint8>(channels), freq);
  if (!stream) return out;
  const double frames = static_cast<double>(clip.samples.size()) * freq / clip.sample_rate + 256;
  out.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8));
  const auto take = [&] {
    const int ready = SDL_AudioStreamAvailable(stream);
    if (ready <= 0) return;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(ready));
    const int got = SDL_AudioStreamGet(stream, out.data() + at, ready);
    out.resize(at + static_cast<std::size_t>(std::max(0, got)));
  };
  constexpr std::size_t kPiece = 16384;
  std::vector<float> piece;
  bool ok = true;
  for (std::size_t from = 0; ok && from < clip.samples.size(); from += kPiece) {
    const auto first = clip.samples.begin() + static_cast<std::ptrdiff_t>(from);
    const auto last = clip.samples.begin() + static_cast<std::ptrdiff_t>(std::min(clip.samples.size(), from + kPiece));
    piece.resize(static_cast<std::size_t>(last - first));
    std::transform(first, last, piece.begin(),
                   [](float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
    ok = SDL_AudioStreamPut(stream, piece.data(), static_cast<int>(piece.size() * sizeof(float))) == 0;
    if (ok) take();
  }
  if (ok && SDL_AudioStreamFlush(stream) == 0)
    take();
  else
    out = {};
  SDL_FreeAudioStream(stream);
  return out;
}

MixerAudio::MixerAudio() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // Mono where the device allows: every sound is mono, and each is held at half the size stereo takes.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) return;
  int channels = 0;
  if (Mix_QuerySpec(&freq_, &format_, &channels) == 0) {
    Mix_CloseAudio();
    return;
  }
  channels_ = channels;
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);  // the music's channel is never taken by a sound
  Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kSoundGroup);
}

MixerAudio::~MixerAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [name, s] : sounds_) Mix_FreeChunk(s.chunk);
    Mix_CloseAudio();
  }
  // SDL's audio itself stays up until the process ends: quitting it waits for
  // its device watcher, which some drivers wake only every tenth of a second,
  // and a later window finds it ready.
}

Mix_Chunk* MixerAudio::chunk_of(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second.chunk;
}

void MixerAudio::halt_chunk(const Mix_Chunk* chunk) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
}

void MixerAudio::upload(const std::string& name, const SoundClip& clip) {
  if (!open_) return;
  if (auto it = sounds_.find(name); it != sounds_.end()) {
    halt_chunk(it->second.chunk);  // nothing may go on playing freed samples
    Mix_FreeChunk(it->second.chunk);
    sounds_.erase(it);
  }
  Sound s;
  s.pcm = convert_clip(clip, format_, channels_, freq_);
  if (s.pcm.empty()) return;
  s.chunk = Mix_QuickLoad_RAW(s.pcm.data(), static_cast<Uint32>(s.pcm.size()));
  if (s.chunk) sounds_.emplace(name, std::move(s));  // moving the vector keeps its buffer
}

void MixerAudio::play(const std::string& name, double volume) {
  Mix_Chunk* chunk = open_ && !suspended_ ? chunk_of(name) : nullptr;
  if (!chunk) return;
  int ch = Mix_GroupAvailable(kSoundGroup);
  if (ch < 0) ch = Mix_GroupOldest(kSoundGroup);  // all busy: the oldest sound gives way
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  Mix_Volume(ch, mixer_volume(volume));  // set before it starts, so it never sounds at the old volume
  Mix_PlayChannel(ch, chunk, 0);
}

void MixerAudio::pause(const std::string& name) {
  if (Mix_Chunk* chunk = open_ ? chunk_of(name) : nullptr) halt_chunk(chunk);
}

void MixerAudio::loop_music(const std::string& name) {
  Mix_Chunk* chunk = open_ ? chunk_of(name) : nullptr;
  if (!chunk) return;
  if (Mix_Playing(kMusicChannel) && Mix_GetChunk(kMusicChannel) == chunk) return;  // already looping
  Mix_Volume(kMusicChannel, MIX_MAX_VOLUME);
  Mix_PlayChannel(kMusicChannel, chunk, -1);
  if (suspended_) Mix_Pause(kMusicChannel);  // it is heard once the app is back
}

void MixerAudio::stop_music() {
  if (open_) Mix_HaltChannel(kMusicChannel);
}

void MixerAudio::set_master_volume(double v) {
  if (open_) Mix_MasterVolume(mixer_volume(v));  // scales every channel, the music's too, at once
}

void MixerAudio::suspend(bool held) {
  if (!open_) return;
  suspended_ = held;
  if (held)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace eng
