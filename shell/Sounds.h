// Short sounds, each on a mixer channel of its own, grouped into sets that share
// one volume and are addressed by sound id.
#pragma once
#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/Strings.h"

class TSoundFx {
 public:
  void Play();
  void Pause();
  void Stop();
  void Resume();
  int IsPlaying();
  void StartFadeOut(float startVolume, float step);
  bool Usable() const;
  void ApplyVolume(float v) const;  // to the channel, when there is one

  int id = 0;
  int playing = 0;
  platform::SoundPtr sound;
  int channel = -1;  // -1: none
  float fadeStep = 0.0f;
  float fadeVolume = 0.0f;
};

class TSounds {
 public:
  TSounds();
  void Add(const String& path, int id);
  int Count() const;
  void Play(int id);
  void Update();
  void Pause(int id);
  void Stop(int id);
  void PauseAll();
  void ResumeAll();
  int IsPlaying(int id);
  void SetVolume(float v);
  float GetVolume() const;
  String VolumeName() const;
  void VolumeUp(float step);
  void VolumeDown(float step);
  void FadeOut(int id, float unused);

  // Paths starting "incbin::" name a file embedded in the program.
  std::vector<TSoundFx> sounds;
  float volume = 0.5f;
};
