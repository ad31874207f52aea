// The sound store: the music play list and the two sound sets, with the
// first-start conversion of the shipped Ogg sounds into WAV files.
#pragma once
#include <memory>
#include <string>
#include <vector>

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

// Decodes a sound file (Ogg Vorbis or WAV) and writes it as a 16-bit PCM WAV
// with a 44-byte header; 1 when written. 0 when the source does not decode or
// the destination cannot be written, and the destination is then left as it was.
int ConvertSoundToWav(const String& source, const String& destination);

// The WAV files the first start writes into sfx/, one per converted sound.
std::vector<std::string> ConvertedSoundFiles();
