/*
 * Ties screen changes to the game in progress and the network link. A game can refuse to be left,
 * has its clock held on the way out and is resumed or dropped on the way in. Leaving must run
 * before Entering, which may reset the game that Leaving saves.
 */
#include "app/ScreenSteps.h"

#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "network/Multiplayer.h"
#include "network/SlotProtocol.h"
#include "shell/Constants.h"
#include "shell/ScreenSteps.h"
#include "shell/System.h"

namespace {

bool IsGameScreen(int screen) { return screen == ScreenGame || screen == ScreenGameOver; }

class TProgramScreenSteps final : public TScreenSteps {
 public:
  bool MayLeave(TSystem& sys, int target) override {
    return sys.screen != ScreenGame || !gGame || gGame->ConfirmLeave(target);
  }

  void Leaving(TSystem& sys, int target) override {
    if (sys.screen == ScreenGame && gGame && !IsGameScreen(target)) gGame->HoldClock();
    // Saves from any screen while a game is held, not just the board.
    if (gGame && !IsGameScreen(target) && sys.quickSaveEnabled) gGame->SaveQuick();
  }

  // Needs sys.screen to still name the screen being left.
  void Entering(TSystem& sys, int target) override {
    switch (target) {
      case ScreenMainMenu:
        // A game that has ended is over wherever the player went after its
        // result screen: CONTINUE GAME must not lead back onto its board.
        if (sys.screen == ScreenGameOver || (gGame && gGame->gameOver != 0)) gGame.reset();
        TSpark::ClearAll();
        TYinYang::ClearAll();
        break;
      case ScreenHelp:
        sys.ShowHelpPage(1);
        break;
      case ScreenNetworkLobby:
        gGame.reset();
        gMultiplayer->Disconnect();
        break;
      case ScreenGame:
        if (gGame) gGame->ResumeClock();
        break;
      case ScreenGameOver:
        if (gGame && gGame->network) gGame->network->SetChatFocus(1);
        gMultiplayer->SetSlotInt(NetSlotSetupReady, 0);
        break;
      default:
        break;
    }
    // Moving between board and result keeps the connection; other targets drop it.
    if (!IsGameScreen(target)) gMultiplayer->Disconnect();
  }
};

}  // namespace

TScreenSteps& ProgramScreenSteps() {
  static TProgramScreenSteps steps;
  return steps;
}
