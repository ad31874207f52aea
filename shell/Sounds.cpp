#include "shell/Sounds.h"

#include <utility>

#include "platform/Files.h"
#include "shell/Utils.h"

namespace {

constexpr float kFadeStep = 0.025f;
constexpr std::u16string_view kEmbeddedPrefix = u"incbin::";

// The clicks live inside the program; everything else is a file of the installation.
platform::SoundPtr LoadEffect(const String& path) {
  if (path.starts_with(kEmbeddedPrefix)) {
    const std::string name = platform::ToUtf8(path.substr(kEmbeddedPrefix.size()));
    const auto bytes = platform::FindEmbeddedFile(name);
    return bytes ? platform::Sound::FromMemory(*bytes, false) : nullptr;
  }
  return platform::Sound::Load(platform::ToUtf8(path), false);
}

}  // namespace

// A sound whose file did not load, or that has given up its channel, ignores
// the commands that would make it audible.
bool TSoundFx::Usable() const { return sound && channel >= 0; }

void TSoundFx::Play() {
  if (!Usable()) return;
  platform::PlayOnChannel(*sound, channel);
  playing = 1;
}

void TSoundFx::Pause() {
  if (channel >= 0) platform::PauseChannel(channel);
  playing = 0;
}

void TSoundFx::Stop() {
  if (channel >= 0) platform::StopChannel(channel);
  channel = -1;
  playing = 0;
}

void TSoundFx::Resume() {
  if (!Usable()) return;
  platform::ResumeChannel(channel);
  playing = 1;
}

int TSoundFx::IsPlaying() {
  if (channel < 0 || !platform::ChannelPlaying(channel)) playing = 0;
  return playing;
}

void TSoundFx::StartFadeOut(float startVolume, float step) {
  fadeVolume = startVolume;
  fadeStep = step;
  playing = 0;
}

void TSoundFx::ApplyVolume(float v) const {
  // The channel brings a fade that has gone below 0 back to silence.
  if (channel >= 0) platform::SetChannelVolume(channel, v);
}

TSounds::TSounds() { SetVolume(0.5f); }

void TSounds::Add(const String& path, int id) {
  TSoundFx fx;
  fx.id = id;
  fx.sound = LoadEffect(path);
  fx.channel = platform::AllocChannel();
  sounds.push_back(std::move(fx));
}

int TSounds::Count() const { return static_cast<int>(sounds.size()); }

void TSounds::Play(int id) {
  for (TSoundFx& fx : sounds)
    if (fx.id == id) fx.Play();
}

// A fixed step per call, not scaled by the frame factor: the fade is counted in updates.
void TSounds::Update() {
  for (TSoundFx& fx : sounds) {
    if (fx.fadeStep == 0.0f) continue;
    fx.fadeVolume -= fx.fadeStep;
    fx.ApplyVolume(fx.fadeVolume);
    if (fx.fadeVolume > 0.0f) continue;
    fx.Pause();
    fx.ApplyVolume(volume);
    fx.fadeStep = 0.0f;
  }
}

void TSounds::Pause(int id) {
  for (TSoundFx& fx : sounds)
    if (fx.id == id) fx.Pause();
}

void TSounds::Stop(int id) {
  for (TSoundFx& fx : sounds)
    if (fx.id == id) fx.Stop();
}

void TSounds::PauseAll() {
  for (TSoundFx& fx : sounds) fx.Pause();
}

void TSounds::ResumeAll() {
  for (TSoundFx& fx : sounds) fx.Resume();
}

int TSounds::IsPlaying(int id) {
  int result = 0;
  for (TSoundFx& fx : sounds)
    if (fx.id == id) result = fx.IsPlaying();
  return result;
}

void TSounds::SetVolume(float v) {
  volume = platform::ClampVolume(v);
  for (const TSoundFx& fx : sounds) fx.ApplyVolume(volume);
}

float TSounds::GetVolume() const { return volume; }

String TSounds::VolumeName() const { return VolumeLabel(volume); }

void TSounds::VolumeUp(float step) { SetVolume(volume + step); }

void TSounds::VolumeDown(float step) { SetVolume(volume - step); }

void TSounds::FadeOut(int id, float /*unused*/) {
  for (TSoundFx& fx : sounds)
    if (fx.id == id) fx.StartFadeOut(volume, kFadeStep);
}
