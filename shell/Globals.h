// The shell's service objects, made by the program's start-up in this order
// and kept until the program ends. The game in progress and the network
// controller are held beside them, in their own layers (gGame, gMultiplayer).
#pragma once
#include <memory>
#include <vector>

#include "platform/Strings.h"

class TTimer;
class TMouse;
class TGfx;
class TSfx;
class TGameText;
class TSystem;
class TToolTip;

extern std::unique_ptr<TTimer> gTimer;
extern std::unique_ptr<TMouse> gMouse;
extern std::unique_ptr<TGfx> gGfx;
extern std::unique_ptr<TSfx> gSfx;
extern std::unique_ptr<TGameText> gGameText;
extern std::unique_ptr<TSystem> gSystem;
extern std::unique_ptr<TToolTip> gToolTip;

// Tips read from "tips.dat": element 0 empty, then the tips in file order.
extern std::vector<String> gTips;
