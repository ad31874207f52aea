// The image store: the images the whole program shares, loaded once at start-up.
#pragma once
#include "platform/Image.h"

class TGfx {
 public:
  void LoadAll();

  platform::ImagePtr bgMenu;
  platform::ImagePtr menuOptions;
  platform::ImagePtr bgCircle;
  platform::ImagePtr makerLogo;
  platform::ImagePtr bgOverlay;
  // Solitaire draws no score area, so its console has no frame for one.
  platform::ImagePtr bgOverlaySolitaire;
  platform::ImagePtr tiles;
  platform::ImagePtr spark;
  platform::ImagePtr partnerLogo;
  platform::ImagePtr gameButtons;
  platform::ImagePtr scoreSymbols;
  platform::ImagePtr dialogue;
  platform::ImagePtr arrow;
};
