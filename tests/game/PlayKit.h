// Games on the real program, headless: start one from the main menu, wait
// until the board takes clicks, and click hand slots and cells where a player
// would.
#pragma once
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/Game.h"
#include "platform/Headless.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/Harness.h"

namespace playkit {

using frontkit::Script;
namespace script = platform::script;

struct GameChoice {
  int style = StyleDragon;
  int deck = DeckSmall;
  int yang = PlayerHuman;
  int yin = PlayerNovice;
};

// Played before, in a window, and without the hot-seat prompt unless asked.
inline void WriteOptions(const harness::GameFolder& folder, bool prompt = false) {
  folder.Write("options.dat", std::string("gfxDepth:\t0\r\nplayed:\t1\r\nplayerPrompt:\t") +
                                  (prompt ? "1" : "0") + "\r\n");
}

// The intro is over, the board has faded in and input is open.
inline bool BoardReady() {
  return frontkit::Settled(ScreenGame) && gGame && gGame->introDelay == 0 &&
         gSystem->inputBlocked == 0;
}

// From the splash to the main menu, then the game as the set-up screen makes it.
inline Script& StartGame(Script& steps, const GameChoice& c) {
  return steps
      .When("splash", [] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeSpeed == 0; },
            [] { gSystem->ChangeScreen(ScreenMainMenu); })
      .OnScreen("main menu", ScreenMainMenu,
                [c] { gGame = TGame::Create(c.style, c.deck, c.yang, c.yin, 0); });
}

inline int CellX(int x, int y) { return CellPixelX(x, y); }
inline int CellY(int y) { return CellPixelY(y); }
inline void ClickCell(int x, int y) { script::Click(1, CellPixelX(x, y), CellPixelY(y)); }
inline void ClickHandSlot(int slot) { script::Click(1, HandSlotPixelX(slot), kHandY); }
// Inside the hand band, clear of the hand tiles and the buttons.
inline void ClickHandBand() { script::Click(1, 600, 120); }

// Replaces the held hand of the side to move and refreshes the slots.
inline void SetHand(TGame& g, TTile a, TTile b, TTile c) {
  const TTile tiles[] = {a, b, c};
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    const TTile& t = tiles[slot - 1];
    g.SetHandSlot(slot, g.current, t.owner, t.kind, t.points);
  }
  g.UpdatePlacementSlots();
}

// Once the board takes clicks: the board picture and the mover's hand in
// place, then hand slot `pick` clicked.
inline Script& StartOnBoard(Script& steps, const GameChoice& c, std::string picture,
                            std::array<TTile, 3> hand, int pick) {
  return StartGame(steps, c).When("board ready", BoardReady, [picture, hand, pick] {
    boardpicture::Apply(*gGame, picture);
    SetHand(*gGame, hand[0], hand[1], hand[2]);
    ClickHandSlot(pick);
  });
}

// A scenario's own installation folder and its steps.
class PlayScenario : public ::testing::Test {
 protected:
  PlayScenario() { WriteOptions(folder); }
  harness::GameFolder folder;
  Script steps;
};

}  // namespace playkit
