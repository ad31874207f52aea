// The scripted lesson: its panel for each step, the end of the game after the
// last board step, and the whole lesson played by clicks on the real program,
// from the first run's PLAY TUTORIAL to "Finish".
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/QuickSave.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "platform/Headless.h"
#include "shell/Constants.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Utils.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/game/FrameRun.h"
#include "tests/game/GameShell.h"
#include "tests/game/PlayKit.h"
#include "tests/support/Harness.h"
#include "tests/support/LabelContrast.h"

namespace {

using framerun::GameFrame;
using framerun::OnTheBoard;
using framerun::TurnRecord;
using frontkit::Settled;
using frontkit::Shot;
using playkit::Script;
namespace script = platform::script;

int SlotCount(const TGame& g) {
  int n = 0;
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) n += g.board[x][y].isSlot;
  }
  return n;
}

using TutorialTest = GameShellTest;

TEST_F(TutorialTest, StartsAgainstTheComputerAtTheFirstStep) {
  // Whatever the new-game screen passes, the learner is yang and the computer answers.
  auto game = TGame::Create(StyleTutorial, DeckSmall, PlayerAdept, PlayerHuman, 0);
  EXPECT_EQ(game->playerTypes[SideYang], PlayerHuman);
  EXPECT_EQ(game->playerTypes[SideYin], PlayerNovice);
  EXPECT_EQ(game->current, SideYang);
  EXPECT_EQ(game->tutorialStep, 1);
  ASSERT_TRUE(game->infoBox);
  EXPECT_EQ(game->infoBox->text, game->tutorialSteps[1].text);
  EXPECT_EQ(SlotCount(*game), 0) << "a text step leaves no cell to play";

  auto kept = TGame::Create(StyleTutorial, DeckSmall, PlayerHuman, PlayerMaster, 0);
  EXPECT_EQ(kept->playerTypes[SideYin], PlayerMaster);
}

TEST_F(TutorialTest, EachStepsPanelStandsWhereItsScreenWantsIt) {
  auto game = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
  for (int step = 1; step <= 19; ++step) {
    game->tutorialStep = step;
    game->infoBoxSlot = -1;
    game->arrowAnchorX = 746;
    game->ShowTutorialStep(0);
    SCOPED_TRACE(step);
    ASSERT_TRUE(game->infoBox);
    EXPECT_EQ(game->infoBox->x, step <= 16 ? 20 : 592);
    EXPECT_EQ(game->infoBox->y, 500);
    EXPECT_EQ(game->infoBox->margin, 10);
    EXPECT_EQ(game->infoBox->text, game->tutorialSteps[step].text);
    EXPECT_EQ(game->infoBox->mouseReleased, 0) << "the press on Next must not drag the new panel";
    EXPECT_EQ(game->infoBoxSlot, 0);
    EXPECT_EQ(game->arrowAnchorX, 0);
    EXPECT_EQ(game->tutorialStep, step) << "advance 0 shows the step again";
  }
}

TEST_F(TutorialTest, AdvancingMovesTheOnlySlotToTheNewTarget) {
  auto game = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
  gSystem->screen = ScreenGame;
  game->ShowTutorialStep(1);
  EXPECT_EQ(game->tutorialStep, 2);
  EXPECT_EQ(SlotCount(*game), 1);
  EXPECT_EQ(game->board[6][3].isSlot, 1);
  game->ShowTutorialStep(1);
  EXPECT_EQ(game->tutorialStep, 3);
  EXPECT_EQ(SlotCount(*game), 0);
}

TEST_F(TutorialTest, AnArrowStepPointsAtItsScreenPoint) {
  auto game = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
  game->tutorialStep = 13;
  game->ShowTutorialStep(0);
  game->TutorialUpdate();
  EXPECT_EQ(game->infoBoxSlot, -1);
  EXPECT_EQ(game->arrowAnchorX, 970);
  EXPECT_EQ(game->arrowAnchorY, 46);
  game->ShowTutorialStep(1);
  EXPECT_EQ(game->arrowAnchorX, 0) << "the next step takes the arrow away";
}

TEST_F(TutorialTest, NextAfterTheLastBoardStepEndsTheGameAndOffersDragonNext) {
  gSystem->gameStyle = StyleTutorial;
  gSystem->yangPlayerType = PlayerAdept;
  auto game = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
  game->tutorialStep = 16;
  game->scores[TileFire][kSeng][SideYang] = 3;  // yang leads: a claim with style 0
  game->ShowTutorialStep(1);
  EXPECT_EQ(game->gameOver, 1);
  EXPECT_EQ(gSystem->targetScreen, ScreenGameOver);
  EXPECT_EQ(game->tutorialStep, 16) << "the result screen moves on to 17 itself";
  EXPECT_EQ(gSystem->gameStyle, StyleDragon);
  EXPECT_EQ(gSystem->yangPlayerType, PlayerHuman);
  EXPECT_EQ(gSystem->nameEntryPending, 0) << "the lesson has no high-score table";
}

TEST_F(TutorialTest, AContinuedLessonShowsItsSavedStepAgain) {
  harness::GameFolder folder(harness::GameFolder::Start::Empty, false);
  auto game = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
  game->ShowTutorialStep(1);
  game->SaveQuick();
  auto back = TGame::Create(StyleContinue, 0, 0, 0, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->tutorialStep, 2);
  ASSERT_TRUE(back->infoBox);
  EXPECT_EQ(back->infoBox->text, back->tutorialSteps[2].text);
  EXPECT_EQ(SlotCount(*back), 1);
  EXPECT_EQ(back->board[6][3].isSlot, 1);
  EXPECT_EQ(back->tutorialDeckIndex, 4) << "the deal goes on where it stopped";
}

// A lesson turn that cannot be played passes instead of waiting for ever:
// the learner's placement step whose cell is taken or whose tile is not in
// hand, reached at the start of a turn or by "Next"; yin to answer a step that
// has no answer, or whose answer's cell is taken. Nothing flies onto a tile.
TEST_F(TutorialTest, ATurnTheLessonCannotPlayPasses) {
  const auto lesson = [](int side, int step) {
    auto game = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
    game->current = side;
    game->tutorialStep = step;
    game->turnDone = 0;
    return game;
  };
  const auto yinAnswers = [](TGame& g) {
    g.cpuArmed = 0;
    g.CpuTurn(1);
    g.CpuTurn(1);
  };
  {
    SCOPED_TRACE("the learner's turn begins at step 2, whose cell (6, 3) is taken");
    auto game = lesson(SideYin, 1);
    game->SetBoardCell(6, 3, SideYin, TileFire, 1, 0);
    game->NextTurn();
    EXPECT_EQ(game->tutorialStep, 2);
    EXPECT_EQ(game->turnDone, 1) << "the learner's turn passes";
    EXPECT_FALSE(game->hand[1][SideYang].Empty()) << "nothing is set aside in the lesson";
  }
  {
    SCOPED_TRACE("Next onto step 6, whose cell (5, 4) is taken");
    auto game = lesson(SideYang, 5);
    game->SetBoardCell(5, 4, SideYin, TileFire, 1, 0);
    game->AdvanceLesson();
    EXPECT_EQ(game->tutorialStep, 6);
    EXPECT_EQ(game->turnDone, 1);
  }
  {
    SCOPED_TRACE("Next onto step 9, whose tile is not in hand");
    auto game = lesson(SideYang, 8);
    game->SetHandSlot(3, SideYang, 0, 0, 0);
    game->AdvanceLesson();
    EXPECT_EQ(game->tutorialStep, 9);
    EXPECT_EQ(game->turnDone, 1);
  }
  {
    SCOPED_TRACE("Next onto step 2, which can be played");
    auto game = lesson(SideYang, 1);
    game->AdvanceLesson();
    EXPECT_EQ(game->tutorialStep, 2);
    EXPECT_EQ(game->turnDone, 0);
  }
  {
    SCOPED_TRACE("yin to answer step 1, a text step");
    auto game = lesson(SideYin, 1);
    yinAnswers(*game);
    EXPECT_EQ(game->animating, 0);
    EXPECT_EQ(game->turnDone, 1) << "yin's turn passes";
  }
  {
    SCOPED_TRACE("yin to answer step 2, whose answer's cell (6, 4) is taken");
    auto game = lesson(SideYin, 2);
    game->SetHandSlot(1, SideYin, SideYin, TileWater, 1);
    game->SetBoardCell(6, 4, SideYang, TileWood, 2, 0);
    yinAnswers(*game);
    EXPECT_EQ(game->animating, 0) << "nothing flies onto the tile";
    EXPECT_EQ(game->turnDone, 1) << "yin's turn passes";
    EXPECT_EQ(game->board[6][4].owner, SideYang);
    EXPECT_EQ(game->board[6][4].kind, TileWood);
    EXPECT_EQ(game->hand[1][SideYin].kind, TileWater) << "the answer stays in hand";
    EXPECT_EQ(game->selectedSlot, 0);
  }
}

// A lesson saved at any moment goes on as the lesson it was saved from.

// The learner, one action a frame while the lesson waits: "Next" on a text or
// arrow step; on a placement step the highlighted tile, then its cell.
void LearnerActs(TGame& g) {
  if (g.gameOver || g.current != SideYang || g.turnDone || g.animating || gSystem->effectsAnimating ||
      gSystem->inputBlocked) {
    return;
  }
  const TTutorial& step = g.tutorialSteps[g.tutorialStep];
  if (step.handSlot <= 0) {
    g.AdvanceLesson();
  } else if (g.selectedSlot == 0) {
    g.selectedSlot = step.handSlot;
  } else {
    g.PlayHeldTile(step.targetX, step.targetY);
  }
}

class LessonRun : public framerun::FolderGameTest {
 protected:
  // Plays the lesson in gGame to its end, recording each turn or step as it
  // begins and the end itself; `eachFrame` runs after every frame.
  static void PlayToTheEnd(std::vector<std::string>& records, const std::function<void()>& eachFrame = {}) {
    std::pair<int, int> shown{gGame->current, gGame->tutorialStep};
    for (int frame = 0; frame < kFrameLimit && !gGame->gameOver; ++frame) {
      LearnerActs(*gGame);
      GameFrame(*gGame);
      const std::pair<int, int> now{gGame->current, gGame->tutorialStep};
      if (now != shown || gGame->gameOver) records.push_back(TurnRecord(*gGame));
      shown = now;
      if (eachFrame) eachFrame();
    }
    EXPECT_EQ(gGame->gameOver, 1) << "the lesson did not end within " << kFrameLimit << " frames";
  }

  static constexpr int kFrameLimit = 20000;
};

// The lesson is quick-saved at every frame, as leaving it then would save it,
// and goes on as the lesson nobody left; each file that says something new is
// continued and played to the end. Every continued lesson takes the turns the
// original took from there, board for board, and ends as it does.
TEST_F(LessonRun, SavedAtAnyFrameItGoesOnAsItWasPlayed) {
  std::vector<std::string> unsaved;
  OnTheBoard(TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0));
  PlayToTheEnd(unsaved);
  OnTheBoard(TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0));
  struct Save {
    std::string bytes;
    size_t recordsBefore;
  };
  std::map<std::string, Save> saves;  // by content, the clock left out
  std::vector<std::string> original;
  const auto saveNow = [&] {
    gGame->SaveQuick();
    std::string bytes = folder_->Read(kQuickSaveFile);
    std::string content = bytes;
    content.replace(quicksave::kClockOffset, 4, 4, '\0');
    saves.emplace(content, Save{bytes, original.size()});
  };
  PlayToTheEnd(original, [&] {
    if (!gGame->gameOver) saveNow();
  });
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(original, unsaved) << "the lesson held in memory went another way";
  ASSERT_GE(saves.size(), original.size()) << "every turn and step saves something new";

  for (const auto& [content, save] : saves) {
    folder_->Write(kQuickSaveFile, save.bytes);
    auto continued = TGame::Create(StyleContinue, 0, 0, 0, 0);
    ASSERT_TRUE(continued);
    OnTheBoard(std::move(continued));
    std::vector<std::string> records;
    PlayToTheEnd(records);
    ASSERT_FALSE(HasFailure()) << "continued from after record " << save.recordsBefore;
    const std::string from = "continued from after record " + std::to_string(save.recordsBefore);
    ASSERT_LE(records.size(), original.size()) << from;
    const std::vector<std::string> expected(original.end() - static_cast<long>(records.size()), original.end());
    ASSERT_EQ(records, expected) << from;
    // Saved within a turn, the turn is played again; saved once it was made,
    // the file goes on with the turn that follows.
    const size_t left = original.size() - save.recordsBefore;
    ASSERT_TRUE(records.size() == left || records.size() + 1 == left) << from << ": " << records.size() << " records";
  }
}

// The whole lesson by clicks, headless.

// The lesson waits for the learner at `step`: yang to move, nothing flying or
// bursting, the board taking clicks.
bool LessonWaitsAt(int step) {
  return playkit::BoardReady() && gGame->tutorialStep == step && gGame->current == SideYang &&
         gGame->turnDone == 0 && gGame->animating == 0 && gSystem->effectsAnimating == 0 &&
         gGame->infoBox != nullptr;
}

void ClickPanelButton() {
  script::Click(1, gGame->infoBox->x + 352, gGame->infoBox->y + 220);
}

// The tile each placement step's text names, as the scripted deal brings it.
const std::map<int, int> kLessonTile = {{2, TileWood},  {6, TileFire},   {7, TileWood},
                                        {9, TileFire},  {11, TileEarth}, {12, TileEarth},
                                        {15, TileEarth}};

// Any free cell but the lesson's target.
CellPos WrongCell(const TTutorial& step) {
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      const TTile& c = gGame->board[x][y];
      if (c.x != 0 && c.owner == 0 && (x != step.targetX || y != step.targetY)) return {x, y};
    }
  }
  return {0, 0};
}

// The arrow bobs from its anchor towards the lower left by up to 23.5 pixels;
// at no point of the way may it lie on the text it stands beside. A text's
// ink, with its outline, fills its line down to where descenders begin.
void ExpectArrowClearOf(const contrast::DrawnText* text, float anchorX, float anchorY, const char* what) {
  ASSERT_TRUE(text) << what << " is drawn";
  ASSERT_TRUE(gGfx->arrow);
  for (float bob = 0.0f; bob >= -23.5f; bob -= 0.5f) {
    const int x = static_cast<int>(anchorX + bob), y = static_cast<int>(anchorY - bob);
    EXPECT_FALSE(ImageTouchesRect(*gGfx->arrow, x, y, 0, text->x - 1, text->y, text->w + 2, text->h * 4 / 5))
        << "the arrow at (" << x << ", " << y << ") lies on " << what;
  }
}

// Yang's score texts on a column of the score area, the Seng count and then
// the Ko count.
std::vector<const contrast::DrawnText*> YangScore(const contrast::Recorder& recorder, int columnX) {
  std::vector<const contrast::DrawnText*> texts;
  for (const contrast::DrawnText& t : recorder.Last()) {
    if (t.outlined && t.y == 83 && t.x >= columnX && t.x < columnX + 45) texts.push_back(&t);
  }
  return texts;
}

// What an arrow must leave uncovered: boxes of text and the round symbols.
struct Keep {
  std::vector<const contrast::DrawnText*> texts;
  struct Circle {
    double x, y, r;
  };
  std::vector<Circle> circles;
  bool Holds(double x, double y) const {
    for (const auto* t : texts) {
      if (x >= t->x - 1 && x < t->x + t->w + 1 && y >= t->y && y < t->y + t->h * 4 / 5) return true;
    }
    for (const Circle& c : circles) {
      if (std::hypot(x - c.x, y - c.y) <= c.r) return true;
    }
    return false;
  }
};

// A tile's element symbol and the badge with its points below it; an empty
// cell keeps the same room for the tile to come.
Keep TileFace(int x, int y) { return {{}, {{x + 0.0, y - 8.0, 25}, {x + 0.0, y + 35.0, 11}}}; }

// The sine of the angle between two directions.
double Sine(double ax, double ay, double bx, double by) {
  return (ax * by - ay * bx) / (std::hypot(ax, ay) * std::hypot(bx, by) + 1e-9);
}

// The arrow, as the game draws it for a thing at (targetX, targetY), points
// at it all along its bob: its axis, from the middle of its body to its tip
// (the opaque pixel furthest towards the lower left), runs the way of the
// line from the arrow's place to the thing, the thing lies ahead of the tip
// on it, and nearer the tip than the body; at the far end the tip has come
// within `reach` pixels of the thing's middle and no nearer than `rim`; and
// at no point of the way does any of it lie on what is to be kept in view.
void ExpectArrowPointsAt(int targetX, int targetY, double rim, double reach, const Keep& keep,
                         const std::string& what) {
  const platform::Image& arrow = *gGfx->arrow;
  int tipX = 0, tipY = 0;
  double furthest = -1e9, bodyX = 0, bodyY = 0, opaque = 0;
  for (int py = 0; py < arrow.Height(); ++py) {
    for (int px = 0; px < arrow.Width(); ++px) {
      if (arrow.AlphaAt(0, px, py) < 128) continue;
      bodyX += px, bodyY += py, opaque += 1;
      const double along = -54.0 * px + 64.0 * py;
      if (along > furthest) furthest = along, tipX = px, tipY = py;
    }
  }
  ASSERT_GT(opaque, 0);
  bodyX /= opaque, bodyY /= opaque;
  EXPECT_LT(std::abs(Sine(tipX - bodyX, tipY - bodyY, -54, 64)), 0.1) << "the arrow points aside";
  for (float bob = 0.0f; bob >= -23.5f; bob -= 0.5f) {
    const int x = static_cast<int>(targetX + 54 + bob), y = static_cast<int>(targetY - 64 - bob);
    const double tx = x - arrow.HandleX() + tipX, ty = y - arrow.HandleY() + tipY;
    const double bx = x - arrow.HandleX() + bodyX, by = y - arrow.HandleY() + bodyY;
    const double tipToTarget = std::hypot(targetX - tx, targetY - ty);
    EXPECT_LT(std::abs(Sine(tx - bx, ty - by, targetX - tx, targetY - ty)), 0.35)
        << what << ": from (" << x << ", " << y << ") the tip points aside";
    EXPECT_LT(tipToTarget, std::hypot(targetX - bx, targetY - by)) << what << ": the tip faces away";
    if (bob == -23.5f) {
      EXPECT_LE(tipToTarget, reach) << what << ": the tip stops short";
      EXPECT_GE(tipToTarget, rim) << what << ": the tip runs into it";
    }
    bool covers = false;
    for (int py = 0; py < arrow.Height() && !covers; ++py) {
      for (int px = 0; px < arrow.Width() && !covers; ++px) {
        covers = arrow.AlphaAt(0, px, py) >= 32 && keep.Holds(x - arrow.HandleX() + px, y - arrow.HandleY() + py);
      }
    }
    EXPECT_FALSE(covers) << what << ": the arrow at (" << x << ", " << y << ") covers it";
  }
}

// A hand tile or a cell: the tip meets the hexagon's rim, 50 pixels out on
// the arrow's line.
void ExpectArrowPointsAtTile(int x, int y, const std::string& what) {
  ExpectArrowPointsAt(x, y, 46, 58, TileFace(x, y), what);
}

void AddPlacementStep(Script& steps, int s, const TTutorial& step, const contrast::Recorder* recorder) {
  steps.When([s] { return LessonWaitsAt(s); },
             [s, step, recorder] {
               EXPECT_EQ(gGame->hand[step.handSlot][SideYang].kind, kLessonTile.at(s)) << "step " << s;
               EXPECT_EQ(SlotCount(*gGame), 1) << "step " << s;
               EXPECT_EQ(gGame->board[step.targetX][step.targetY].isSlot, 1) << "step " << s;
               if (s == 6) Shot("tutorial_placement_step");
               const TTile& tile = gGame->hand[step.handSlot][SideYang];
               ExpectArrowPointsAtTile(tile.x, tile.y, "step " + std::to_string(s) + "'s hand tile");
               if (recorder) {
                 ExpectArrowClearOf(recorder->Find("Yang Turn"), tile.x + 54.0f, tile.y - 64.0f,
                                    "the turn line beside the highlighted hand tile");
                 // The first hand tile's arrow also passes left of the deck
                 // count; the second's anchor lies on that line.
                 if (step.handSlot == 1) {
                   ExpectArrowClearOf(recorder->Find("Tiles in deck: 22"), tile.x + 54.0f, tile.y - 64.0f,
                                      "the deck count beside the first hand tile");
                 }
               }
               Shot("tutorial_hand_tile_" + std::to_string(s));
               // Another hand tile cannot be taken.
               playkit::ClickHandSlot(step.handSlot == 1 ? 2 : 1);
             })
      .Then([step] {
        EXPECT_EQ(gGame->selectedSlot, 0);
        playkit::ClickHandSlot(step.handSlot);
      })
      .Then([s, step] {
        EXPECT_EQ(gGame->selectedSlot, step.handSlot);
        const TTile& cell = gGame->board[step.targetX][step.targetY];
        ExpectArrowPointsAtTile(cell.x, cell.y, "step " + std::to_string(s) + "'s target cell");
        Shot("tutorial_held_tile_" + std::to_string(s));
        const CellPos wrong = WrongCell(step);
        playkit::ClickCell(wrong.x, wrong.y);
      })
      .Then([step] {
        EXPECT_EQ(gGame->turnDone, 0) << "only the lesson's cell takes the tile";
        EXPECT_EQ(gGame->selectedSlot, step.handSlot);
        playkit::ClickCell(step.targetX, step.targetY);
      })
      .Then([step] {
        // A move with nothing to resolve passes the turn within these frames.
        EXPECT_TRUE(gGame->turnDone == 1 || gGame->current == SideYin);
        EXPECT_EQ(gGame->board[step.targetX][step.targetY].owner, SideYang);
        EXPECT_EQ(gGame->tutorialSteps[gGame->tutorialStep].targetX, 0) << "the placed target is cleared";
      });
}

TEST(TutorialScenario, TheWholeLessonFromTheWelcomeToFinish) {
  harness::GameFolder folder;  // first run: the welcome offers the tutorial
  const std::vector<TTutorial> lesson = TutorialStepsScript();
  contrast::Recorder recorder;
  Script steps;
  steps.EveryFrame([&recorder] { recorder.FrameEnds(); }).OnScreen(ScreenMainMenu, [&recorder] {
    recorder.Listen();
    EXPECT_EQ(gSystem->playedBefore, 0);
    script::Click(1, 666, 443);  // PLAY TUTORIAL
  });
  int yinSlotOne = 0;
  for (int s = 1; s <= 16; ++s) {
    const TTutorial& step = lesson[s];
    if (step.handSlot > 0) {
      AddPlacementStep(steps, s, step, &recorder);
      steps.When([] { return gGame->current == SideYin; },
                 [&yinSlotOne] {
                   EXPECT_FALSE(gGame->infoBox) << "no panel while yin answers";
                   yinSlotOne = gGame->hand[1][SideYin].kind;
                 })
          .When([s] { return LessonWaitsAt(s + 1); },
                [step, &yinSlotOne] {
                  const TTile& reply = gGame->board[step.replyX][step.replyY];
                  EXPECT_EQ(gGame->lastMoveX, step.replyX);
                  EXPECT_EQ(gGame->lastMoveY, step.replyY);
                  EXPECT_EQ(reply.kind, yinSlotOne) << "yin answers with its first hand tile";
                });
      continue;
    }
    steps.When([s] { return LessonWaitsAt(s); }, [s, step, &recorder] {
      EXPECT_EQ(gGame->infoBox->x, 20);
      EXPECT_EQ(gGame->infoBox->y, 500);
      EXPECT_EQ(SlotCount(*gGame), 0) << "step " << s;
      if (s == 1) Shot("tutorial_first_step");
      if (s == 4) Shot("tutorial_lesson_one");
      if (s == 14) Shot("tutorial_lesson_three");
      if (s == 8 || s == 13) {
        // The score area's column the step speaks of: its symbol and yang's
        // figures below it, which the arrow points at from above and to the
        // right, coming within a few pixels of the figures' top.
        const bool fire = s == 8;
        EXPECT_EQ(gGame->scores[fire ? TileFire : TileWater][fire ? kSeng : kKo][SideYang], 1)
            << (fire ? "the fire just created" : "yin's water destroyed");
        EXPECT_EQ(gGame->arrowAnchorX, fire ? 746 : 970);
        EXPECT_EQ(gGame->arrowAnchorY, 46);
        const auto score = YangScore(recorder, fire ? 695 : 897);
        ASSERT_EQ(score.size(), 2u) << "yang's Seng and Ko counts";
        EXPECT_EQ(score[0]->Utf8() + score[1]->Utf8(), fire ? "1/0" : "0/1");
        // The column's symbol and, beside fire, earth's, where the arrow's
        // body stands.
        Keep keep{score, {{fire ? 709.0 : 911.0, 55, 16.5}}};
        if (fire) keep.circles.push_back({776, 55, 16.5});
        ExpectArrowPointsAt(gGame->arrowAnchorX - 54, gGame->arrowAnchorY + 64, 25, 56, keep,
                            "step " + std::to_string(s) + "'s score column");
        Shot("tutorial_arrow_step_" + std::to_string(s));
      }
      if (s == 16) {
        EXPECT_EQ(gGame->tutorialDeckIndex, 20) << "nineteen scripted tiles dealt";
        EXPECT_EQ(gGame->board[6][4].owner, SideYang) << "yin's earth transformed";
      }
      // During a text step no hand tile can be taken.
      playkit::ClickHandSlot(1);
    });
    if (s == 4) {
      // The learner may drag the panel; its button goes with it.
      steps.Then([] {
             EXPECT_EQ(gGame->selectedSlot, 0);
             script::MouseMove(200, 560);
             script::MouseButton(1, true);
           })
          .Then([] { script::MouseMove(300, 460); })
          .Then([] {
            script::MouseButton(1, false);
            EXPECT_EQ(gGame->infoBox->x, 120);
            EXPECT_EQ(gGame->infoBox->y, 400);
          });
    }
    steps.Then([] {
      EXPECT_EQ(gGame->selectedSlot, 0);
      ClickPanelButton();
    });
  }
  steps.When([] { return Settled(ScreenGameOver) && gGame && gGame->tutorialStep == 17; }, [] {
    EXPECT_EQ(gGame->infoBox->x, 592);
    EXPECT_EQ(gGame->infoBox->y, 500);
    Shot("tutorial_result_step");
    ClickPanelButton();
  });
  steps.Then([] {
         EXPECT_EQ(gGame->tutorialStep, 18);
         ClickPanelButton();
       })
      .Then([] {
        EXPECT_EQ(gGame->tutorialStep, 19);
        Shot("tutorial_finish");
        ClickPanelButton();  // "Finish" stands a little further left, within reach
      })
      .OnScreen(ScreenMainMenu, [] {
        EXPECT_FALSE(gGame) << "the finished lesson is dropped";
        EXPECT_EQ(gSystem->gameStyle, StyleDragon);
        EXPECT_EQ(gSystem->yangPlayerType, PlayerHuman);
      });
  EXPECT_TRUE(steps.Run(20000));
}

// The close request asked while yin's answer flies waits for input to open,
// which is the frame of the landing: the program quits with the lesson saved
// in that frame, and after a restart CONTINUE GAME goes on at the next step
// with yin's answer where it landed.
TEST(TutorialScenario, ALessonClosedWhileYinsAnswerFliesGoesOnAtTheNextStep) {
  harness::GameFolder folder;
  playkit::WriteOptions(folder);
  TTile landed;
  Script first;
  playkit::StartGame(first, {StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice})
      .When([] { return LessonWaitsAt(1); }, ClickPanelButton)
      .When([] { return LessonWaitsAt(2); }, [] { playkit::ClickHandSlot(1); })
      .Then([] { playkit::ClickCell(6, 3); })
      .When([] { return gGame->current == SideYin && gGame->animating == 1; },
            [] { script::RequestClose(); })
      .When([] { return frontkit::Heading(ScreenQuit); },
            [&landed] {
              EXPECT_EQ(gGame->turnDone, 1) << "the close waited for the landing";
              landed = gGame->board[6][4];
            });
  ASSERT_TRUE(first.Run());
  ASSERT_EQ(landed.owner, SideYin);
  ASSERT_EQ(landed.kind, TileEarth) << "yin's first scripted tile";

  Script second;
  second.OnScreen(ScreenMainMenu, [] { script::Click(1, 670, 343); })  // CONTINUE GAME
      .When(playkit::BoardReady,
            [] {
              EXPECT_EQ(gGame->current, SideYang);
              EXPECT_EQ(gGame->tutorialStep, 3) << "the step that follows yin's answer";
            })
      .When([] { return LessonWaitsAt(3); }, [] {
        EXPECT_EQ(gGame->board[6][3].owner, SideYang);
        EXPECT_EQ(gGame->board[6][3].kind, TileWood);
        EXPECT_EQ(gGame->board[6][4].owner, SideYin);
        EXPECT_EQ(gGame->board[6][4].kind, TileEarth) << "nothing flew onto yin's answer";
        EXPECT_EQ(gGame->tutorialDeckIndex, 8) << "the deal goes on where it stopped";
        Shot("tutorial_continued_after_close");
      });
  EXPECT_TRUE(second.Run());
}

}  // namespace
