/*
 * Checks how a line of the options file is split into a key and a value, and how TSystem reads and
 * writes options.dat. The fixture works in an empty game folder. A test either writes raw text
 * there and loads it, or saves settings and then compares the bytes or reloads them. The port and
 * the time-out live in the global gMultiplayer, not in the system object, so that global has to
 * exist before a blank system is made, and a reload puts those values back into the shared object.
 */
#include <gtest/gtest.h>

#include "network/Multiplayer.h"
#include "shell/FileOption.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/support/Harness.h"

namespace {

TEST(FileOptionTest, ParsesKeyAndValue) {
  const struct { const char16_t* line; const char16_t* key; const char16_t* value; } cases[] = {
      {u"glDriver:\t1", u"glDriver", u"1"},
      {u"yangPlayer:\t3 ; a comment", u"yangPlayer", u"3"},
      {u"glDriver:1", u"glDriver", u""},            // the character after the colon is skipped
      {u"glDriver: 1", u"glDriver", u"1"},
      {u" glDriver:\t1", u" glDriver", u"1"},       // keys are not trimmed
      {u"; glDriver:\t1", u"", u""},                // comment line
      {u"no colon here", u"", u""},
      {u"hostIp:\t 10.0.0.1 \t", u"hostIp", u"10.0.0.1"},
      {u"a:\tb:c", u"a", u"b:c"},
      {u"lastYangName:\t", u"lastYangName", u""},
  };
  // One option object serves the whole table, so a row that expects an empty key and value also
  // proves that ParseLine clears what the row before left behind.
  TFileOption option;
  for (const auto& c : cases) {
    option.ParseLine(c.line);
    EXPECT_EQ(option.key, c.key) << platform::ToUtf8(c.line);
    EXPECT_EQ(option.value, c.value) << platform::ToUtf8(c.line);
  }
}

class OptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gMultiplayer = std::make_unique<TMultiplayer>();
    // Blank() takes its pointer from gMultiplayer, so the global has to be filled first.
    sys = Blank();
    sys->playerNames[1] = u"Yang Player";
    sys->playerNames[2] = u"Yin Player";
  }
  void TearDown() override { gMultiplayer.reset(); }
  // The port and the time-out are network play's settings, kept in the file.
  static std::unique_ptr<TSystem> Blank() {
    auto blank = std::make_unique<TSystem>(TSystem::Blank{});
    // The pointer carries no ownership. Systems made here share one TMultiplayer, so loading a
    // file into a second system changes the port for the first as well.
    blank->networkSettings = gMultiplayer.get();
    return blank;
  }
  void Load(const std::string& text) {
    folder.Write("options.dat", text);
    sys->LoadOptions();
  }

  harness::GameFolder folder{harness::GameFolder::Start::Empty, false};
  std::unique_ptr<TSystem> sys;
};

TEST_F(OptionsFileTest, InitialSettingsAreWrittenAsThirtyOneLines) {
  // With both depths equal, the gfxDepth line reads 32 whichever of the two is written.
  sys->fullScreenDepth = sys->colourDepth = 32;
  sys->SaveSettings();
  // The comparison is byte for byte, so key order, blank lines, CRLF ends and the nine decimals of
  // the volumes are part of the format. The 31 lines are 23 settings and 8 blank lines, one after
  // each group.
  EXPECT_EQ(folder.Read("options.dat"),
            "glDriver:\t0\r\ngfxDepth:\t32\r\n\r\n"
            "musicVol:\t0.500000000\r\nsoundVol:\t0.750000000\r\nclickVol:\t0.500000000\r\n\r\n"
            "yangPlayer:\t0\r\nyinPlayer:\t2\r\nmultiplayer:\t0\r\ngameStyle:\t0\r\ndeckSize:\t0\r\n\r\n"
            "hostIp:\t127.0.0.1\r\nport:\t8086\r\ntimeout:\t10000\r\n\r\n"
            "toolTips:\t1\r\nplayerPrompt:\t1\r\n\r\n"
            "lastYinName:\tYin Player\r\nlastYangName:\tYang Player\r\n\r\n"
            "played:\t1\r\n\r\n"
            "info0:\t0\r\ninfo1:\t0\r\ninfo2:\t0\r\ninfo3:\t0\r\ninfo4:\t0\r\n\r\n");
}

TEST_F(OptionsFileTest, WrittenSettingsReadBackTheSame) {
  sys->glDriver = 1;
  sys->colourDepth = 0;
  sys->musicVolume = 0.25f;
  sys->yinPlayerType = PlayerMaster;
  sys->gameStyle = StyleSolitaire;
  sys->hostIp = u"192.168.1.20";
  gMultiplayer->SetPort(9000);
  sys->playerNames[1] = u"Ann";
  sys->newTileHelpShown[3] = 1;
  sys->SaveSettings();
  const auto again = Blank();
  // The second system shares this object, where 9000 is still set. Without the change to 1 the
  // port check below would pass even if loading ignored the port.
  gMultiplayer->SetPort(1);
  again->LoadOptions();
  EXPECT_EQ(again->glDriver, 1);
  EXPECT_EQ(again->colourDepth, 0);
  EXPECT_FLOAT_EQ(again->musicVolume, 0.25f);
  EXPECT_EQ(again->yinPlayerType, PlayerMaster);
  EXPECT_EQ(again->gameStyle, StyleSolitaire);
  EXPECT_EQ(again->hostIp, u"192.168.1.20");
  EXPECT_EQ(gMultiplayer->Port(), 9000);
  EXPECT_EQ(again->playerNames[1], u"Ann");
  EXPECT_EQ(again->newTileHelpShown[3], 1);
  EXPECT_EQ(again->playedBefore, 1);
}

TEST_F(OptionsFileTest, ReadingRules) {
  Load("glDriver:\t2\r\n"             // only 1 selects OpenGL
       "gfxDepth:\t-1\r\n"            // negative: the detected depth
       "yangPlayer:\t7\r\n"           // out of range: ignored
       "yinPlayer:\t3 ; comment\r\n"
       "gameStyle:\t$3\r\n"           // hexadecimal
       "deckSize:\t%1\r\n"            // binary
       "info2:\t1\r\ninfo3:\t0\r\ninfo5:\t1\r\n"
       "debugMode:\t1\r\n"
       "lastYangName:\t\r\n"
       "x:\t1\r\n"
       "toolTips:\t500\r\ntoolTips:\t1500\r\n");  // the later line wins
  sys->fullScreenDepth = 24;
  EXPECT_EQ(sys->glDriver, 0);
  EXPECT_EQ(sys->yangPlayerType, PlayerHuman);
  // The value 3 is taken although a comment follows it; the default would have been 2,
  // PlayerAcolyte.
  EXPECT_EQ(sys->yinPlayerType, PlayerAdept);
  EXPECT_EQ(sys->gameStyle, StyleTiger);
  EXPECT_EQ(sys->deckSize, DeckLarge);
  EXPECT_EQ(sys->newTileHelpShown[2], 1);
  EXPECT_EQ(sys->newTileHelpShown[3], 0);
  EXPECT_EQ(sys->showFps, 1);
  // An empty value counts as a value: it replaces the name given in SetUp instead of leaving it
  // alone.
  EXPECT_EQ(sys->playerNames[1], u"");
  EXPECT_EQ(sys->toolTipDelay, 1500);
}

TEST_F(OptionsFileTest, NegativeDepthMeansTheDetectedOne) {
  // Set before the load, because -1 is replaced by this depth while the file is read.
  sys->fullScreenDepth = 24;
  Load("gfxDepth:\t-1\n");
  EXPECT_EQ(sys->colourDepth, 24);
}

TEST_F(OptionsFileTest, DamagedFilesLeaveTheDefaults) {
  // The string of zero bytes needs its length spelled out, since construction from a plain literal
  // would stop at the first zero and give an empty string.
  const std::string damaged[] = {
      "", "glDri", std::string("\0\0\0\0", 4), "\xff\xfe:\t\x01\x02\r\n;;::\n:\n",
      std::string(5000, 'x'), "musicVol:\tloud\r\n"};
  for (const auto& text : damaged) {
    // A fresh system for each text, so that a value changed by one damaged file cannot hide or
    // cause a failure in the next round.
    sys = Blank();
    Load(text);
    EXPECT_EQ(sys->glDriver, 0);
    EXPECT_EQ(sys->yinPlayerType, PlayerAcolyte);
    EXPECT_EQ(sys->hostIp, u"127.0.0.1");
  }
  // After the loop sys still holds the last case, the musicVol line with a word for a value. The
  // unreadable number replaces the default of 0.5 with 0.
  EXPECT_FLOAT_EQ(sys->musicVolume, 0.0f);  // text that is no number reads as 0
}

TEST_F(OptionsFileTest, NamesKeepTheLowByteOfEachCharacter) {
  sys->playerNames[1] = u"\u00e9\u0141x";  // é, Ł
  sys->SaveSettings();
  // U+00E9 becomes the byte E9, while U+0141 loses its high byte and becomes 41, the letter A.
  EXPECT_NE(folder.Read("options.dat").find("lastYangName:\t\xe9\x41x\r\n"), std::string::npos);
}

}  // namespace
