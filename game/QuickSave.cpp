// The quick save: a game left for another screen is written to one file, and
// CONTINUE GAME rebuilds it, above all after the program has been restarted.
// The file comes from outside the program: it is read in full and checked
// before any of it reaches the game, and a damaged one continues nothing.
#include "game/QuickSave.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "platform/Files.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "shell/Utils.h"

namespace {

using platform::ByteReader;
using platform::ByteWriter;

// The three bytes of a tile: on the board and in the hands owner first, in
// the decks kind first.
using TileOrder = std::array<int TTile::*, 3>;
constexpr TileOrder kOwnerKindPoints = {&TTile::owner, &TTile::kind, &TTile::points};
constexpr TileOrder kKindPointsOwner = {&TTile::kind, &TTile::points, &TTile::owner};

struct SavedSide {
  std::array<TTile, kHandSlots + 1> hand{};  // slots 1..3
  std::array<std::array<int, 3>, TileWater + 1> scores{};  // [kind][action]
  std::vector<TTile> deck;
};

struct SavedGame {
  std::array<int, 3> playerTypes{};
  int style = 0;
  int deckSize = 0;
  int current = 0;
  int lastMoveX = 0, lastMoveY = 0;
  int round = 0;
  int tutorialDeckIndex = 0;
  int tutorialStep = 0;
  int yinTilesLeft = 0;
  int seconds = 0;
  std::array<std::array<TTile, kBoardRows + 1>, kBoardColumns + 1> board{};  // [column][row]
  std::array<SavedSide, 3> sides;
};

// A side's two score bytes of an element: yang keeps Seng first, yin Ko first.
constexpr std::array<int, 2> ScoreOrder(int side) {
  return side == SideYang ? std::array<int, 2>{kSeng, kKo} : std::array<int, 2>{kKo, kSeng};
}

constexpr char SideDigit(int side) { return static_cast<char>('0' + side); }

// ---- writing ----

void WriteValue(ByteWriter& out, int value) { out.WriteByte(static_cast<uint8_t>(value & 0xFF)); }

void WriteInt32(ByteWriter& out, int value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.WriteByte(static_cast<uint8_t>(bits >> (8 * i)));
}

void WriteTile(ByteWriter& out, const TTile& tile, const TileOrder& order) {
  for (int TTile::*field : order) WriteValue(out, tile.*field);
}

void WriteSide(ByteWriter& out, const TGame& game, const TGame::Hand& hand, int side) {
  out.WriteBytes("PLR");
  out.WriteByte(static_cast<uint8_t>(SideDigit(side)));
  for (int slot = 1; slot <= kHandSlots; ++slot) WriteTile(out, hand[slot][side], kOwnerKindPoints);
  out.WriteBytes("SCOR");
  for (int kind = TileWood; kind <= TileWater; ++kind) {
    for (int action : ScoreOrder(side)) WriteValue(out, game.scores[kind][action][side]);
  }
  out.WriteBytes("DECK");
  const std::vector<TTile>& deck = game.decks[side];
  WriteValue(out, static_cast<int>(deck.size()));
  for (const TTile& tile : deck) WriteTile(out, tile, kKindPointsOwner);
}

// ---- reading ----

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : in_(bytes), size_(bytes.size()) {}

  int Value() {
    ++used_;
    return in_.ReadByte();
  }
  int Int32() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(Value()) << (8 * i);
    return static_cast<int32_t>(bits);
  }
  bool Tag(std::string_view tag) {
    used_ += tag.size();
    return in_.ReadBytes(tag.size()) == tag;
  }
  TTile Tile(const TileOrder& order) {
    TTile t;
    for (int TTile::*field : order) t.*field = Value();
    return t;
  }
  // Past the end the reader gives zeros; a file that short was cut off.
  bool Complete() const { return used_ <= size_; }

 private:
  ByteReader in_;
  size_t size_;
  size_t used_ = 0;
};

bool IsTileKind(int kind) { return kind == TileEmpty || (kind >= TileKelvara && kind <= TileWater); }

// A Yin Yang acts on the tile it lands on and a Move lifts one; neither
// itself ever stays on a cell.
bool MayStayOnCell(const TTile& t) {
  return t.owner == SideNone || (t.kind != TileYinyang && t.kind != TileMove);
}

// A tile as the game can hold it: an empty place (owner 0) or a side's tile.
bool Plausible(const TTile& t) {
  if (t.owner < SideNone || t.owner > SideYin || !IsTileKind(t.kind) || t.points > 2) return false;
  return t.owner == SideNone || t.kind != TileEmpty;
}

bool PlausibleDeckTile(const TTile& t) { return t.owner != SideNone && Plausible(t); }

bool ReadSide(Reader& in, int side, SavedSide& out) {
  if (!in.Tag(std::string{"PLR"} + SideDigit(side))) return false;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    out.hand[slot] = in.Tile(kOwnerKindPoints);
    if (!Plausible(out.hand[slot])) return false;
  }
  if (!in.Tag("SCOR")) return false;
  for (int kind = TileWood; kind <= TileWater; ++kind) {
    for (int action : ScoreOrder(side)) out.scores[kind][action] = in.Value();
  }
  if (!in.Tag("DECK")) return false;
  const int count = in.Value();
  if (count > quicksave::kMaxDeckTiles) return false;
  for (int i = 0; i < count; ++i) {
    out.deck.push_back(in.Tile(kKindPointsOwner));
    if (!PlausibleDeckTile(out.deck.back())) return false;
  }
  return true;
}

bool ReadBoard(Reader& in, SavedGame& out) {
  if (!in.Tag("TILE")) return false;
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      const TTile t = in.Tile(kOwnerKindPoints);
      // The places beside the short rows are no cells and always hold nothing.
      if (!Plausible(t) || !MayStayOnCell(t) || (!IsCell(x, y) && (t.owner | t.kind | t.points) != 0)) {
        return false;
      }
      out.board[x][y] = t;
    }
  }
  return true;
}

bool ReadHeader(Reader& in, SavedGame& out) {
  if (!in.Tag("GAME")) return false;
  out.playerTypes[SideYang] = in.Value();
  out.playerTypes[SideYin] = in.Value();
  out.style = in.Value();
  out.deckSize = in.Value();
  out.current = in.Value();
  out.lastMoveX = in.Value();
  out.lastMoveY = in.Value();
  out.round = in.Value();
  out.tutorialDeckIndex = in.Value();
  out.tutorialStep = in.Value();
  out.yinTilesLeft = in.Value();
  out.seconds = in.Int32();
  // Outside Solitaire the count of yin start tiles is always 1.
  const int maxYinTiles = out.style == StyleSolitaire ? quicksave::kSolitaireStartTiles : 1;
  return IsInRange(out.playerTypes[SideYang], PlayerHuman, PlayerMaster) &&
         IsInRange(out.playerTypes[SideYin], PlayerHuman, PlayerMaster) &&
         IsInRange(out.style, StyleTutorial, StyleSolitaire) && IsInRange(out.deckSize, DeckSmall, DeckLarge) &&
         IsInRange(out.current, SideYang, SideYin) && IsInRange(out.lastMoveX, 0, kBoardColumns) &&
         IsInRange(out.lastMoveY, 0, kBoardRows) &&
         IsInRange(out.yinTilesLeft, out.style == StyleSolitaire ? 0 : 1, maxYinTiles) &&
         IsInRange(out.seconds, 0, quicksave::kMaxClockSeconds);
}

// A lesson goes on only as the game plays it: the learner as yang against the
// computer, at a step the board shows, and yin to move only right after one
// of the learner's placements, when it has its scripted answer to give.
bool LessonCanGoOn(const SavedGame& saved, const TGame& game) {
  if (saved.style != StyleTutorial) return true;
  if (saved.playerTypes[SideYang] != PlayerHuman || !IsComputer(saved.playerTypes[SideYin])) return false;
  if (!IsInRange(saved.tutorialStep, 1, kLastBoardStep)) return false;
  const TTutorial& step = game.tutorialSteps[saved.tutorialStep];
  return saved.current == SideYang || (step.handSlot > 0 && IsCell(step.replyX, step.replyY));
}

// The whole file checked, or nothing.
std::optional<SavedGame> ParseQuickSave(std::span<const uint8_t> bytes, const TGame& game) {
  Reader in(bytes);
  SavedGame saved;
  if (!ReadHeader(in, saved) || !ReadBoard(in, saved) || !ReadSide(in, SideYang, saved.sides[SideYang]) ||
      !ReadSide(in, SideYin, saved.sides[SideYin]) || !in.Complete()) {
    return std::nullopt;
  }
  // The lesson's script is the game's own; the file only says how far it got.
  const int scriptTiles = static_cast<int>(game.tutorialDeck.size());
  const int scriptSteps = static_cast<int>(game.tutorialSteps.size());
  if (!IsInRange(saved.tutorialDeckIndex, 1, scriptTiles) || !IsInRange(saved.tutorialStep, 0, scriptSteps - 1) ||
      !LessonCanGoOn(saved, game)) {
    return std::nullopt;
  }
  return saved;
}

// A tile on its way out of the game is gone from the file, which keeps only
// what its cell holds once the fade is over: no owner, and the tile's kind
// and points, which the computer reads when it rates open corners. The
// running game lets it go at once as well. The fade only shows the tile
// leaving, and a tile still fading when the game goes on would take part in
// the next move's triangles, which the file's game could never do.
void LetFadingTilesGo(TGame::Board& board) {
  for (auto& column : board) {
    for (TTile& cell : column) {
      if (!(cell.alpha < 1.0f)) continue;
      cell.owner = SideNone;
      cell.alpha = 1.0f;
      cell.fadeDelay = 0;
    }
  }
}

}  // namespace

// The file holds the start of the turn the game goes on with, and the game
// is left as it is, but for its fading tiles: a flight flies on and a lifted
// tile stays held. A Move under way, its tile flying or in the human's hand,
// is written as the turn began, the tile on its cell and the Move tile in hand.
void TGame::SaveQuick() {
  if (gameOver || multiplayer == 1) return;
  LetFadingTilesGo(board);
  const TTurnStart next = ComingTurn();
  Board cells = board;
  Hand hands = hand;
  PutBackLiftedTile(cells, hands, selectedSlot);

  ByteWriter out;
  out.WriteBytes("GAME");
  for (int value : {playerTypes[SideYang], playerTypes[SideYin], style, deckSize, next.side, lastMoveX,
                    lastMoveY, next.roundsBefore, tutorialDeckIndex, next.lessonStep, yinTilesLeft}) {
    WriteValue(out, value);
  }
  WriteInt32(out, next.clock);
  out.WriteBytes("TILE");
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      WriteTile(out, cells[x][y], kOwnerKindPoints);
    }
  }
  WriteSide(out, *this, hands, SideYang);
  WriteSide(out, *this, hands, SideYin);
  // Written beside the old save and renamed over it: a crash mid-write never
  // leaves half a game that would then not load.
  platform::WriteFileAtomic(kQuickSaveFile, out.Data());
}

void TGame::LoadQuick() {
  const auto bytes = platform::ReadFileBytes(kQuickSaveFile);
  if (!bytes) return;
  const std::optional<SavedGame> saved = ParseQuickSave(*bytes, *this);
  if (!saved) {
    // It can never be continued; without it the menu stops offering it.
    platform::DeleteFile(kQuickSaveFile);
    return;
  }
  playerTypes[SideYang] = saved->playerTypes[SideYang];
  playerTypes[SideYin] = saved->playerTypes[SideYin];
  style = saved->style;
  deckSize = saved->deckSize;
  current = saved->current;
  lastMoveX = saved->lastMoveX;
  lastMoveY = saved->lastMoveY;
  round = saved->round;
  tutorialDeckIndex = saved->tutorialDeckIndex;
  tutorialStep = saved->tutorialStep;
  yinTilesLeft = saved->yinTilesLeft;
  gameSeconds = saved->seconds;
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      const TTile& t = saved->board[x][y];
      SetBoardCell(x, y, t.owner, t.kind, t.points, 0);
      board[x][y].alpha = 1.0f;
      board[x][y].fadeDelay = 0;
    }
  }
  for (int side = SideYang; side <= SideYin; ++side) {
    const SavedSide& s = saved->sides[side];
    for (int slot = 1; slot <= kHandSlots; ++slot) {
      SetHandSlot(slot, side, s.hand[slot].owner, s.hand[slot].kind, s.hand[slot].points);
      hand[slot][side].x = HandSlotPixelX(slot);
      hand[slot][side].y = kHandY;
    }
    for (int kind = TileWood; kind <= TileWater; ++kind) {
      for (int action = kSeng; action <= kKo; ++action) scores[kind][action][side] = s.scores[kind][action];
    }
    decks[side].clear();
    for (const TTile& t : s.deck) decks[side].push_back(TTile::Make(t.kind, t.points, t.owner));
    deckCounts[side] = static_cast<int>(decks[side].size());
  }
  // The bonuses follow from the scores; the score area and the computer's
  // rating read them before the next move would recompute them.
  ComputeBonuses();
  turnDone = 0;

  // The saved side's turn starts again as every turn starts: its hand is
  // dealt, and a game with nothing left to play ends here.
  const int inHand = FillHand();
  if (style == StyleSolitaire) yinTilesLeft = CountSolitaireYinTiles();
  if ((inHand == 0 && (current == SideYang || style == StyleSolitaire)) || yinTilesLeft == 0) {
    if (gTimer) gTimer->seconds = gameSeconds;
    EndGame();
    return;
  }
  if (LearnerToMove()) ShowTutorialStep(0);
  if (PassIfStuck()) return;
  if (playerTypes[SideYang] == PlayerHuman && playerTypes[SideYin] == PlayerHuman && gSystem &&
      gSystem->playerPrompt) {
    promptPending = 1;
  }
  UpdatePlacementSlots();
}
