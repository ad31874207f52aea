// The game screen, back to front: background and overlay, status line, score
// area, the four game buttons, the board with its markers, tints and fading
// tiles, and the hand or the player prompt. A local human's clicks on it
// become moves in the same pass.
#include "game/Game.h"
#include "game/ShellLinks.h"
#include "game/TileFade.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "shell/ToolTip.h"
#include "shell/Utils.h"

namespace {

constexpr int kStatusX = 180, kStatusY = 14;
constexpr int kDeckCountX = 330, kDeckCountY = 16;
constexpr int kPlayerTypeY = 44;
constexpr int kPromptY = 54;
constexpr int kScoreSymbolsX = 625, kScoreSymbolsY = 30;
constexpr int kScoreNameX = 560;
// Indexed by side; the score loop runs from SideYang to SideYin, so entry 0 only fills the gap.
constexpr int kScoreRowY[3] = {0, 83, 117};
constexpr int kButtonX = 978, kButtonY = 15, kButtonStep = 34, kButtonSize = 30;
// Distance in the button strip from a button's normal frame to its pressed one: button 1 goes from
// frame 1 to 9, the chat toggle from 4 to 12.
constexpr int kPressedLook = 8;
constexpr int kChatToggleFrame = 4;
// The cell shape frame is never drawn here; it serves the hit tests of board cells and hand tiles.
constexpr int kSlotMarkerFrame = 1, kCellShapeFrame = 2;
constexpr float kLessonMarkerAlpha = 0.5f, kMarkerAlpha = 0.25f;
// An arrow sits just above the upper right corner of what it points at.
constexpr int kArrowDx = 54, kArrowDy = -64;

struct Tint {
  int r, g, b;
};
constexpr Tint kCanActTint{128, 255, 128}, kTargetTint{0, 255, 0}, kLastMoveTint{255, 255, 0};

float Fade() { return gSystem->fadeLevel; }
// Back to the screen's own opacity, not to a flat 1, so that whatever is drawn next still takes
// part in a running fade. Needed after each draw that sets an alpha of its own.
void RestoreOpacity() { platform::SetAlpha(1.0f - Fade()); }
bool LeftPressed() { return gMouse && gMouse->pressed[1] != 0; }
void Label(const String& text, int x, int y, int style) {
  gGameText->DrawLabel(text, x, y, style, 0, 1.0f, 0);
}

void SetTint(const Tint& tint) { platform::SetColor(tint.r, tint.g, tint.b); }

// Sets the position only. PulseArrow hides the arrow at the start of each pass, so this has to be
// called again in every frame that wants it. The bob moves it along a diagonal: for a tile at
// (100, 200) and a bob of 3 it lands on (157, 133).
void PlaceArrow(TGame& g, int x, int y) {
  g.arrowX = x + kArrowDx + g.arrowBob;
  g.arrowY = y + kArrowDy - g.arrowBob;
}

void DrawBackground(const TGame& g) {
  // During the game's own fade-in the background stays whole while the rest
  // fades in over it.
  if (gSystem->fadeSpeed == 0.0f) platform::SetAlpha(1.0f);
  if (g.background) platform::DrawImage(*g.background, 0, 0);
  RestoreOpacity();
  const platform::ImagePtr& overlay = g.style == StyleSolitaire ? gGfx->bgOverlaySolitaire : gGfx->bgOverlay;
  if (overlay) platform::DrawImage(*overlay, 0, 0);
}

void DrawScoreArea(const TGame& g) {
  const int dx = g.scoreAreaDx;
  if (gGfx->scoreSymbols) platform::DrawImage(*gGfx->scoreSymbols, kScoreSymbolsX + dx, kScoreSymbolsY);
  for (int side = SideYang; side <= SideYin; ++side) {
    const int y = kScoreRowY[side];
    Label(gSideNames[side], kScoreNameX + dx, y, side);
    for (int kind = TileWood; kind <= TileWater; ++kind) {
      // Each element has a fixed column start, and its two counts run on from there by measured
      // text width. Counts of 10 or more are nudged 2 pixels: with 12 at column 629 the text
      // starts at 631.
      int px = g.scoreColumnX[kind - TileWood];
      for (int action = kSeng; action <= kKo; ++action) {
        const int count = g.scores[kind][action][side];
        if (count >= 10) px += 2;
        const String text = platform::IntToString(count) + (action == kSeng ? u"/" : u"");
        // Yang's Seng in white and Ko in black; yin the other way round.
        Label(text, px + dx, y, action == kSeng ? side : side + 1);
        px += TextWidthPx(text) + 2;
      }
    }
  }
}

void DrawStatus(const TGame& g) {
  const int mover = g.current;
  // Solitaire leaves before the font is switched, so it has nothing to restore. Its clock stays
  // blank until the intro delay has run out.
  if (g.style == StyleSolitaire) {
    const String clock = g.introDelay != 0 ? String() : gTimer->FormatDuration(-1, 0);
    Label(platform::IntToString(g.yinTilesLeft) + u" tiles left. " + clock, kStatusX, kStatusY, mover);
    return;
  }
  const int type = g.playerTypes[mover];
  gGameText->UseFont(1);
  if (type != PlayerRemote) {
    Label(u"Tiles in deck: " + platform::IntToString(g.deckCounts[mover]), kDeckCountX, kDeckCountY,
          mover);
  }
  if (IsComputer(type)) Label(u"(" + gPlayerTypeNames[type] + u")", kStatusX, kPlayerTypeY, mover);
  // Chat and score area share the same place, so only one of them is drawn.
  if (!g.showChat) {
    DrawScoreArea(g);
  } else if (g.network) {
    g.network->DrawChat();
  }
  gGameText->UseFont(0);
  Label(type == PlayerRemote ? String(u"Opponent turn, please wait...") : gSideNames[mover] + u" Turn",
        kStatusX, kStatusY, mover);
}

void PressGameButton(TGame& g, int i) {
  gamelink::PlayClick(SoundClickButton);
  switch (i) {
    case 0: gSystem->ChangeScreen(ScreenMainMenu); break;
    case 1: g.showSlots = !g.showSlots; break;
    case 2: g.showLastMove = !g.showLastMove; break;
    default:
      if (g.multiplayer == 1) {
        g.showChat = !g.showChat;
        if (g.network) g.network->SetChatFocus(g.showChat);
      } else {
        gSystem->ChangeScreen(ScreenHelp);
      }
      break;
  }
}

// The buttons answer even while input is blocked, and leave the click for the
// held tile's drop: they lie inside the hand band.
void DrawGameButtons(TGame& g) {
  const platform::Image* strip = gGfx->gameButtons.get();
  if (!strip) return;
  for (int i = 0; i < 4; ++i) {
    const int y = kButtonY + kButtonStep * i;
    const bool hover = gMouse && gMouse->IsOverImage(*strip, kButtonX, y, i);
    const bool network = i == 3 && g.multiplayer == 1;
    // The frame is chosen before the press is handled, so a toggle switched by this click shows
    // its new look from the next frame.
    int frame = i;
    if (network) {
      frame = kChatToggleFrame + (g.showChat ? kPressedLook : 0);
    } else if ((gMouse && gMouse->held[1] && hover) || (i == 1 && g.showSlots) ||
               (i == 2 && g.showLastMove)) {
      frame = i + kPressedLook;
    }
    if (hover && LeftPressed()) PressGameButton(g, i);
    platform::DrawImage(*strip, static_cast<float>(kButtonX), static_cast<float>(y), frame);
    const int pass = i == 0 ? 1 : (i == 3 ? 2 : 0);
    if (gToolTip) gToolTip->Offer(gGameButtonTips[network ? 4 : i], kButtonX, y, kButtonSize, kButtonSize, pass);
  }
}

// Finishes a move the board has already accepted. The played tile is copied and published while
// the slot still holds it; only then is the slot emptied, and the rules run last, with effects.
void CompleteMove(TGame& g, int x, int y) {
  const TTile played = g.hand[g.selectedSlot][g.current];
  if (g.network) g.network->PublishMove(x, y, played);
  gamelink::PlayClick(SoundClickTilePlace);
  g.SetHandSlot(g.selectedSlot, g.current, 0, 0, 0);
  g.lastMoveX = x;
  g.lastMoveY = y;
  g.ResolvePlacement(x, y, 1);
}

void ClickCell(TGame& g, int x, int y) {
  const TTile& cell = g.board[x][y];
  // LeftPressed comes first because it also rules out a missing mouse, which the hit test below
  // relies on. The press stays set after a move is made, so turnDone is what stops the remaining
  // cells of this pass from using it again.
  if (!LeftPressed() || g.selectedSlot == 0 || gSystem->inputBlocked || g.turnDone) return;
  if (!gMouse->IsOverImage(*gGfx->tiles, cell.x, cell.y, kCellShapeFrame)) return;
  g.PlayHeldTile(x, y);
}

// What stays the same for all cells of one pass. Outside a lesson the target is (0, 0), which
// matches no cell since columns and rows count from 1.
struct BoardView {
  bool humanToMove;
  bool lesson;
  int targetX, targetY;
};

void DrawCell(TGame& g, const BoardView& view, int x, int y) {
  TTile& cell = g.board[x][y];
  const int held = g.hand[g.selectedSlot][g.current].kind;
  const bool special = held == TileYinyang || held == TileMove;
  // Yin Yang and Move act on tiles, not on free slots, so they get no markers. A lifted tile
  // (moveFromX set) shows the slots even when the player has the marker button off.
  if (!special && view.humanToMove && gSystem->effectsAnimating == 0 &&
      (g.showSlots || g.moveFromX != 0) && cell.isSlot) {
    platform::SetAlpha((view.lesson ? kLessonMarkerAlpha : kMarkerAlpha) - Fade());
    platform::DrawImage(*gGfx->tiles, static_cast<float>(cell.x), static_cast<float>(cell.y), kSlotMarkerFrame);
    RestoreOpacity();
    if (view.lesson && g.selectedSlot != 0) PlaceArrow(g, cell.x, cell.y);
  }
  if (cell.owner != 0) {
    AdvanceFade(cell, gTimer->frameFactor);
    // The first match wins: while a Yin Yang is held, the last-move tile gets the can-act tint
    // like every other owned tile.
    const Tint* tint = nullptr;
    if (view.humanToMove && (held == TileYinyang || (held == TileMove && cell.owner == g.current))) {
      tint = &kCanActTint;
    } else if (x == view.targetX && y == view.targetY) {
      tint = &kTargetTint;
    } else if (x == g.lastMoveX && y == g.lastMoveY && g.showLastMove) {
      tint = &kLastMoveTint;
    }
    if (tint) SetTint(*tint);
    cell.Draw(-1, -1);
    if (tint) platform::SetColor(255, 255, 255);
    RestoreOpacity();
  }
  // Handled after drawing, so a tile placed on this cell appears from the next frame.
  ClickCell(g, x, y);
}

void DrawHumanHand(TGame& g, int lessonSlot) {
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    const TTile& tile = g.hand[slot][g.current];
    if (slot == g.selectedSlot || tile.kind == 0) continue;
    // In a lesson only the step's own slot may be taken; a step with slot 0 lets none be taken.
    const bool mayTake = g.style != StyleTutorial || (lessonSlot != 0 && lessonSlot == slot);
    // No other tile may be taken while one is lifted from the board, or the selection would leave
    // the lifted tile behind in its slot.
    if (mayTake && LeftPressed() && g.moveFromX == 0 && gSystem->effectsAnimating == 0 &&
        !gSystem->inputBlocked &&
        ImageTouchesRect(*gGfx->tiles, tile.x, tile.y, kCellShapeFrame, gMouse->x, gMouse->y, 1, 1)) {
      gamelink::PlayClick(SoundClickTilePick);
      g.selectedSlot = slot;
      // Taken, not dropped: the human's step later in this frame must not see it.
      gMouse->pressed[1] = 0;
    }
    const bool lessonTile = g.style == StyleTutorial && slot == lessonSlot;
    if (lessonTile) {
      SetTint(kCanActTint);
      PlaceArrow(g, tile.x, tile.y);
    }
    tile.Draw(-1, -1);
    if (lessonTile) platform::SetColor(255, 255, 255);
    RestoreOpacity();
  }
}

void DrawHandOrPrompt(TGame& g, int lessonSlot) {
  RestoreOpacity();
  const int type = g.playerTypes[g.current];
  if (type == PlayerRemote) {
    // During the remote side's turn the local player's hand is shown, for viewing only: clicks are
    // not tested here.
    for (int slot = 1; slot <= kHandSlots; ++slot) g.hand[slot][g.localSide].Draw(-1, -1);
    RestoreOpacity();
  } else if (g.promptPending && g.style != StyleSolitaire) {
    Label(u"Click to make your move", kStatusX, kPromptY, g.current);
    if (LeftPressed() && !gSystem->inputBlocked) {
      gamelink::PlayClick(SoundClickMenu);
      g.promptPending = 0;
      // The wait for the click must not count as one long frame.
      gTimer->ResetFrameClock();
    }
  } else if (type == PlayerHuman) {
    DrawHumanHand(g, lessonSlot);
  }
}

}  // namespace

// Expects turnDone to be 0, as ClickCell ensures: the Move branch leaves it untouched, so a lift
// does not count as a finished move. The slot then holds the lifted tile, and the next click takes
// the last branch to place it. A refused action returns 0 and the turn goes on.
void TGame::PlayHeldTile(int x, int y) {
  const int kind = hand[selectedSlot][current].kind;
  if (kind == TileYinyang) {
    turnDone = ApplyYinYang(x, y, 1);
  } else if (kind == TileMove) {
    // The lifted tile is held now; the move is made where it is placed.
    PickUpForMove(x, y, selectedSlot, 1);
  } else {
    turnDone = PlaceTile(x, y, selectedSlot);
  }
  if (turnDone == 1) CompleteMove(*this, x, y);
}

void TGame::Draw() {
  // Ahead of the display check, so the pulse also advances when nothing can be drawn.
  PulseArrow();
  // Rules and turn flow also run without a display, in tests and benchmarks.
  if (!gGfx || !gGameText || !gMouse) return;
  DrawBackground(*this);
  DrawStatus(*this);
  DrawGameButtons(*this);
  const TTutorial& step = CurrentStep();
  const bool lesson = style == StyleTutorial;
  const BoardView view{playerTypes[current] == PlayerHuman, lesson, lesson ? step.targetX : 0,
                       lesson ? step.targetY : 0};
  if (gGfx->tiles) {
    for (int y = 1; y <= kBoardRows; ++y) {
      for (int x = 1; x <= kBoardColumns; ++x) {
        // Entries with a pixel x of 0 are neither drawn nor open to clicks.
        if (board[x][y].x != 0) DrawCell(*this, view, x, y);
      }
    }
  }
  // After the board on purpose: the click that picks up a tile has already passed the cells, so it
  // cannot also place that tile in the same pass.
  DrawHandOrPrompt(*this, lesson ? step.handSlot : 0);
}
