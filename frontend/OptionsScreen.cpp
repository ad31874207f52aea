// The options menu: the way to the audio/video and the game settings.
#include "platform/Graphics.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"

void TSystem::OptionsScreen() {
  platform::DrawImage(*gGfx->bgMenu, 0, 0);
  gGameText->DrawLabel(u"OPTIONS", 540, 250, 1, 0, 1.0f, 0);
  if (gGameText->Button(u"Audio/Video Settings", 540, 320, 0, 1)) ChangeScreen(ScreenAudioVideo);
  if (gGameText->Button(u"Game Settings", 540, 360, 0, 1)) ChangeScreen(ScreenGameSettings);
  if (gGameText->Button(u"MAIN MENU", 690, 480, 0, 1)) ChangeScreen(ScreenMainMenu);
}
