/*
 * Appends twelve entries to the caller's list, each joining a folder and file name to the function
 * that makes its bytes. Nothing is synthesised during this call, since the entries hold callables.
 */
#include "assetgen/Sounds.h"

namespace assetgen {

void AddSounds(std::vector<Asset>& out) {
  // Longest first: these run in parallel and finish together.
  out.push_back({Folder::Installation, "sfx/game2.ogg", [] { return GameTrack(2); }});
  // GameTrack needs a track number, so a lambda supplies it and leaves a callable without
  // arguments, like the other generators.
  out.push_back({Folder::Installation, "sfx/game1.ogg", [] { return GameTrack(1); }});
  out.push_back({Folder::Installation, "sfx/theme_loop.ogg", ThemeLoop});
  out.push_back({Folder::Installation, "sfx/end.ogg", EndJingle});
  out.push_back({Folder::Installation, "sfx/fx_seng.ogg", SengEffect});
  out.push_back({Folder::Installation, "sfx/fx_ko.ogg", KoEffect});
  out.push_back({Folder::Installation, "sfx/fx_transform.ogg", TransformEffect});
  out.push_back({Folder::Embedded, "click_menu.wav", MenuClick});
  out.push_back({Folder::Embedded, "click_button.wav", ButtonClick});
  out.push_back({Folder::Embedded, "click_tile_pick.wav", TilePickClick});
  out.push_back({Folder::Embedded, "click_tile_swap.wav", TileSwapClick});
  out.push_back({Folder::Embedded, "click_tile_place.wav", TilePlaceClick});
}

}  // namespace assetgen
