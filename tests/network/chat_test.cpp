// The chat panel: its history and scrolling, the lines taken over from the
// peer (counted once, cleaned of what the font cannot draw), and on the real
// game screen the input line, the toggle button and the held scroll button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "network/Chat.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "network/SlotProtocol.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/NetHost.h"
#include "shell/Gfx.h"
#include "shell/Mouse.h"
#include "tests/network/LobbyKit.h"

namespace {

using frontkit::Shot;
using lobbykit::BoardReady;
using lobbykit::OwnSlot;
using lobbykit::Script;
namespace script = platform::script;

// Exercises the chat first as a bare object on a game that is never drawn, then through scripted
// input on the running game screen. Lines typed here go into the history and into the local
// object's count and text slots; the peer's lines enter through Receive or ReceiveChatLine with a
// count that decides whether they are new. Both paths end in the same history, whose window of six
// lines starts at firstShown. The screen tests only queue steps: nothing in them happens until
// Run, so locals captured by reference must outlive that call.
String Numbered(const char16_t* text, int n) { return String(text) + platform::IntToString(n); }

class ChatTest : public ::testing::Test {
 protected:
  // The chat hangs on the network part of the game, so that must be in place before chat()
  // dereferences ChatOf. Playing yin here makes the peer yang.
  ChatTest() {
    game.localSide = SideYin;
    game.network = std::make_unique<TNetworkGame>(game);
  }
  TChat& chat() { return *ChatOf(game); }
  void AddLines(int n) {
    for (int i = 0; i < n; ++i) chat().AddLine(Numbered(u"line ", i), SideYang);
  }
  TGame game;
};

TEST_F(ChatTest, ANewLineScrollsToTheEndShowsTheChatAndFocusesTheInput) {
  chat().AddLine(u"", SideYang);
  EXPECT_TRUE(chat().lines.empty()) << "an empty line is not kept";
  EXPECT_EQ(game.showChat, 0);
  AddLines(51);
  ASSERT_EQ(chat().lines.size(), 50u) << "the 51st line removes the oldest";
  EXPECT_EQ(chat().lines.front().text, u"line 1");
  EXPECT_EQ(chat().lines.back().text, u"line 50");
  EXPECT_EQ(chat().lastIndex, 49);
  EXPECT_EQ(chat().firstShown, 44) << "the last six lines show";

  // Scrolled back and hidden, the next line still brings the end into view.
  chat().ScrollUp();
  chat().ScrollUp();
  game.showChat = 0;
  // Takes the focus away as well, so that the checks below can only pass if the new line restores
  // it.
  chat().SetInputFocus(0);
  chat().AddLine(u"news", SideYin);
  EXPECT_EQ(chat().firstShown, 44);
  EXPECT_EQ(game.showChat, 1);
  EXPECT_EQ(chat().IsInputActive(), 1);
  EXPECT_EQ(chat().lines.back().colour, SideYin);
}

TEST_F(ChatTest, ScrollingStaysWithinTheLinesAndShortHistoriesShowFromTheTop) {
  struct Case {
    int lines;
    const char* moves;  // u up, d down, e to the end
    int firstShown;
  };
  // The end position is the line count less six: 4 for ten lines, 0 for six, and -3 for three,
  // where scrolling changes nothing. From 4, seven steps up stop at 0 and ten down stop at 4
  // again.
  const Case cases[] = {
      {3, "u", -3}, {3, "d", -3}, {3, "e", -3},  {6, "u", 0},      {10, "", 4},
      {10, "uu", 2}, {10, "uuuuuuu", 0}, {10, "uuuuuuudddddddddd", 4}, {10, "uuue", 4},
  };
  for (const Case& c : cases) {
    TGame g;
    g.network = std::make_unique<TNetworkGame>(g);
    for (int i = 0; i < c.lines; ++i) ChatOf(g)->AddLine(u"x", SideYang);
    for (const char* m = c.moves; *m; ++m) {
      if (*m == 'u') ChatOf(g)->ScrollUp();
      if (*m == 'd') ChatOf(g)->ScrollDown();
      if (*m == 'e') ChatOf(g)->ScrollToEnd();
    }
    EXPECT_EQ(ChatOf(g)->firstShown, c.firstShown) << c.lines << " lines, moves " << c.moves;
  }
}

// A line is new only if its count is above the last one taken. Here 1 is taken, the second 1
// ignored, 2 taken without text, 4 taken across the gap, and 3 ignored as older than 4. Receiving
// leaves the count of lines sent from here alone.
TEST_F(ChatTest, APeersLineIsTakenOverOnceByItsCountAndShownInThePeersSide) {
  chat().Receive(1, u"hello");
  chat().Receive(1, u"hello again");  // the same count: the object changed for something else
  chat().Receive(2, u"");             // an empty line raises the count and shows nothing
  chat().Receive(4, u"third");        // a line in between was overwritten before it arrived
  chat().Receive(3, u"late");
  ASSERT_EQ(chat().lines.size(), 2u);
  EXPECT_EQ(chat().lines[0].text, u"hello");
  EXPECT_EQ(chat().lines[1].text, u"third");
  EXPECT_EQ(chat().lines[0].colour, SideYang) << "this machine plays yin, the peer yang";
  EXPECT_EQ(chat().lastReceivedCount, 4);
  EXPECT_EQ(chat().sentCount, 0);
}

TEST_F(ChatTest, APeersLineKeepsOnlyWhatTheFontDrawsAndIsCutToItsLimit) {
  // Of these characters the tab, the line break and U+263A go, while 0x7f and U+00E9 stay.
  String odd = u"a\tb\nc\x7f";
  odd += static_cast<char16_t>(0x263A);  // beyond the font's range
  odd += u"\u00e9";                       // within it
  EXPECT_EQ(CleanChatText(odd), String(u"abc\x7f\u00e9"));
  const String flood(1000, u'w');
  EXPECT_EQ(CleanChatText(flood).size(), static_cast<size_t>(TChat::kMaxReceivedLength));

  chat().Receive(1, u"\r\n\t");
  EXPECT_TRUE(chat().lines.empty()) << "nothing drawable is left: no line";
  // The count moves on even though no line was added, so the next line needs 2 to be taken.
  EXPECT_EQ(chat().lastReceivedCount, 1);
  ReceiveChatLine(game, 2, flood);
  ASSERT_EQ(chat().lines.size(), 1u);
  EXPECT_EQ(chat().lines[0].text.size(), static_cast<size_t>(TChat::kMaxReceivedLength));

  TGame noChat;
  ReceiveChatLine(noChat, 5, u"to nobody");  // a game without a chat ignores lines
  EXPECT_EQ(noChat.showChat, 0);
}

class ChatScreenTest : public ::testing::Test {
 protected:
  ChatScreenTest() { lobbykit::PrepareFolder(folder); }
  Script& StartNetworkGame() { return lobbykit::StartBelievedNetworkGame(steps); }
  harness::GameFolder folder;
  Script steps;
};

constexpr int kToggleX = 993, kToggleY = 132;

// Yang is played here, so typed lines carry that colour. The link carries no traffic, so what
// would be sent is read from the local object's slots, and the peer's lines are handed in
// directly.
TEST_F(ChatScreenTest, TypedLinesGoToThePeerAndTheToggleSwapsChatAndScores) {
  StartNetworkGame()
      .When(BoardReady,
            [] {
              EXPECT_EQ(gGame->showChat, 0);
              script::Click(1, kToggleX, kToggleY);
            })
      .Then([] {
        EXPECT_EQ(gGame->showChat, 1);
        EXPECT_EQ(ChatOf(*gGame)->IsInputActive(), 1) << "showing the chat focuses its input";
        script::TypeText("Hi yin!");
      })
      .When([] { return ChatOf(*gGame)->inputText == u"Hi yin!"; }, [] { script::KeyPress(platform::vk::Enter); })
      .Then([] {
        TChat& chat = *ChatOf(*gGame);
        ASSERT_EQ(chat.lines.size(), 1u);
        EXPECT_EQ(chat.lines[0].text, u"Hi yin!");
        EXPECT_EQ(chat.lines[0].colour, SideYang);
        EXPECT_EQ(chat.inputText, u"") << "the input is emptied after sending";
        EXPECT_EQ(OwnSlot(NetSlotChatCount), 1);
        EXPECT_EQ(platform::ReplicatedObjectFetchText(*gMultiplayer->localObject, NetSlotChatText), u"Hi yin!");
        EXPECT_EQ(chat.IsInputActive(), 1) << "the input keeps its focus";
        script::KeyPress(platform::vk::Enter);
      })
      .Then([] {
        EXPECT_EQ(OwnSlot(NetSlotChatCount), 2) << "an empty line still counts";
        EXPECT_EQ(ChatOf(*gGame)->lines.size(), 1u) << "but shows nothing";
        // Starts at 1 although two lines have gone out from here: sent and received lines are
        // counted separately.
        for (int i = 1; i <= 7; ++i) ReceiveChatLine(*gGame, i, Numbered(u"Peer line ", i));
      })
      .Then([] {
        Shot("game_chat");
        script::Click(1, kToggleX, kToggleY);
      })
      .Then([] {
        EXPECT_EQ(gGame->showChat, 0);
        EXPECT_EQ(ChatOf(*gGame)->IsInputActive(), 0);
        Shot("game_scores_network");
        // Carries on from 7; a count already used would be ignored and the chat would stay hidden.
        ReceiveChatLine(*gGame, 8, u"Are you there?");
        EXPECT_EQ(gGame->showChat, 1) << "a received line brings the chat back";
        EXPECT_EQ(ChatOf(*gGame)->IsInputActive(), 1);
      });
  EXPECT_TRUE(steps.Run(3000));
}

// Holding "up": one step with the press, the repeat armed at the first frame
// more than 800 ms into the hold, then a silent step at the first frame more
// than 150 ms after the arming or the step before.
TEST_F(ChatScreenTest, AHeldScrollButtonStepsOnceThenRepeatsAfterItsDelays) {
  // The scroll state at one look; neighbouring samples are compared later to find the arming and
  // the steps.
  struct Sample {
    int firstShown, repeating, lastRepeat;
  };
  std::vector<Sample> samples;
  int holdStart = 0;
  StartNetworkGame()
      .When(BoardReady,
            [] {
              // Fills the history to its limit, which leaves 44 steps of room above the window.
              for (int i = 1; i <= 50; ++i) ReceiveChatLine(*gGame, i, Numbered(u"Line ", i));
              script::MouseMove(959, 30);
            })
      .Then([] {
        // Stops here if the pointer is not on the scroll button, since the press would then test
        // nothing.
        ASSERT_TRUE(gMouse->IsOverImage(*gGfx->gameButtons, 944, 15, 5));
        EXPECT_EQ(ChatOf(*gGame)->firstShown, 44);
        script::MouseButton(1, true);
      })
      .When(
          [&] {
            const TChat& c = *ChatOf(*gGame);
            // The condition doubles as the recorder: each look adds a sample. At one look per 17
            // ms frame, 90 of them span about 1.5 s, room for the 800 ms delay and several
            // repeats.
            samples.push_back({c.firstShown, c.repeating, c.lastRepeat});
            return samples.size() >= 90;
          },
          [&] {
            // Read while the button is still down, before the release ends the hold.
            holdStart = ChatOf(*gGame)->holdStart;
            Shot("game_chat_scrolled");
            script::MouseButton(1, false);
          })
      .Then([] { EXPECT_EQ(ChatOf(*gGame)->buttonHeld, 0) << "letting go ends the hold"; });
  ASSERT_TRUE(steps.Run(3000));
  ASSERT_FALSE(samples.empty());
  EXPECT_EQ(samples.front().firstShown, 43) << "the press steps at once";
  EXPECT_EQ(samples.front().repeating, 0);
  int armedAt = 0;
  std::vector<int> stepTimes;
  for (size_t i = 1; i < samples.size(); ++i) {
    // The change from not repeating to repeating marks the arming, and lastRepeat then holds its
    // time. This is looked at before the step check so that a step is measured against a known
    // arming.
    if (samples[i].repeating && !samples[i - 1].repeating) armedAt = samples[i].lastRepeat;
    if (samples[i].firstShown < samples[i - 1].firstShown) {
      EXPECT_NE(armedAt, 0) << "no step before the repeat is armed";
      // A step moves lastRepeat to its own time, so the next delay is counted from there.
      stepTimes.push_back(samples[i].lastRepeat);
    }
  }
  constexpr int kFrameMs = 17;
  // Frames fall at whole steps, so a delay overshoots by at most one: with 17 ms frames the first
  // past 800 is at 816, and the first past 150 at 153.
  EXPECT_GT(armedAt - holdStart, 800);
  EXPECT_LE(armedAt - holdStart, 800 + kFrameMs);
  // Without enough steps the loop below would pass having checked little or nothing.
  ASSERT_GE(stepTimes.size(), 3u);
  int previous = armedAt;
  for (const int t : stepTimes) {
    EXPECT_GT(t - previous, 150);
    EXPECT_LE(t - previous, 150 + kFrameMs);
    previous = t;
  }
}

}  // namespace
