/*
 * Checks what a game starts with: the decks, the first hands, Solitaire's laid-out board, the
 * tutorial's scripted deal and the seats of a network game. Some tests build a whole game through
 * TGame::Create, which also sets the shared timer and system globals; others fill a bare TGame by
 * hand to drive DrawFromDeck and FillHand alone. Tiles are compared as short text codes, in order
 * where the order matters and as counts where the deal has spread them over deck, hand and board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/Game.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "tests/game/GameShell.h"

namespace {

// "W1" for a Wood worth 1, as in the board pictures: kind letter and points.
std::string Code(const TTile& t) {
  // Indexed by the tile's kind, so the letters must stay in the order of the kind numbers. W is
  // Wood; Water goes by A.
  static const char kLetters[] = "..KYVWFEMA";
  // One character holds the points, so this works for 0 to 9 only.
  return std::string(1, kLetters[t.kind]) + static_cast<char>('0' + t.points);
}

std::string DeckText(const std::vector<TTile>& deck) {
  std::string out;
  for (const TTile& t : deck) out += (out.empty() ? "" : " ") + Code(t);
  return out;
}

using Contents = std::map<std::string, int>;

// Drops the order, so tiles gathered from several places can be compared with a full deck.
Contents Count(const std::vector<TTile>& tiles) {
  Contents c;
  for (const TTile& t : tiles) ++c[Code(t)];
  return c;
}

// A small deck has 5 * (2 + 1) = 15 elements and a large one 5 * (3 + 1) = 20; the specials add 5
// to either.
Contents Expected(int deckSize, bool specials) {
  Contents c;
  for (const char* e : {"W", "F", "E", "M", "A"}) {
    c[std::string(e) + "1"] = deckSize == DeckLarge ? 3 : 2;
    c[std::string(e) + "2"] = 1;
  }
  // Without specials their keys must be absent, not zero: comparing maps treats a zero entry as a
  // difference.
  if (specials) {
    c["K0"] = 1;
    c["Y0"] = 2;
    c["V0"] = 2;
  }
  return c;
}

// Empty slots are skipped, so an index into the result is not a slot number.
std::vector<TTile> HandOf(const TGame& game, int side) {
  std::vector<TTile> tiles;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (!game.hand[slot][side].Empty()) tiles.push_back(game.hand[slot][side]);
  }
  return tiles;
}

using SetupTest = GameShellTest;

// Create leaves the deck unshuffled: elements from Wood to Water, then the specials.
TEST_F(SetupTest, DecksHoldTheirTilesInListOrder) {
  auto game = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerAdept, 0);
  EXPECT_EQ(DeckText(game->decks[SideYin]),
            "W1 W1 W2 F1 F1 F2 E1 E1 E2 M1 M1 M2 A1 A1 A2 K0 Y0 Y0 V0 V0");
  for (const TTile& t : game->decks[SideYin]) EXPECT_EQ(t.owner, SideYin);
}

TEST_F(SetupTest, DeckContentsForEveryStyleAndSize) {
  for (int style : {StyleDragon, StyleSnake, StyleTiger, StyleSolitaire}) {
    for (int deckSize : {DeckSmall, DeckLarge}) {
      SCOPED_TRACE("style " + std::to_string(style) + " deck " + std::to_string(deckSize));
      auto game = TGame::Create(style, deckSize, PlayerHuman, PlayerNovice, 0);
      const bool solitaire = style == StyleSolitaire;
      // Solitaire leaves out the five specials, which gives 15 or 20 tiles instead of 20 or 25.
      const int perSide = (deckSize == DeckLarge ? 25 : 20) - (solitaire ? 5 : 0);
      // Yang has been dealt its first hand; yin's tiles are all in its deck,
      // or on the board in Solitaire.
      std::vector<TTile> yang = game->decks[SideYang];
      for (const TTile& t : HandOf(*game, SideYang)) yang.push_back(t);
      std::vector<TTile> yin = game->decks[SideYin];
      for (int y = 1; y <= kBoardRows; ++y) {
        for (int x = 1; x <= kBoardColumns; ++x) {
          if (!game->board[x][y].Empty()) yin.push_back(game->board[x][y]);
        }
      }
      EXPECT_EQ(static_cast<int>(yang.size()), perSide);
      EXPECT_EQ(Count(yang), Expected(deckSize, !solitaire));
      EXPECT_EQ(Count(yin), Expected(deckSize, !solitaire));
      EXPECT_EQ(game->deckCounts[SideYang], perSide - 3);
      // Solitaire takes its twelve board tiles out of yin's deck, leaving 3 of the small one or 8
      // of the large one.
      EXPECT_EQ(game->deckCounts[SideYin], solitaire ? perSide - 12 : perSide);
      EXPECT_EQ(game->showSlots, style == StyleTiger || solitaire ? 0 : 1);
      EXPECT_EQ(game->current, SideYang);
      EXPECT_EQ(game->round, 1);
    }
  }
}

TEST_F(SetupTest, CreateStartsTheClockBlocksInputAndAsksForTheGameScreen) {
  // Any value but 0 would do; it makes the reset by Create visible.
  gTimer->seconds = 77;
  auto game = TGame::Create(StyleTiger, DeckLarge, PlayerAcolyte, PlayerHuman, 0);
  EXPECT_EQ(gTimer->seconds, 0);
  EXPECT_EQ(gSystem->inputBlocked, 1);
  EXPECT_EQ(gSystem->targetScreen, ScreenGame);
  EXPECT_EQ(gSystem->networkGame, 0);
  EXPECT_EQ(game->playerTypes[SideYang], PlayerAcolyte);
  EXPECT_EQ(game->playerTypes[SideYin], PlayerHuman);
  EXPECT_EQ(game->turnDone, 0);
  EXPECT_EQ(game->introDelay, 2);
}

TEST_F(SetupTest, SolitaireLaysTwelveYinTilesAndMakesYangHuman) {
  // Yang is asked for as a computer on purpose: Solitaire must override that seat.
  auto game = TGame::Create(StyleSolitaire, DeckLarge, PlayerMaster, PlayerNovice, 0);
  EXPECT_EQ(game->playerTypes[SideYang], PlayerHuman);
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      // Rows 2, 4 and 6 with columns 1, 3, 5 and 7 make the twelve start cells.
      const bool start = y % 2 == 0 && x % 2 == 1;
      const TTile& cell = game->board[x][y];
      EXPECT_EQ(cell.owner, start ? SideYin : SideNone) << x << "," << y;
      if (start) {
        EXPECT_TRUE(cell.IsElement());
        EXPECT_EQ(cell.alpha, 1.0f);
      }
    }
  }
  EXPECT_EQ(game->deckCounts[SideYin], 8);
  EXPECT_EQ(game->yinTilesLeft, 12);
}

TEST_F(SetupTest, RoundOneDealsNoSpecialsAndLaterRoundsDo) {
  int specialsLater = 0;
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    platform::SeedRandom(seed);
    auto game = TGame::Create(StyleDragon, DeckSmall, PlayerNovice, PlayerNovice, 0);
    game->NextTurn();  // yin's first turn is still round 1
    for (int side : {SideYang, SideYin}) {
      for (const TTile& t : HandOf(*game, side)) ASSERT_TRUE(t.IsElement()) << "seed " << seed;
      EXPECT_EQ(game->deckCounts[side], 17);
    }
    // Clearing the hand makes the next turn deal three new tiles to yang, now in round 2.
    for (int slot = 1; slot <= 3; ++slot) game->SetHandSlot(slot, SideYang, 0, 0, 0);
    game->NextTurn();
    EXPECT_EQ(game->round, 2);
    // A single deal may hold no special by chance, so they are added up over all the seeds.
    for (const TTile& t : HandOf(*game, SideYang)) specialsLater += t.IsSpecial();
  }
  EXPECT_GT(specialsLater, 0);
}

TEST_F(SetupTest, DrawWithoutSpecialsLeavesThemInTheDeck) {
  TGame game;
  game.style = StyleDragon;
  game.decks[SideYang] = {TTile::Make(TileMove, 0, SideYang), TTile::Make(TileFire, 2, SideYang),
                          TTile::Make(TileKelvara, 0, SideYang)};
  // The 0 bars specials: the draw passes over the Move in front and takes the Fire, and the
  // remaining tiles keep their order.
  const TTile drawn = game.DrawFromDeck(SideYang, 0);
  EXPECT_EQ(Code(drawn), "F2");
  EXPECT_EQ(drawn.owner, SideYang);
  EXPECT_EQ(DeckText(game.decks[SideYang]), "V0 K0");
  // The test never set this count, so the draw has to derive it from the deck itself.
  EXPECT_EQ(game.deckCounts[SideYang], 2);
}

TEST_F(SetupTest, DeckOfOnlySpecialsGivesNothingWhenSpecialsAreBarred) {
  TGame game;
  game.style = StyleSnake;
  game.decks[SideYin] = {TTile::Make(TileMove, 0, SideYin), TTile::Make(TileYinyang, 0, SideYin)};
  EXPECT_TRUE(game.DrawFromDeck(SideYin, 0).Empty());
  EXPECT_EQ(game.deckCounts[SideYin], 2);
  EXPECT_EQ(game.decks[SideYin].size(), 2u);
  // Only the class of the tile is checked, so the test does not depend on which special comes
  // first.
  EXPECT_TRUE(game.DrawFromDeck(SideYin, 1).IsSpecial());
  EXPECT_EQ(game.deckCounts[SideYin], 1);
  EXPECT_TRUE(game.DrawFromDeck(SideYin, 1).IsSpecial());
  EXPECT_TRUE(game.DrawFromDeck(SideYin, 1).Empty());  // the deck is empty
}

TEST_F(SetupTest, HandStaysShortWhenTheDeckRunsOut) {
  TGame game;
  game.style = StyleDragon;
  game.current = SideYin;
  game.decks[SideYin] = {TTile::Make(TileWood, 1, SideYin)};
  game.deckCounts[SideYin] = 1;
  // The result is the number of tiles held after the deal, not the number dealt: 1 here, but 3 in
  // the next test, where two tiles join one already held.
  EXPECT_EQ(game.FillHand(), 1);
  EXPECT_EQ(game.hand[1][SideYin].kind, TileWood);
  EXPECT_EQ(game.hand[1][SideYin].x, 230);
  EXPECT_EQ(game.hand[1][SideYin].y, 94);
  EXPECT_TRUE(game.hand[2][SideYin].Empty());
  EXPECT_EQ(game.round, 0);  // only yang's turns count rounds
}

TEST_F(SetupTest, NewSpecialTileIsExplainedOnceToAHuman) {
  for (int playerType : {PlayerHuman, PlayerMaster}) {
    SCOPED_TRACE(playerType);
    // The flags are global and the human's pass sets one, so they are cleared before each pass.
    gSystem->newTileHelpShown.fill(0);
    TGame game;
    game.style = StyleDragon;
    game.current = SideYang;
    // Round 1 deals no specials, so the Moves could not reach the hand before round 2.
    game.round = 1;  // this deal is round 2
    game.playerTypes[SideYang] = playerType;
    game.hand[1][SideYang] = TTile::Make(TileWood, 1, SideYang);
    game.decks[SideYang] = {TTile::Make(TileMove, 0, SideYang), TTile::Make(TileMove, 0, SideYang)};
    game.deckCounts[SideYang] = 2;
    EXPECT_EQ(game.FillHand(), 3);
    const bool human = playerType == PlayerHuman;
    EXPECT_EQ(gSystem->newTileHelpShown[TileMove], human ? 1 : 0);
    EXPECT_EQ(game.infoBox != nullptr, human);
    EXPECT_EQ(game.infoBoxSlot, human ? 2 : 0);  // the first Move, not the second
    // The arrow's anchor is an offset from the tile in slot 2: 336 + 54 = 390 across and 94 - 64 =
    // 30 down.
    EXPECT_EQ(game.arrowAnchorX, human ? 336 + 54 : 0);
    EXPECT_EQ(game.arrowAnchorY, human ? 94 - 64 : 0);
    // Also called in the computer's pass, where no box is open.
    game.CloseTileInfo();
    EXPECT_EQ(game.infoBox, nullptr);
    EXPECT_EQ(game.arrowAnchorX, 0);
  }
}

TEST_F(SetupTest, TutorialDealsTheScriptAndShortensTheDecks) {
  // Marks the help as already shown, so that the check below can see the tutorial clear it.
  gSystem->newTileHelpShown.fill(1);
  auto game = TGame::Create(StyleTutorial, DeckLarge, PlayerNovice, PlayerNovice, 0);
  EXPECT_EQ(game->playerTypes[SideYang], PlayerHuman);
  EXPECT_EQ(gSystem->newTileHelpShown, (std::array<int, 5>{}));
  EXPECT_EQ(DeckText(HandOf(*game, SideYang)), "W1 F1 W2");
  // The large deck's 25 tiles less the three dealt.
  EXPECT_EQ(game->deckCounts[SideYang], 22);
  // Three script entries are used up, and the index stands on the fourth.
  EXPECT_EQ(game->tutorialDeckIndex, 4);
  game->NextTurn();
  EXPECT_EQ(DeckText(HandOf(*game, SideYin)), "E1 W1 E1");
  EXPECT_EQ(game->hand[1][SideYin].owner, SideYin);
  EXPECT_EQ(game->tutorialSteps.size(), 20u);
  EXPECT_EQ(game->tutorialSteps[2].replyX, 6);
}

TEST_F(SetupTest, JoiningMachineSeesTheSeatsFromItsOwnSide) {
  // The seats depend on the multiplayer object's mode, so it has to exist before the game is
  // created.
  gMultiplayer = std::make_unique<TMultiplayer>();
  gMultiplayer->mode = NetModeJoin;
  // The host took yang: from the host's side yang is 0 (here) and yin -1 (there).
  auto game = CreateNetworkGame(StyleDragon, DeckSmall, 0, -1);
  EXPECT_EQ(game->playerTypes[SideYang], PlayerRemote);
  EXPECT_EQ(game->playerTypes[SideYin], PlayerHuman);
  EXPECT_EQ(game->localSide, SideYin);
  EXPECT_EQ(game->scoreAreaDx, -25);
  EXPECT_EQ(gSystem->networkGame, 1);
  // The same seat values now read from the host's side, so only the mode decides which side is
  // local.
  gMultiplayer->mode = NetModeHost;
  auto hosted = CreateNetworkGame(StyleDragon, DeckSmall, 0, -1);
  EXPECT_EQ(hosted->localSide, SideYang);
  // The object is global and would otherwise outlive this test.
  gMultiplayer.reset();
}

}  // namespace
