// The sound store: the music play list and the two sound sets, with the
// first-start conversion of the shipped Ogg sounds into WAV files.
#pragma once
#include <memory>

#include "platform/Image.h"
#include "platform/Strings.h"
#include "shell/Music.h"
#include "shell/Sounds.h"

class TSfx {
 public:
  void LoadAll(float musicVolume, float effectsVolume, float clickVolume);
  void Update();
  void FadeOutForEnd();
  void EnsureUnpacked(const String& name);

  std::unique_ptr<TMusic> music;
  std::unique_ptr<TSounds> effects;
  std::unique_ptr<TSounds> clicks;
  int endPending = 0;
  platform::ImagePtr setupImage;
};

// Decodes a sound file and writes it as a 44-byte-header PCM WAV; 1 when written.
int ConvertSoundToWav(const String& source, const String& destination);
