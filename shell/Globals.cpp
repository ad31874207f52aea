/*
 * Defines the shell's service pointers and tip list; all start empty, and a normal exit destroys
 * them in reverse order of definition.
 */
#include "shell/Globals.h"

#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Mouse.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "shell/ToolTip.h"

std::unique_ptr<TTimer> gTimer;
std::unique_ptr<TMouse> gMouse;
std::unique_ptr<TGfx> gGfx;
std::unique_ptr<TSfx> gSfx;
std::unique_ptr<TGameText> gGameText;
std::unique_ptr<TSystem> gSystem;
std::unique_ptr<TToolTip> gToolTip;

std::vector<String> gTips;
