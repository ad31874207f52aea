// The program's global service objects, created by ProgramMain in this order and
// kept until the program ends; gGame is the current game, or none.
#pragma once
#include <memory>
#include <vector>

#include "platform/Strings.h"

class TTimer;
class TMouse;
class TGfx;
class TSfx;
class TGameText;
class TMultiplayer;
class TSystem;
class TToolTip;
class TGame;

extern std::unique_ptr<TTimer> gTimer;
extern std::unique_ptr<TMouse> gMouse;
extern std::unique_ptr<TGfx> gGfx;
extern std::unique_ptr<TSfx> gSfx;
extern std::unique_ptr<TGameText> gGameText;
extern std::unique_ptr<TMultiplayer> gMultiplayer;
extern std::unique_ptr<TSystem> gSystem;
extern std::unique_ptr<TToolTip> gToolTip;
extern std::unique_ptr<TGame> gGame;

// Tips read from "tips.dat": element 0 empty, then the tips in file order.
extern std::vector<String> gTips;
