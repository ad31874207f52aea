// Seams: the game screen, the players' moves, the computer opponent, the
// tutorial, the quick save, the result screen and network play build on the
// core here; each later piece replaces its lines in a file of its own.
#include "game/Game.h"

void TGame::Draw() { PulseArrow(); }
void TGame::TutorialUpdate() {}
void TGame::ShowTutorialStep(int advance) {}
void TGame::HumanInput() {}
void TGame::RemoteTurn() {}
// Until the human moves and the flight land, the computer's trials place
// nothing and its chosen move does not fly.
int TGame::PlaceTile(int x, int y, int slot) { return 0; }
int TGame::ApplyYinYang(int x, int y, int withEffects) { return 0; }
int TGame::PickUpForMove(int x, int y, int slot, int withEffects) { return 0; }
int TGame::CancelMove(int slot) { return 0; }
void TGame::StartMove(int toX, int toY, int fromX, int fromY, int kind, int points) {}
void TGame::AnimateMove() {}
void TGame::SaveQuick() {}
void TGame::LoadQuick() {}
void TGame::DrawGameOver() {}
bool TGame::ConfirmLeave(int target) { return true; }
void TGame::RunNetworkPanels() {}
