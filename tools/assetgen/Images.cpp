/*
 * Appends one entry per picture to the caller's list, pairing a path under gfx/ with a function
 * that makes its bytes, so that listing the images draws none of them.
 */
#include "assetgen/Images.h"

namespace assetgen {

void AddImages(std::vector<Asset>& out, const Edition& edition) {
  // The path is joined into a new string before this returns, so a pointer into a temporary is
  // enough.
  auto add = [&](const char* path, std::function<Bytes()> make) {
    out.push_back({Folder::Installation, std::string("gfx/") + path, std::move(make)});
  };
  add("tiles.png", TileStrip);
  add("game_buttons.png", GameButtons);
  add("mouse_pointers.png", MousePointers);
  add("arrow.png", PointerArrow);
  add("spark.png", Spark);
  add("score_symbols.png", ScoreSymbols);
  add("dialogue.jpg", DialoguePanel);
  add("menu_options.png", MenuOptionsPanel);
  add("bg_overlay.png", [] { return BoardOverlay(true); });
  add("bg_overlay_solitaire.png", [] { return BoardOverlay(false); });
  add("score_overlay.png", ScoreOverlay);
  add("score_overlay_solitaire.png", SolitaireScoreOverlay);
  add("bg_dragon.jpg", [] { return StyleBackground(1); });
  add("bg_snake.jpg", [] { return StyleBackground(2); });
  add("bg_tiger.jpg", [] { return StyleBackground(3); });
  add("bg_solitaire.jpg", [] { return StyleBackground(4); });
  add("bg_menu.jpg", MenuBackground);
  add("bg_circle.jpg", CircleBackground);
  for (int page = 1; page <= 4; ++page) {
    // Captured by value, since the maker can outlive the loop variable. HelpPage draws its fourth
    // page for any number past 3, so a higher bound alone would only repeat that page.
    add(("help_" + std::to_string(page) + ".png").c_str(), [page] { return HelpPage(page); });
  }
  add("logo_orvel.png", MakerLogo);
  add("logo_kelvara.jpg", GameLogo);
  // Decided while listing: without a publisher the list has no entry for this picture.
  if (edition.publisher) add("logo_zarvik.jpg", PartnerLogo);
}

}  // namespace assetgen
