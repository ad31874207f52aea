// How the game settings name a tool-tip delay: "Off", "1 second", "1.5 seconds".
#pragma once
#include "platform/Strings.h"

// A delay off the half-second grid keeps one decimal, cut rather than rounded
// (750 ms reads "0.7 seconds").
String ToolTipDelayLabel(int delayMs);
