// Seams: the game screen, the players' moves, the computer opponent, the
// tutorial, the quick save, the result screen and network play build on the
// core here; each later piece replaces its lines in a file of its own.
#include "game/Game.h"

bool TGame::ConfirmLeave(int target) { return true; }
void TGame::RunNetworkPanels() {}
