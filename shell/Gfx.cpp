/*
 * Fills the shared image store in one sequence, switching the loader's global modes between
 * groups, so an image's place in the order decides how it is set up; required images are checked
 * only after every load has been tried.
 */
#include "shell/Gfx.h"

#include "shell/FatalError.h"

namespace {

using platform::Image;

// Every screen draws these; without one the program cannot run.
void Require(const platform::ImagePtr& image) {
  if (!image) FatalError("ERROR: Missing data file(s). Please reinstall.");
}

}  // namespace

void TGfx::LoadAll() {
  platform::SetAutoMidHandle(false);
  bgOverlay = Image::Load("gfx\\bg_overlay.png");
  bgOverlaySolitaire = Image::Load("gfx\\bg_overlay_solitaire.png");
  bgMenu = Image::Load("gfx\\bg_menu.jpg");
  bgCircle = Image::Load("gfx\\bg_circle.jpg");
  gameButtons = Image::LoadStrip("gfx\\game_buttons.png", 30, 30, 0, 16);
  scoreSymbols = Image::Load("gfx\\score_symbols.png");
  dialogue = Image::Load("gfx\\dialogue.jpg");

  // Loads up to the switch back get their centre as handle; moving one across either switch shifts
  // where it is drawn.
  platform::SetAutoMidHandle(true);
  makerLogo = Image::Load("gfx\\logo_orvel.png");
  tiles = Image::LoadStrip("gfx\\tiles.png", 102, 118, 0, 30);
  menuOptions = Image::Load("gfx\\menu_options.png");
  spark = Image::Load("gfx\\spark.png", platform::kImageFiltered | platform::kImageMipmapped);
  arrow = Image::Load("gfx\\arrow.png");
  platform::SetAutoMidHandle(false);

  platform::SetMaskColor(255, 0, 255);
  if (KELVARA_PUBLISHER_EDITION) partnerLogo = Image::Load("gfx\\logo_zarvik.jpg");

  // partnerLogo is not in this list: it stays null in other editions or when its file fails to
  // load, so test it before use.
  for (const auto* image : {&bgOverlay, &bgOverlaySolitaire, &bgMenu, &bgCircle, &gameButtons, &scoreSymbols,
                            &dialogue, &makerLogo, &tiles, &menuOptions, &spark, &arrow}) {
    Require(*image);
  }
}
