// Opening the one display of the program.
#include "platform/Graphics.h"
#include "shell/FatalError.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/System.h"

void TSystem::OpenDisplay() {
  if (platform::DisplayOpen()) platform::CloseDisplay();
  if (glDriver != 0 && platform::DriverAvailable(platform::Driver::OpenGL)) {
    platform::SetDriver(platform::Driver::OpenGL);
  } else {
    glDriver = 0;
    platform::SetDriver(platform::Driver::Renderer2D);
  }
  if (!platform::OpenDisplay(platform::kSceneWidth, platform::kSceneHeight, colourDepth, 60)) {
    // A depth or back end that this machine refuses: a window on the 2D back end
    // is the display most likely to work. The settings keep what was opened, so
    // the audio/video screen tells the truth and the next start does not try
    // the refused depth again.
    glDriver = 0;
    colourDepth = 0;
    platform::SetDriver(platform::Driver::Renderer2D);
    if (!platform::OpenDisplay(platform::kSceneWidth, platform::kSceneHeight, 0, 60)) {
      FatalError("ERROR: Unable to open a 1024x768 display.");
    }
  }
  if (gGameText) gGameText->UseFont(0);
  platform::SetBlend(platform::Blend::Alpha);
}
