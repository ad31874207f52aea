// The music, the effects and the clicks.
#pragma once
#include "assetgen/Asset.h"
#include "assetgen/Synth.h"

namespace assetgen {

Bytes ThemeLoop();
Bytes GameTrack(int number);  // 1 or 2
Bytes EndJingle();
Bytes SengEffect();
Bytes KoEffect();
Bytes TransformEffect();

Bytes MenuClick();
Bytes ButtonClick();
Bytes TilePickClick();
Bytes TileSwapClick();
Bytes TilePlaceClick();

}  // namespace assetgen
