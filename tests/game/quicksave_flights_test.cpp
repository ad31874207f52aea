// Games quick-saved at every frame of every flight, and while a human holds a
// tile, at the moment the Main Menu button would act: the game held in memory
// and each game continued from a file go on as the game went when nobody left
// it, turn for turn.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Move.h"
#include "game/QuickSave.h"
#include "platform/Clock.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/game/FrameRun.h"

namespace {

using framerun::GameFrame;
using framerun::OnTheBoard;
using framerun::TurnRecord;

// A turn's flight and effects take a few hundred frames; a game of 25 tiles a
// side about fifty turns.
constexpr int kTurnFrameLimit = 1000;
constexpr int kFrameLimit = 20000;

// A turn's random draws follow from the game and the turn alone (its side and
// the rounds counted), once for its deal and once for its play. A game
// continued from a file then draws what the game it was saved from drew.
enum class Draws { Deal, Play };
void SeedTurn(uint32_t game, int side, int round, Draws draws) {
  platform::SeedRandom(game * 1009u + static_cast<uint32_t>(round) * 4u + static_cast<uint32_t>(side) * 2u +
                       (draws == Draws::Play ? 1u : 0u));
}

// A human at this computer, one click a frame while the board takes clicks:
// the hand tile of the best legal action, then for a Move the own tile to
// lift, then the cell. What it means to do lasts as long as the tile is held.
class Human {
 public:
  void Acts(TGame& g) {
    if (g.gameOver || g.playerTypes[g.current] != PlayerHuman || g.turnDone || g.animating ||
        gSystem->effectsAnimating || gSystem->inputBlocked) {
      return;
    }
    if (g.selectedSlot == 0) {
      const TMove* best = g.ChooseAnyLegalMove();  // holds the best move's slot
      if (best) plan_ = *best;
      return;
    }
    if (plan_.fromX != 0 && g.moveFromX == 0) {
      g.PlayHeldTile(plan_.fromX, plan_.fromY);
    } else {
      g.PlayHeldTile(plan_.x, plan_.y);
    }
  }

 private:
  TMove plan_;
};

// The turns a game took against those it should have taken, the first
// difference shown alone.
void ExpectSameTurns(const std::vector<std::string>& turns, const std::vector<std::string>& expected,
                     size_t firstTurn, const std::string& what) {
  for (size_t i = 0; i < turns.size() && i < expected.size(); ++i) {
    ASSERT_EQ(turns[i], expected[i]) << what << ", turn " << firstTurn + i;
  }
  ASSERT_EQ(turns.size(), expected.size()) << what;
}

// What is under way when the game is saved: a tile flying to its cell (a
// computer's placement, Yin Yang or Move), a tile a human holds, lifted by a
// Move or taken from the hand, or, once a move is made, tiles it created or
// destroyed fading off the board.
enum UnderWay {
  kPlacementFlight,
  kYinYangFlight,
  kMoveFlight,
  kLiftedTileHeld,
  kHandTileHeld,
  kTilesFading,
  kKinds
};

// Nothing under way: the turn is not yet taken, or its move is made.
constexpr int kNothing = -1;

int UnderWayIn(const TGame& g) {
  if (g.animating) {
    if (g.moveFromX != 0) return kMoveFlight;
    return g.hand[g.selectedSlot][g.current].kind == TileYinyang ? kYinYangFlight : kPlacementFlight;
  }
  for (const auto& column : g.board) {
    for (const TTile& cell : column) {
      if (cell.alpha < 1.0f) return kTilesFading;
    }
  }
  if (g.selectedSlot == 0 || g.turnDone) return kNothing;
  return g.moveFromX != 0 ? kLiftedTileHeld : kHandTileHeld;
}

struct Seat {
  int style, deck, yang, yin;
  uint32_t seed;
};

void PrintTo(const Seat& s, std::ostream* os) {
  *os << "style " << s.style << ", deck " << s.deck << ", players " << s.yang << " and " << s.yin << ", seed "
      << s.seed;
}

class SavedFlights : public framerun::FolderGameTest, public ::testing::WithParamInterface<Seat> {
 protected:
  // Plays gGame to its end, recording each turn as it begins and the end
  // itself. `beforeFrame` runs first in every frame, which is where the game
  // buttons act: nothing a frame does before them changes the game.
  void PlayOn(std::vector<std::string>& records, const std::function<void()>& beforeFrame = {}) {
    const uint32_t game = GetParam().seed;
    Human human;
    int turnFrames = 0;
    for (int frame = 0; frame < kFrameLimit && !gGame->gameOver; ++frame) {
      ASSERT_LT(++turnFrames, kTurnFrameLimit) << "turn " << records.size() << " did not end";
      if (beforeFrame) beforeFrame();
      TGame& g = *gGame;
      // The human's click comes first in the frame, as the board takes it.
      human.Acts(g);
      // This frame's dispatch ends the turn and deals the next.
      const bool turnEnds = g.turnDone != 0 && g.animating == 0 && gSystem->effectsAnimating == 0;
      if (turnEnds) {
        const int next = g.style == StyleSolitaire ? SideYang : TGame::NextPlayer(g.current);
        SeedTurn(game, next, g.round, Draws::Deal);
      }
      GameFrame(g);
      if (turnEnds) {
        turnFrames = 0;
        records.push_back(TurnRecord(g));
        SeedTurn(game, g.current, g.round, Draws::Play);
      }
    }
    ASSERT_EQ(gGame->gameOver, 1) << "the game did not end within " << kFrameLimit << " frames";
  }

  // The game as the new-game screen makes it, its first turn dealt.
  void StartGame() {
    const Seat& s = GetParam();
    SeedTurn(s.seed, SideYang, 0, Draws::Deal);
    auto game = TGame::Create(s.style, s.deck, s.yang, s.yin, 0);
    SeedTurn(s.seed, game->current, game->round, Draws::Play);
    OnTheBoard(std::move(game));
  }
};

// The game is played once as nobody leaves it, then again quick-saved at
// every frame of every flight, while a human holds a tile and while tiles
// fade off the board, each time as the Main Menu button leaves it. The game held
// in memory must go on exactly as the first. Each file that says something
// new, saved while a Move or a Yin Yang flies, a lifted tile is held or tiles
// fade, and at every third turn otherwise, is continued: it must take the first game's
// turns from the turn it names, board for board, to the end.
TEST_P(SavedFlights, TheHeldGameAndTheFileGoOnAsTheGameWent) {
  std::vector<std::string> original;
  StartGame();
  original.push_back(TurnRecord(*gGame));
  PlayOn(original);
  ASSERT_FALSE(HasFailure());

  struct Save {
    std::string bytes;
    size_t turn;  // the record of the turn the file goes on with
    unsigned underWay = 0;  // what was under way at the frames that wrote it, one bit each
  };
  std::map<std::string, Save> saves;  // by content, the clock left out
  std::array<int, kKinds> frames{};
  std::vector<std::string> held;
  StartGame();
  held.push_back(TurnRecord(*gGame));
  PlayOn(held, [&] {
    const int underWay = UnderWayIn(*gGame);
    if (underWay == kNothing) return;
    ++frames[underWay];
    gGame->SaveQuick();
    // Entering the main menu ends the bursts and markers, so the game held
    // there goes on at once when it is continued, its tiles' fades or not.
    TSpark::ClearAll();
    TYinYang::ClearAll();
    const std::string bytes = folder_->Read(kQuickSaveFile);
    std::string content = bytes;
    content.replace(quicksave::kClockOffset, 4, 4, '\0');
    // Saved within a turn, the turn is played again from its start; saved
    // once its move is made, the game goes on with the next.
    const size_t turn = gGame->turnDone ? held.size() : held.size() - 1;
    Save& save = saves.try_emplace(content, Save{bytes, turn}).first->second;
    save.underWay |= 1u << underWay;
  });
  ASSERT_FALSE(HasFailure());
  ExpectSameTurns(held, original, 0, "the game held in memory");
  ASSERT_FALSE(HasFailure());

  std::array<int, kKinds> continued{};
  for (const auto& [content, save] : saves) {
    constexpr unsigned kSpecial =
        1u << kMoveFlight | 1u << kYinYangFlight | 1u << kLiftedTileHeld | 1u << kTilesFading;
    if ((save.underWay & kSpecial) == 0 && save.turn % 3 != 0) continue;
    for (int kind = 0; kind < kKinds; ++kind) continued[kind] += (save.underWay >> kind) & 1u;
    const std::string from = "continued from turn " + std::to_string(save.turn);
    folder_->Write(kQuickSaveFile, save.bytes);
    const int side = static_cast<uint8_t>(save.bytes.at(8));
    const int roundsBefore = static_cast<uint8_t>(save.bytes.at(11));
    SeedTurn(GetParam().seed, side, roundsBefore, Draws::Deal);
    auto game = TGame::Create(StyleContinue, 0, 0, 0, 0);
    ASSERT_TRUE(game) << from;
    SeedTurn(GetParam().seed, game->current, game->round, Draws::Play);
    OnTheBoard(std::move(game));
    std::vector<std::string> records{TurnRecord(*gGame)};
    if (!gGame->gameOver) PlayOn(records);
    ASSERT_FALSE(HasFailure()) << from;
    const std::vector<std::string> expected(original.begin() + static_cast<long>(save.turn), original.end());
    ExpectSameTurns(records, expected, save.turn, from);
    ASSERT_FALSE(HasFailure());
  }
  const Seat& seat = GetParam();
  EXPECT_GT(continued[kTilesFading], 0) << "no tile was created or destroyed";
  if (seat.style != StyleSolitaire) {
    EXPECT_GT(continued[kMoveFlight], 0) << "no Move flew";
    EXPECT_GT(continued[kYinYangFlight], 0) << "no Yin Yang flew";
  }
  if (seat.yang == PlayerHuman || seat.yin == PlayerHuman) {
    EXPECT_GT(frames[kHandTileHeld], 0) << "the human never held a tile";
    if (seat.style != StyleSolitaire) {
      EXPECT_GT(continued[kLiftedTileHeld], 0) << "nor lifted one";
    }
  }
  RecordProperty("move_flight_frames", frames[kMoveFlight]);
  RecordProperty("files_continued", static_cast<int>(std::accumulate(continued.begin(), continued.end(), 0)));
}

std::string SeatName(const ::testing::TestParamInfo<Seat>& info) {
  static const char* kStyles[] = {"Tutorial", "Dragon", "Snake", "Tiger", "Solitaire"};
  return std::string(kStyles[info.param.style]) + std::to_string(info.index);
}

// Every style a computer plays, at every level; a human beside one for the
// tile held in hand, and Solitaire, which only a human plays.
INSTANTIATE_TEST_SUITE_P(Seats, SavedFlights,
                         ::testing::Values(Seat{StyleDragon, DeckSmall, PlayerMaster, PlayerNovice, 1},
                                           Seat{StyleSnake, DeckLarge, PlayerAcolyte, PlayerAdept, 2},
                                           Seat{StyleTiger, DeckSmall, PlayerNovice, PlayerMaster, 3},
                                           Seat{StyleDragon, DeckSmall, PlayerAdept, PlayerHuman, 4},
                                           Seat{StyleSolitaire, DeckSmall, PlayerHuman, PlayerNovice, 5},
                                           Seat{StyleTiger, DeckLarge, PlayerAdept, PlayerAcolyte, 6},
                                           Seat{StyleSnake, DeckSmall, PlayerMaster, PlayerMaster, 7}),
                         SeatName);

}  // namespace
