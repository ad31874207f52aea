// The four help pages, opened from a game: turn the pages, then back to the
// game or to the main menu.
#include <string>

#include "platform/Graphics.h"
#include "platform/Image.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Utils.h"

namespace {

constexpr int kFirstPage = 1, kLastPage = 4;
constexpr int kPageButtonsY = 655;

std::string HelpPageFile(int page) { return "gfx\\help_" + std::to_string(page) + ".png"; }

}  // namespace

void TSystem::ShowHelpPage(int page) {
  helpPage = WrapValue(page, kFirstPage, kLastPage, 1, 0);
  helpImage.reset();
  helpImage = platform::Image::Load(HelpPageFile(helpPage), 0);
  if (helpImage) helpImage->SetHandle(0, 0);
}

void TSystem::HelpScreen() {
  platform::DrawImage(*gGfx->bgCircle, 0, 0);
  if (helpImage) {
    platform::DrawImage(*helpImage, 0, 0);
  } else {
    // A damaged installation still leaves the way back out.
    gGameText->DrawLabel(u"This help page cannot be shown.", 512, 330, 1, 1, 1.0f, 0);
  }
  // Either button turns the page; both directions go round.
  if (gGameText->Button(u"Prev", 430, kPageButtonsY, 1, 1)) ShowHelpPage(helpPage - 1);
  if (gGameText->Button(u"Menu", 512, kPageButtonsY, 1, 1)) ChangeScreen(ScreenMainMenu);
  if (gGameText->Button(u"Next", 590, kPageButtonsY, 1, 1)) ShowHelpPage(helpPage + 1);
  if (gGameText->Button(u"Continue Game", 512, 700, 1, 1)) ChangeScreen(ScreenGame);
}
