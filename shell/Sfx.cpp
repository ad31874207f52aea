#include "shell/Sfx.h"

#include <cstdint>

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/System.h"

namespace {

constexpr float kEndFadeSpeed = 0.025f;
constexpr float kJingleVolume = 0.25f;
constexpr int kWavHeaderSize = 44;

String SoundFile(const String& name, const char16_t* extension) {
  return u"sfx\\" + name + extension;
}

// The clicks are played from the program itself; every other sound from the
// WAV that the first start makes of its Ogg.
bool IsConverted(const String& name) { return !name.starts_with(u"click"); }

std::string Utf8(const String& gamePath) { return platform::ToUtf8(gamePath); }

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// The one frame that tells the player why the first start takes a while.
void ShowSetupScreen(platform::ImagePtr& logo, const String& name) {
  platform::Clear();
  if (!logo) {
    logo = platform::Image::Load("gfx/logo_kelvara.jpg");
    if (logo) logo->MidHandle();
  }
  if (logo) platform::DrawImage(*logo, 512, 334);
  if (gGameText) {
    const int centre = platform::kSceneWidth / 2;
    gGameText->UseFont(0);
    gGameText->DrawLabel(u"Setting Up - Please wait...", centre, 600, 1, 1, 1.0f, 0);
    gGameText->UseFont(1);
    gGameText->DrawLabel(u"Unpacking sound file - " + name, centre, 650, 1, 1, 1.0f, 0);
    gGameText->UseFont(0);
  }
  platform::Present();
}

}  // namespace

// The samples go out as the decoder delivers them: 16 bits from an Ogg, 8 or
// 16 from a WAV, channels interleaved. A sound the loader would refuse is not
// written at all: its source stays, and the sound is missing for this run.
int ConvertSoundToWav(const String& source, const String& destination) {
  const auto pcm = platform::DecodeSoundFile(Utf8(source));
  if (!pcm || !platform::MixerTakes(*pcm)) return 0;
  const uint32_t channels = static_cast<uint32_t>(pcm->channels);
  const uint32_t bits = pcm->bits == 8 ? 8 : 16;
  const uint32_t blockAlign = channels * bits / 8;
  const uint32_t dataSize = static_cast<uint32_t>(pcm->data.size());

  std::vector<uint8_t> out;
  out.reserve(kWavHeaderSize + dataSize);
  PutTag(out, "RIFF");
  PutU32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, channels);
  PutU32(out, static_cast<uint32_t>(pcm->rate));
  PutU32(out, static_cast<uint32_t>(pcm->rate) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, bits);
  PutTag(out, "data");
  PutU32(out, dataSize);
  out.insert(out.end(), pcm->data.begin(), pcm->data.end());
  // Written whole under a temporary name, so an interrupted start never leaves
  // a short WAV that would be taken as finished while its Ogg is gone.
  return platform::WriteFileAtomic(Utf8(destination), out) ? 1 : 0;
}

void TSfx::LoadAll(float musicVolume, float effectsVolume, float clickVolume) {
  music = std::make_unique<TMusic>();
  effects = std::make_unique<TSounds>();
  clicks = std::make_unique<TSounds>();
  for (const String& name : gMusicTrackNames) {
    EnsureUnpacked(name);
    music->AddTrack(SoundFile(name, u".wav"));
  }
  for (int id = 0; id < static_cast<int>(gSoundNames.size()); ++id) {
    const String& name = gSoundNames[id];
    if (IsConverted(name)) {
      EnsureUnpacked(name);
      effects->Add(SoundFile(name, u".wav"), id);
    } else {
      clicks->Add(u"incbin::_include\\" + name + u".wav", id);
    }
  }
  setupImage.reset();
  music->SetVolume(musicVolume);
  effects->SetVolume(effectsVolume);
  clicks->SetVolume(clickVolume);
}

// A sound that cannot be converted (no Ogg, or one that does not decode) keeps
// its Ogg and stays silent for this run.
void TSfx::EnsureUnpacked(const String& name) {
  const String wav = SoundFile(name, u".wav");
  const String ogg = SoundFile(name, u".ogg");
  if (platform::FileSize(Utf8(wav)) >= 1) {
    // A start ended between writing the WAV and deleting its Ogg leaves both.
    // The WAV is written whole or not at all, so one the loader takes means
    // the conversion finished.
    if (platform::FileExists(Utf8(ogg)) && platform::MixerTakesFile(Utf8(wav))) platform::DeleteFile(Utf8(ogg));
    return;
  }
  ShowSetupScreen(setupImage, name);
  if (ConvertSoundToWav(ogg, wav) == 1) platform::DeleteFile(Utf8(ogg));
}

std::vector<std::string> ConvertedSoundFiles() {
  std::vector<std::string> files;
  for (const String& name : gMusicTrackNames) files.push_back(Utf8(SoundFile(name, u".wav")));
  for (const String& name : gSoundNames) {
    if (IsConverted(name)) files.push_back(Utf8(SoundFile(name, u".wav")));
  }
  return files;
}

// The music setting keeps the volume the game ended with, so the next screen
// restores it after the fade.
void TSfx::FadeOutForEnd() {
  if (gSystem) gSystem->musicVolume = music->GetVolume();
  music->FadeOut(kEndFadeSpeed);
  endPending = 1;
}

void TSfx::Update() {
  music->Update(0);
  if (endPending == 1 && music->GetVolume() <= kJingleVolume) {
    effects->Play(SoundEnd);
    endPending = 0;
  }
}
