// The music play list: one track at a time on a channel of its own; "_loop"
// tracks loop, the others move on to the next track when they end.
#pragma once
#include <vector>

#include "platform/Audio.h"
#include "platform/Strings.h"

class TMusic {
 public:
  TMusic();
  void AddTrack(const String& path);
  int Count() const;
  void PlayTrack(int index, int skipLoops);
  void Update(int randomNext);
  void Pause();
  void Resume();
  int IsUnpaused() const;
  void SetVolume(float v);
  float GetVolume() const;
  String VolumeName() const;
  void VolumeUp(float step);
  void VolumeDown(float step);
  void FadeIn(float speed);
  void FadeOut(float speed);
  void NextTrack();
  void PreviousTrack();

  std::vector<String> tracks;
  int channel = -1;
  int currentTrack = -10;
  float volume = 0.5f;
  float fadeSpeed = 0.0f;
  int paused = 0;
  int looping = 0;

 private:
  void Take(int index);
  bool AnyTrackToMoveOnTo() const;
  platform::SoundPtr current_;     // the decoded track; freed before the next is loaded
  std::vector<bool> unloadable_;  // per track: its file failed to load this run
};
