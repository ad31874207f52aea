// The three volumes and the choice between a window and the full screen; each
// change is heard or seen at the click.
#include "frontend/SettingsPage.h"
#include "shell/Globals.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/Utils.h"

namespace {

constexpr settings::Columns kColumns{540, 690};
constexpr float kVolumeStep = 0.25f;

// Left click quieter, right click louder, without wrapping; the setting keeps
// what the sound object made of the step, so both always agree.
template <class SoundObject>
void VolumeRow(TSystem& sys, int y, const String& label, SoundObject& sound, float& setting) {
  const int result = settings::RowButton(sys, kColumns, y, label);
  if (result != 0) {
    sound.VolumeUp(static_cast<float>(result) * kVolumeStep);
    setting = sound.GetVolume();
  }
  settings::RowValue(kColumns, y, sound.VolumeName());
}

}  // namespace

void TSystem::AudioVideoScreen() {
  settings::DrawBackdrop(kColumns, u"Audio/Video Settings");
  VolumeRow(*this, 330, u"Music Vol:", *gSfx->music, musicVolume);
  VolumeRow(*this, 360, u"Effects Vol:", *gSfx->effects, effectsVolume);
  VolumeRow(*this, 390, u"Click Vol:", *gSfx->clicks, clickVolume);
  if (settings::RowButton(*this, kColumns, 430, u"Full Screen:") != 0) {
    colourDepth = colourDepth == 0 ? fullScreenDepth : 0;
    OpenDisplay();
  }
  settings::RowValue(kColumns, 430, YesNoLabel(colourDepth));
  settings::DrawFooter(*this, kColumns);
}
