// The quick save: a game written when it is left and rebuilt by CONTINUE GAME,
// the file's byte layout, the games that are never written, damaged files, and
// the whole way round through a restart of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "game/QuickSave.h"
#include "platform/Input.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "tests/game/GameShell.h"
#include "tests/game/PlayKit.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/Harness.h"

namespace {

using harness::GameFolder;
constexpr const char* kSave = "quicksave.dat";

std::string Code(const TTile& t) {
  static const char kLetters[] = "..KYVWFEMA";
  if (t.owner == 0) return "...";
  return std::string{kLetters[t.kind], t.owner == SideYang ? 'y' : 'n', static_cast<char>('0' + t.points)};
}

// Everything the file carries, one field a line, so a mismatch names its field.
std::string Describe(const TGame& g) {
  std::ostringstream out;
  out << "players " << g.playerTypes[SideYang] << " " << g.playerTypes[SideYin] << "\nstyle " << g.style
      << " deck " << g.deckSize << "\ncurrent " << g.current << "\nround " << g.round << "\nlast move "
      << g.lastMoveX << "," << g.lastMoveY << "\nlesson " << g.tutorialDeckIndex << " " << g.tutorialStep
      << "\nyin start tiles " << g.yinTilesLeft << "\nboard\n" << boardpicture::Render(g) << "\n";
  for (int side = SideYang; side <= SideYin; ++side) {
    out << "side " << side << " hand";
    for (int slot = 1; slot <= kHandSlots; ++slot) {
      const TTile& t = g.hand[slot][side];
      out << " " << Code(t) << "@" << t.x << "," << t.y;
    }
    out << "\nside " << side << " deck " << g.deckCounts[side] << ":";
    for (const TTile& t : g.decks[side]) out << " " << Code(t);
    out << "\nside " << side << " scores";
    for (int kind = TileWood; kind <= TileWater; ++kind) {
      out << " " << g.scores[kind][kSeng][side] << "/" << g.scores[kind][kKo][side];
    }
    out << "\nside " << side << " bonuses";
    for (int row = 1; row <= 9; ++row) out << " " << g.bonuses[row][side];
    out << "\n";
  }
  return out.str();
}

// Hand tiles where the game screen shows them.
void SetHandOf(TGame& g, int side, const std::string& codes) {
  std::istringstream in(codes);
  std::string token;
  for (int slot = 1; slot <= kHandSlots && in >> token; ++slot) {
    const TTile t = boardpicture::ParseTile(token);
    g.SetHandSlot(slot, side, t.owner, t.kind, t.points);
    g.hand[slot][side].x = HandSlotPixelX(slot);
    g.hand[slot][side].y = kHandY;
  }
}

class QuickSaveTest : public GameShellTest {
 protected:
  void SetUp() override {
    GameShellTest::SetUp();
    folder_ = std::make_unique<GameFolder>(GameFolder::Start::Empty, false);
  }
  void TearDown() override {
    folder_.reset();
    GameShellTest::TearDown();
  }
  std::unique_ptr<TGame> Continue() { return TGame::Create(StyleContinue, 0, 0, 0, 0); }
  std::string File() const { return folder_->Read(kSave); }
  uint8_t At(size_t offset) const { return static_cast<uint8_t>(File().at(offset)); }

  std::unique_ptr<GameFolder> folder_;
};

TEST_F(QuickSaveTest, AGameLeftMidPlayComesBackFieldByField) {
  auto game = TGame::Create(StyleSnake, DeckLarge, PlayerAdept, PlayerHuman, 0);
  boardpicture::Apply(*game, R"(
    ... Wy1 Fn2 ... ... ... ... ...
      ... Ky0 En1 ... Ay2 ... ...
    ... ... My1 ... ... ... ... Wn1
  )");
  game->board[5][2].alpha = 0.4f;  // the Water is on its way out
  SetHandOf(*game, SideYang, "Ey1 ... My2");
  SetHandOf(*game, SideYin, "Vn0 Fn1 Yn0");
  for (int side = SideYang; side <= SideYin; ++side) {
    // Decks come back in their own order, whatever it is.
    std::rotate(game->decks[side].begin(), game->decks[side].begin() + 3 * side, game->decks[side].end());
    game->decks[side].resize(game->decks[side].size() - 4 * side);
    game->deckCounts[side] = static_cast<int>(game->decks[side].size());
    for (int kind = TileWood; kind <= TileWater; ++kind) {
      game->scores[kind][kSeng][side] = kind == TileFire ? 0 : kind + side;
      game->scores[kind][kKo][side] = kind * 2 + side;
    }
  }
  game->ComputeBonuses();
  game->current = SideYin;
  game->turnDone = 0;
  game->round = 7;
  game->lastMoveX = 3;
  game->lastMoveY = 1;
  game->introDelay = 0;
  gTimer->seconds = 754;
  const TTile water = game->board[5][2];
  game->SaveQuick();

  // The fade is over at once, in the running game as in the file: the cell
  // keeps the tile's kind and points, with no owner.
  auto back = Continue();
  ASSERT_TRUE(back);
  EXPECT_EQ(Describe(*back), Describe(*game));
  for (const TGame* g : {game.get(), back.get()}) {
    EXPECT_EQ(g->board[5][2].owner, SideNone);
    EXPECT_EQ(g->board[5][2].kind, water.kind);
    EXPECT_EQ(g->board[5][2].points, water.points);
    EXPECT_EQ(g->board[5][2].alpha, 1.0f);
  }
  EXPECT_EQ(back->gameSeconds, 754);
  EXPECT_EQ(back->turnDone, 0);
  EXPECT_EQ(back->gameOver, 0);
  EXPECT_EQ(back->board[5][2].alpha, 1.0f);
}

TEST_F(QuickSaveTest, TheFileLaysTheGameOutByteByByte) {
  // Large Solitaire on its first turn: yang holds three of 20, yin's deck keeps 8.
  auto game = TGame::Create(StyleSolitaire, DeckLarge, PlayerHuman, PlayerNovice, 0);
  game->introDelay = 0;
  gTimer->seconds = 0x01020304;
  game->SetBoardCell(3, 1, SideYang, TileFire, 2, 0);
  game->board[1][2].alpha = 0.5f;  // fading yin start tile
  const TTile fading = game->board[1][2];
  game->scores[TileWood][kSeng][SideYang] = 3;
  game->scores[TileWood][kKo][SideYang] = 4;
  game->scores[TileWood][kSeng][SideYin] = 6;
  game->scores[TileWood][kKo][SideYin] = 5;
  game->scores[TileWater][kKo][SideYin] = 300;  // one byte: the low 8 bits
  const TTile hand1 = game->hand[1][SideYang];
  const TTile yinFirst = game->decks[SideYin].front();
  const TTile yinLast = game->decks[SideYin].back();
  ASSERT_EQ(game->decks[SideYang].size(), 17u);
  ASSERT_EQ(game->decks[SideYin].size(), 8u);
  game->SaveQuick();

  const std::string file = File();
  ASSERT_EQ(file.size(), quicksave::FileSize(17, 8));
  EXPECT_EQ(file.size(), 306u);
  constexpr size_t kYin = 167 + 32 + 3 * 17;
  const auto board = [](int x, int y) { return 23 + 3 * ((y - 1) * 8 + (x - 1)); };
  const struct {
    size_t offset;
    std::string bytes;
    const char* what;
  } layout[] = {
      {0, "GAME", "tag"},
      {4, {0, 1, 4, 1, 1, 0, 0, 0, 1, 0, 12}, "types, style, deck, side, last move, round, lesson, yin tiles"},
      {15, {4, 3, 2, 1}, "clock, little-endian"},
      {19, "TILE", "board tag"},
      {static_cast<size_t>(board(3, 1)), {1, TileFire, 2}, "owner, kind, points"},
      {static_cast<size_t>(board(1, 2)), {0, static_cast<char>(fading.kind), static_cast<char>(fading.points)},
       "a fading tile: what its cell holds once the fade is over"},
      {static_cast<size_t>(board(3, 2)), {2}, "a yin start tile"},
      {static_cast<size_t>(board(8, 2)), {0, 0, 0}, "no cell"},
      {167, "PLR1", "yang's block"},
      {171, {1, static_cast<char>(hand1.kind), static_cast<char>(hand1.points)}, "hand slot 1"},
      {180, "SCOR", "score tag"},
      {184, {3, 4}, "yang's Wood: Seng, Ko"},
      {194, "DECK", "deck tag"},
      {198, {17}, "yang's deck count"},
      {kYin, "PLR2", "yin's block"},
      {kYin + 17, {5, 6}, "yin's Wood: Ko, Seng"},
      {kYin + 25, {44, 0}, "yin's Water: Ko, Seng"},
      {kYin + 31, {8, static_cast<char>(yinFirst.kind), static_cast<char>(yinFirst.points), 2},
       "yin's deck count, then kind, points, owner"},
      {file.size() - 3, {static_cast<char>(yinLast.kind), static_cast<char>(yinLast.points), 2},
       "the last tile ends the file"},
  };
  for (const auto& row : layout) {
    EXPECT_EQ(file.substr(row.offset, row.bytes.size()), row.bytes) << row.what << " at " << row.offset;
  }

  // An empty deck is its count byte alone.
  game->decks[SideYang].clear();
  game->SaveQuick();
  EXPECT_EQ(File().size(), quicksave::FileSize(0, 8));
  EXPECT_EQ(At(198), 0);
  EXPECT_EQ(File().substr(199, 4), "PLR2");
}

// The header holds the turn the game goes on with, as the game works it out.
TEST_F(QuickSaveTest, TheHeaderHoldsTheComingTurn) {
  auto lesson = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
  lesson->current = SideYin;
  lesson->tutorialStep = 2;
  lesson->turnDone = 1;  // yin has answered
  auto dragon = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerHuman, 0);
  dragon->round = 6;  // yang's turn under way
  for (TGame* game : {lesson.get(), dragon.get()}) {
    game->introDelay = 0;
    gTimer->seconds = 0x0304;
    const TTurnStart coming = game->ComingTurn();
    game->SaveQuick();
    EXPECT_EQ(At(8), coming.side);
    EXPECT_EQ(At(11), coming.roundsBefore);
    EXPECT_EQ(At(13), coming.lessonStep);
    EXPECT_EQ(At(15) | At(16) << 8 | At(17) << 16 | At(18) << 24, coming.clock);
  }
}

TEST_F(QuickSaveTest, ContinuingKeepsTheRoundSoRoundOneStaysWithoutSpecials) {
  auto game = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerHuman, 0);
  ASSERT_EQ(game->round, 1);
  game->SaveQuick();
  for (int again = 0; again < 3; ++again) {
    auto back = Continue();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->round, 1);
    back->SaveQuick();
  }
}

// A Move half done, its tile lifted and held, is written as the turn began,
// and the game held in memory goes on with the tile in hand. Once the lifted
// tile is placed the Move is made and nothing goes back, in the file or in
// the game.
TEST_F(QuickSaveTest, AHalfDoneMoveIsSavedAsTheTurnBeganAndGoesOnHeld) {
  auto game = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerHuman, 0);
  boardpicture::Apply(*game, "... ... ... Ey1");
  SetHandOf(*game, SideYang, "Wy1 Vy0 Fy2");
  game->selectedSlot = 2;
  ASSERT_EQ(game->PickUpForMove(4, 1, 2, 0), 1);
  game->SaveQuick();
  EXPECT_EQ(Code(game->board[4][1]), "...") << "the held game still holds the lifted tile";
  EXPECT_EQ(Code(game->hand[2][SideYang]), "Ey1");
  EXPECT_EQ(game->selectedSlot, 2);
  EXPECT_EQ(game->moveFromX, 4);
  auto back = Continue();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->current, SideYang);
  EXPECT_EQ(Code(back->board[4][1]), "Ey1");
  EXPECT_EQ(Code(back->hand[2][SideYang]), "Vy0");
  EXPECT_EQ(back->moveFromX, 0);

  game->PlayHeldTile(5, 1);
  ASSERT_EQ(game->turnDone, 1);
  game->SaveQuick();
  game->DropSelectedTile();  // as leaving a network game does
  back = Continue();
  ASSERT_TRUE(back);
  for (const TGame* g : {game.get(), back.get()}) {
    EXPECT_EQ(Code(g->board[4][1]), "...");
    EXPECT_EQ(Code(g->board[5][1]), "Ey1");
    EXPECT_EQ(Code(g->hand[2][SideYang]), "...") << "the Move tile is used up";
  }
  EXPECT_EQ(At(8), SideYin);
}

TEST_F(QuickSaveTest, FinishedAndNetworkGamesLeaveTheFileAlone) {
  for (const auto& [gameOver, multiplayer] : {std::pair{1, 0}, std::pair{0, 1}}) {
    folder_->Write(kSave, "an older save");
    TGame game;
    game.gameOver = gameOver;
    game.multiplayer = multiplayer;
    game.SaveQuick();
    EXPECT_EQ(File(), "an older save");
  }
}

// Yin played the last tile and the player left while its effects ran: yang
// comes back to an empty hand and an empty deck, so the game is over.
TEST_F(QuickSaveTest, AContinuedGameWithNothingLeftToPlayEnds) {
  auto game = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerNovice, 0);
  for (int side = SideYang; side <= SideYin; ++side) {
    game->decks[side].clear();
    SetHandOf(*game, side, "... ... ...");
  }
  game->scores[TileEarth][kSeng][SideYang] = 2;
  game->current = SideYin;
  game->turnDone = 1;
  game->introDelay = 0;
  gTimer->seconds = 321;
  game->SaveQuick();
  ASSERT_EQ(At(8), SideYang);

  auto back = Continue();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->gameOver, 1);
  EXPECT_EQ(back->gameSeconds, 321);
  EXPECT_EQ(gSystem->targetScreen, ScreenGameOver);
  EXPECT_FALSE(folder_->Exists(kSave));
}

TEST_F(QuickSaveTest, ADamagedFileContinuesNothingAndIsRemoved) {
  auto game = TGame::Create(StyleTiger, DeckSmall, PlayerHuman, PlayerMaster, 0);
  game->SaveQuick();
  const std::string good = File();
  const auto with = [&](size_t offset, char value) {
    std::string bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  const auto withTile = [&](size_t offset, std::array<char, 3> tile) {
    std::string bytes = good;
    bytes.replace(offset, 3, tile.data(), 3);
    return bytes;
  };
  std::mt19937 random(7);
  std::string noise(good.size(), '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const size_t yinDeckCount = 167 + 32 + 3 * game->decks[SideYang].size() + 31;
  const struct {
    std::string bytes;
    const char* what;
  } cases[] = {
      {"", "empty"},
      {"GAME", "the tag alone"},
      {good.substr(0, good.size() - 1), "cut off in yin's deck"},
      {good.substr(0, 100), "cut off in the board"},
      {noise, "random bytes"},
      {with(2, 'X'), "not a game tag"},
      {with(5, static_cast<char>(0xFF)), "a network seat"},
      {with(6, 7), "no such style"},
      {with(8, 0), "nobody to move"},
      {with(18, static_cast<char>(0x80)), "a negative clock"},
      {with(18, 0x7F), "a clock the seconds count would overflow"},
      {with(23 + 1, 12), "no such tile kind"},
      {with(23 + 3 * 15, 1), "a tile beside the short row"},
      {withTile(23, {SideYang, TileMove, 0}), "a Move tile on a cell"},
      {withTile(23 + 3 * 9, {SideYin, TileYinyang, 0}), "a Yin Yang on a cell"},
      {with(yinDeckCount, 30), "a deck larger than any"},
      {with(yinDeckCount + 1 + 2, 0), "a deck tile without an owner"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder_->Write(kSave, c.bytes);
    gSystem->targetScreen = ScreenGame;
    EXPECT_FALSE(Continue());
    EXPECT_EQ(gSystem->targetScreen, ScreenMainMenu);
    EXPECT_FALSE(folder_->Exists(kSave));
  }
  // The good file still loads: the checks above reject the change, not the file.
  folder_->Write(kSave, good);
  EXPECT_TRUE(Continue());
}

// A lesson continues only as the game plays it: the learner as yang against
// the computer, at a step the board shows, and yin to move only when it has an
// answer to give. Anything else would leave a turn nobody can end.
TEST_F(QuickSaveTest, ALessonThatCannotGoOnIsRefused) {
  auto lesson = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
  lesson->ShowTutorialStep(1);  // step 2, a placement step
  lesson->SaveQuick();
  const std::string good = File();
  auto computers = TGame::Create(StyleTiger, DeckSmall, PlayerAdept, PlayerMaster, 0);
  computers->SaveQuick();
  const std::string tiger = File();
  const auto with = [](std::string bytes, std::initializer_list<std::pair<size_t, int>> changes) {
    for (const auto& [offset, value] : changes) bytes[offset] = static_cast<char>(value);
    return bytes;
  };
  const struct {
    std::string bytes;
    bool continues;
    const char* what;
  } cases[] = {
      {good, true, "the learner at step 2"},
      {with(good, {{8, SideYin}}), true, "yin to answer step 2"},
      {with(tiger, {{6, StyleTutorial}}), false, "a lesson between two computers"},
      {with(good, {{4, PlayerNovice}}), false, "the computer as the learner"},
      {with(good, {{5, PlayerHuman}}), false, "a human to answer the lesson"},
      {with(good, {{13, 0}}), false, "before the first step"},
      {with(good, {{13, 17}}), false, "a step of the result screen"},
      {with(good, {{8, SideYin}, {13, 1}}), false, "yin to answer a text step"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder_->Write(kSave, c.bytes);
    gSystem->targetScreen = ScreenGame;
    EXPECT_EQ(Continue() != nullptr, c.continues);
    EXPECT_EQ(gSystem->targetScreen, c.continues ? ScreenGame : ScreenMainMenu);
  }
}

TEST_F(QuickSaveTest, WithoutAFileThereIsNothingToContinue) {
  gSystem->targetScreen = ScreenGame;
  EXPECT_FALSE(Continue());
  EXPECT_EQ(gSystem->targetScreen, ScreenMainMenu);
}

// On the real program: a game left for the main menu is written, and after a
// restart CONTINUE GAME brings the same game back.
TEST(QuickSaveScenario, AGameLeftForTheMenuContinuesAfterARestart) {
  GameFolder folder;
  playkit::WriteOptions(folder);
  std::string before;
  playkit::Script first;
  playkit::StartGame(first, {StyleDragon, DeckSmall, PlayerHuman, PlayerNovice})
      .When(playkit::BoardReady, [] {
        playkit::SetHand(*gGame, TTile::Make(TileWood, 1, SideYang), TTile::Make(TileFire, 1, SideYang),
                         TTile::Make(TileEarth, 2, SideYang));
        playkit::ClickHandSlot(1);
      })
      .Then([] { playkit::ClickCell(4, 4); })
      .When(
          [] {
            // The computer has answered and yang's next turn has begun.
            return playkit::BoardReady() && gGame->current == SideYang && gGame->round == 2 &&
                   !gGame->turnDone && !gGame->animating && gSystem->effectsAnimating == 0;
          },
          [&] {
            frontkit::Shot("left-game");
            before = Describe(*gGame);
            platform::script::KeyPress(platform::vk::Escape);
          })
      .OnScreen(ScreenMainMenu, [&] {
        EXPECT_TRUE(folder.Exists(kSave));
        EXPECT_TRUE(gGame) << "the left game stays held";
      });
  ASSERT_TRUE(first.Run());
  ASSERT_FALSE(before.empty());
  const std::string file = folder.Read(kSave);
  ASSERT_GE(file.size(), 19u);
  const int savedClock = static_cast<uint8_t>(file[15]) | static_cast<uint8_t>(file[16]) << 8;

  std::string after;
  int continuedClock = -1;
  playkit::Script second;
  second
      .OnScreen(ScreenMainMenu,
                [] {
                  EXPECT_FALSE(gGame);
                  EXPECT_EQ(gSystem->quickSaveExists, 1);
                  platform::script::Click(1, 670, 343);  // CONTINUE GAME
                })
      .When(playkit::BoardReady, [&] {
        frontkit::Shot("continued-game");
        after = Describe(*gGame);
        continuedClock = gGame->gameSeconds;
      });
  ASSERT_TRUE(second.Run());
  EXPECT_EQ(after, before);
  EXPECT_EQ(continuedClock, savedClock);
}

// On the real program, as a player would: the Main Menu button clicked while
// a computer's Move flies. The file starts the Move's turn over, with the
// tile on its cell and the Move tile in hand; CONTINUE GAME returns to the
// held game, where the flight goes on and lands the lifted tile.
TEST(QuickSaveScenario, AGameLeftWhileAMoveFliesLandsTheLiftedTile) {
  GameFolder folder;
  playkit::WriteOptions(folder);
  int slot = 0;
  std::string file;
  playkit::Script steps;
  steps
      .When([] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeSpeed == 0; },
            [] { gSystem->ChangeScreen(ScreenMainMenu); })
      .OnScreen(ScreenMainMenu,
                [] {
                  // Yang's only play is to move its one tile.
                  gGame = TGame::Create(StyleDragon, DeckSmall, PlayerAdept, PlayerAdept, 0);
                  boardpicture::Apply(*gGame, "... ... ... Ey1");
                  const TTile move = TTile::Make(TileMove, 0, SideYang);
                  playkit::SetHand(*gGame, move, move, move);
                })
      .When([] { return gGame->animating && gGame->moveFromX != 0 && gGame->animT > 0.4f; },
            [&slot] {
              slot = gGame->selectedSlot;
              platform::script::Click(1, 993, 30);  // Main Menu
            })
      .OnScreen(ScreenMainMenu,
                [&] {
                  file = folder.Read(kSave);
                  EXPECT_TRUE(gGame->animating) << "the held game's flight waits for it";
                  EXPECT_EQ(Code(gGame->hand[slot][SideYang]), "Ey1") << "the lifted tile flies";
                  EXPECT_EQ(Code(gGame->board[4][1]), "...");
                  platform::script::Click(1, 670, 343);  // CONTINUE GAME
                })
      .When([] { return gGame && gGame->turnDone; }, [&slot] {
        int earths = 0;
        for (int y = 1; y <= kBoardRows; ++y) {
          for (int x = 1; x <= kBoardColumns; ++x) {
            const TTile& cell = gGame->board[x][y];
            EXPECT_NE(cell.kind, TileMove) << "a Move tile stands on " << x << "," << y;
            earths += Code(cell) == "Ey1";
          }
        }
        EXPECT_EQ(earths, 1) << "the lifted tile has landed";
        EXPECT_EQ(Code(gGame->hand[slot][SideYang]), "...") << "the Move tile is used up";
      });
  ASSERT_TRUE(steps.Run());
  ASSERT_GT(slot, 0);
  ASSERT_EQ(file.size(), quicksave::FileSize(17, 20)) << "yin is dealt on its first turn";
  EXPECT_EQ(file.substr(23 + 3 * 3, 3), std::string({1, TileEarth, 1})) << "the tile on its cell";
  EXPECT_EQ(file.substr(167 + 4 + 3 * (slot - 1), 3), std::string({1, TileMove, 0})) << "the Move in hand";
  EXPECT_EQ(file[8], SideYang) << "the Move's turn starts over";
}

// Solitaire ranks by time, so time spent away from the board must not count:
// a held game keeps its clock through the menus, the quick save written from
// the menus carries it, and the clock goes on from it when the game continues,
// held or after a restart.
TEST(QuickSaveScenario, AHeldGameKeepsItsClockThroughTheMenus) {
  constexpr int kPlayed = 10;
  GameFolder folder;
  playkit::WriteOptions(folder);
  int menuFrames = 0, clockBack = -1, fileClock = -1;
  const auto savedClock = [&folder] {
    const std::string file = folder.Read(kSave);
    return file.size() < 19 ? -1 : static_cast<uint8_t>(file[15]) | static_cast<uint8_t>(file[16]) << 8;
  };
  playkit::Script first;
  playkit::StartGame(first, {StyleSolitaire, DeckSmall, PlayerHuman, PlayerNovice})
      .When(playkit::BoardReady, [] {
        gTimer->seconds = kPlayed;
        platform::script::KeyPress(platform::vk::Escape);
      })
      // Several seconds in the menus, then the options: the held game is written again.
      .When([&] { return frontkit::Settled(ScreenMainMenu) && ++menuFrames > 400; },
            [] { gSystem->ChangeScreen(ScreenOptions); })
      .OnScreen(ScreenOptions, [&] {
        fileClock = savedClock();
        gSystem->ChangeScreen(ScreenMainMenu);
      })
      .OnScreen(ScreenMainMenu, [] { platform::script::Click(1, 670, 343); })  // CONTINUE GAME
      .OnScreen(ScreenGame, [&] { clockBack = gTimer->seconds; });
  ASSERT_TRUE(first.Run(3000));
  EXPECT_EQ(fileClock, kPlayed);
  EXPECT_GE(clockBack, kPlayed);
  EXPECT_LE(clockBack, kPlayed + 1) << "the menus' seconds were counted";

  int continued = -1;
  clockBack = -1;
  playkit::Script second;
  second.OnScreen(ScreenMainMenu, [] { platform::script::Click(1, 670, 343); })
      .When(playkit::BoardReady, [&] {
        continued = gGame->gameSeconds;
        clockBack = gTimer->seconds;
      });
  ASSERT_TRUE(second.Run());
  EXPECT_EQ(continued, kPlayed);
  EXPECT_GE(clockBack, kPlayed);
  EXPECT_LE(clockBack, kPlayed + 1);
}

}  // namespace
