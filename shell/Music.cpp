#include "shell/Music.h"

#include "platform/Clock.h"
#include "shell/Sounds.h"
#include "shell/Utils.h"

namespace {
constexpr std::u16string_view kLoopMark = u"_loop";
}

// One channel serves every track: a new track stops the old one first, so the
// list never holds two tracks at once.
TMusic::TMusic() : channel(platform::AllocChannel()) { SetVolume(volume); }

void TMusic::AddTrack(const String& path) {
  tracks.push_back(path);
  unloadable_.push_back(false);
}

int TMusic::Count() const { return static_cast<int>(tracks.size()); }

void TMusic::PlayTrack(int index, int skipLoops) {
  if (index == currentTrack) return;  // not restarted, even when it has ended
  looping = 0;
  const int count = Count();
  if (index == -1)
    currentTrack = platform::RandomInt(0, count - 1);
  else if (index >= count)
    currentTrack = 0;
  else if (index < 0)
    currentTrack = count - 1;
  else
    currentTrack = index;
  // A skipped loop track hands over to the next one; past the end nothing starts.
  for (int i = 0; i < count; ++i) {
    if (i != currentTrack) continue;
    if (tracks[i].find(kLoopMark) != String::npos) {
      if (skipLoops) {
        ++currentTrack;
        continue;
      }
      looping = 1;
    }
    Take(i);
    return;
  }
}

// Tracks are decoded whole, so the previous one is let go before the next loads.
// A track that could not be loaded is not read again: the list moves on from
// it at the next update without another look at the file.
void TMusic::Take(int index) {
  platform::StopChannel(channel);
  current_.reset();
  unloadable_.resize(tracks.size());
  if (!unloadable_[index]) {
    current_ = platform::Sound::Load(platform::ToUtf8(tracks[index]), looping != 0);
    unloadable_[index] = !current_;
  }
  platform::SetChannelVolume(channel, volume);
  paused = 0;  // a track starts unpaused, also after the old one was paused at volume 0
  if (current_) platform::PlayOnChannel(*current_, channel);
}

// Moving on only ever reaches tracks that do not loop.
bool TMusic::AnyTrackToMoveOnTo() const {
  for (int i = 0; i < Count(); ++i) {
    const bool failed = i < static_cast<int>(unloadable_.size()) && unloadable_[i];
    if (!failed && tracks[i].find(kLoopMark) == String::npos) return true;
  }
  return false;
}

// The fade is a fixed step per call, not scaled by the frame factor.
void TMusic::Update(int randomNext) {
  if (fadeSpeed != 0.0f) {
    SetVolume(volume + fadeSpeed);
    if (volume <= 0.0f || volume >= 1.0f) fadeSpeed = 0.0f;
  }
  if (looping) return;  // the theme plays on, silent or not
  if (platform::ChannelPlaying(channel)) {
    if (volume == 0.0f)
      Pause();
    else if (paused)
      Resume();
  } else if (volume > 0.0f && AnyTrackToMoveOnTo()) {
    PlayTrack(randomNext ? -1 : currentTrack + 1, 1);
  }
}

void TMusic::Pause() {
  paused = 1;
  platform::PauseChannel(channel);
}

void TMusic::Resume() {
  paused = 0;
  platform::ResumeChannel(channel);
}

int TMusic::IsUnpaused() const { return paused == 0 ? 1 : 0; }

void TMusic::SetVolume(float v) {
  volume = platform::ClampVolume(v);
  platform::SetChannelVolume(channel, volume);
}

float TMusic::GetVolume() const { return volume; }

String TMusic::VolumeName() const { return VolumeLabel(volume); }

void TMusic::VolumeUp(float step) { SetVolume(volume + step); }

void TMusic::VolumeDown(float step) { SetVolume(volume - step); }

void TMusic::FadeIn(float speed) { fadeSpeed = speed; }

void TMusic::FadeOut(float speed) { fadeSpeed = -speed; }

void TMusic::NextTrack() { PlayTrack(currentTrack + 1, 0); }

void TMusic::PreviousTrack() { PlayTrack(currentTrack - 1, 0); }
