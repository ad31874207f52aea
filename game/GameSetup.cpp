// Making a game: the board, the decks and hands of both sides, the opening of
// each style, and dealing tiles into the hand of the side to move.
#include <algorithm>

#include "game/Game.h"
#include "game/ShellLinks.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

constexpr int kSpecialsPerDeck[] = {TileKelvara, TileYinyang, TileYinyang, TileMove, TileMove};
// The info box and its arrow sit just above the upper right corner of the tile.
constexpr int kArrowDx = 54, kArrowDy = -64;
constexpr int kInfoBoxX = 10, kInfoBoxY = 175, kInfoBoxMargin = 10;
constexpr float kInfoBoxFade = 0.2f;

// The seats were chosen on the hosting machine from its own point of view.
int SwapSeat(int playerType) {
  if (playerType == PlayerHuman) return PlayerRemote;
  if (playerType == PlayerRemote) return PlayerHuman;
  return playerType;
}

String BackgroundFile(int style) {
  const int named = (style >= StyleDragon && style <= StyleSolitaire) ? style : StyleDragon;
  return u"gfx\\bg_" + gGameStyleNames[named] + u".jpg";
}

}  // namespace

std::unique_ptr<TGame> gGame;

TGame::TGame() {
  if (gGfx && gGfx->dialogue) {
    dialogX = 512 - gGfx->dialogue->Width() / 2;
    dialogY = 384 - gGfx->dialogue->Height() / 2;
  }
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      if (!IsCell(x, y)) continue;
      board[x][y].x = boardX + kCellStepX * (x - 1) + (y % 2 == 0 ? kEvenRowShift : 0);
      board[x][y].y = boardY + kCellStepY * (y - 1);
    }
  }
}

std::unique_ptr<TGame> TGame::Create(int style, int deckSize, int yangType, int yinType,
                                     int multiplayer, const NetworkPlayMaker& makeNetwork) {
  gTimer->seconds = 0;
  gSystem->inputBlocked = 1;
  auto game = std::make_unique<TGame>();
  if (gGfx) gGfx->makerLogo.reset();
  gSystem->ChangeScreen(ScreenGame);
  game->style = style;
  game->deckSize = deckSize;
  game->multiplayer = multiplayer;
  game->playerTypes[SideYang] = yangType;
  game->playerTypes[SideYin] = yinType;
  if (multiplayer == 1 && makeNetwork) game->network = makeNetwork(*game);
  game->Setup();
  // A quick save that cannot be read leaves nothing to continue.
  if (game->style == StyleContinue) {
    gSystem->ChangeScreen(ScreenMainMenu);
    return nullptr;
  }
  return game;
}

void TGame::Setup() {
  SetUpNetworkSeats();
  BuildDeck(SideYang);
  BuildDeck(SideYin);
  if (style == StyleSolitaire) {
    playerTypes[SideYang] = PlayerHuman;
    LayOutSolitaire();
  } else if (style == StyleTutorial) {
    playerTypes[SideYang] = PlayerHuman;
    // The lesson's answers are the computer's: a human yin would get no
    // scripted replies and see the lesson's steps on its own turns.
    if (!IsComputer(playerTypes[SideYin])) playerTypes[SideYin] = PlayerNovice;
    gSystem->newTileHelpShown.fill(0);
  }
  tutorialDeck = TutorialDeckScript();
  tutorialSteps = TutorialStepsScript();
  if (style == StyleContinue) {
    LoadQuick();  // and deals the hand of the side to move
  } else {
    NextTurn();
  }
  showSlots = (style == StyleTiger || style == StyleSolitaire) ? 0 : 1;
  background = platform::Image::Load(platform::ToLatin1(BackgroundFile(style)),
                                     platform::kImageMasked | platform::kImageDynamic);
  // Solitaire's tally stands on a plate of its own; a continued game knows
  // its style only from here on.
  scoreOverlay = platform::Image::Load(style == StyleSolitaire ? "gfx\\score_overlay_solitaire.png"
                                                               : "gfx\\score_overlay.png");
}

void TGame::SetUpNetworkSeats() {
  if (multiplayer != 1) {
    gSystem->networkGame = 0;
    return;
  }
  scoreAreaDx = -25;
  gSystem->networkGame = 1;
  if (network && network->IsJoining()) {
    playerTypes[SideYang] = SwapSeat(playerTypes[SideYang]);
    playerTypes[SideYin] = SwapSeat(playerTypes[SideYin]);
  }
  localSide = playerTypes[SideYang] == PlayerHuman ? SideYang : SideYin;
}

// List order: each element's one-point tiles, then its two-point tile; then the
// specials, which Solitaire leaves out.
void TGame::BuildDeck(int side) {
  std::vector<TTile>& deck = decks[side];
  deck.clear();
  for (int kind = TileWood; kind <= TileWater; ++kind) {
    for (int i = 0; i < deckSize + 2; ++i) deck.push_back(TTile::Make(kind, 1, side));
    deck.push_back(TTile::Make(kind, 2, side));
  }
  if (style < StyleSolitaire) {
    for (int kind : kSpecialsPerDeck) deck.push_back(TTile::Make(kind, 0, side));
  }
  for (int slot = 0; slot <= kHandSlots; ++slot) hand[slot][side] = TTile{};
  deckCounts[side] = static_cast<int>(deck.size());
}

// Twelve yin tiles on columns 1, 3, 5, 7 of the even rows.
void TGame::LayOutSolitaire() {
  for (int y = 2; y <= kBoardRows; y += 2) {
    for (int x = 1; x <= 7; x += 2) {
      const TTile tile = DrawFromDeck(SideYin, 1);
      SetBoardCell(x, y, SideYin, tile.kind, tile.points, 1);
      board[x][y].alpha = 1.0f;
    }
  }
}

TTile TGame::DrawFromDeck(int side, int allowSpecial) {
  TTile result;
  std::vector<TTile>& deck = decks[side];
  deckCounts[side] = static_cast<int>(deck.size());
  if (deckCounts[side] <= 0) return result;
  if (style == StyleTutorial) {
    if (tutorialDeckIndex >= 1 && tutorialDeckIndex < static_cast<int>(tutorialDeck.size())) {
      const TTile& scripted = tutorialDeck[tutorialDeckIndex];
      result = TTile::Make(scripted.kind, scripted.points, scripted.owner);
    }
    deck.erase(deck.begin());
    ++tutorialDeckIndex;
    --deckCounts[side];
    return result;
  }
  // A deck of specials only, when specials may not be dealt, gives nothing
  // rather than drawing for ever.
  if (!allowSpecial && std::none_of(deck.begin(), deck.end(), [](const TTile& t) { return t.IsElement(); })) {
    return result;
  }
  do {
    const int n = platform::RandomInt(1, deckCounts[side]);
    const TTile& picked = deck[n - 1];
    result = TTile::Make(picked.kind, picked.points, picked.owner);
    if (picked.IsElement() || allowSpecial) {
      deck.erase(deck.begin() + (n - 1));
      --deckCounts[side];
    }
  } while (!result.IsElement() && !allowSpecial);
  return result;
}

int TGame::FillHand() {
  if (current == SideYang) ++round;
  const int allowSpecial = round != 1 ? 1 : 0;
  int count = 0;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    TTile& held = hand[slot][current];
    if (!held.Empty()) {
      ++count;
      continue;
    }
    if (deckCounts[current] == 0) continue;
    held = DrawFromDeck(current, allowSpecial);
    held.x = HandSlotPixelX(slot);
    held.y = kHandY;
    if (held.Empty()) continue;
    ++count;
    if (playerTypes[current] == PlayerHuman && held.IsSpecial() &&
        gSystem->newTileHelpShown[held.kind] == 0) {
      gSystem->newTileHelpShown[held.kind] = 1;
      ShowNewTileInfo(slot, held.kind);
    }
  }
  return count;
}

void TGame::ShowNewTileInfo(int slot, int kind) {
  const TTile& tile = hand[slot][current];
  platform::ImageFont* font = gGameText ? gGameText->Font(1) : nullptr;
  infoBox = TDialogue::Create(kInfoBoxX, kInfoBoxY, kInfoBoxMargin, gGfx ? gGfx->dialogue : nullptr,
                              font, gNewTileTips[kind], kInfoBoxFade);
  infoBoxSlot = slot;
  arrowAnchorX = tile.x + kArrowDx;
  arrowAnchorY = tile.y + kArrowDy;
}

void TGame::PulseArrow() {
  arrowX = arrowY = -1.0f;
  arrowShade += arrowShadeDir * gamelink::FrameFactor();
  if (arrowShade > 255.0f) {
    arrowShadeDir = -1;
  } else if (arrowShade < 208.0f) {
    arrowShadeDir = 1;
  }
  arrowBob = -(arrowShade - 208.0f) / 2.0f;
}

void TGame::DrawArrow() {
  if (arrowX < 0.0f || arrowY < 0.0f) return;
  if (!gGfx || !gGfx->arrow) return;
  const int t = static_cast<int>(arrowShade);
  platform::SetColor(t, t, t);
  platform::DrawImage(*gGfx->arrow, arrowX, arrowY, 0);
  platform::SetColor(255, 255, 255);
}

void TGame::CloseTileInfo() {
  infoBox.reset();
  infoBoxSlot = 0;
  arrowAnchorX = 0;
  arrowAnchorY = 0;
}
