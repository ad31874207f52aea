/*
 * Checks the high-score table in data.dat and the tips in tips.dat as TSystem reads and writes
 * them. Score tests write a file, look at or alter its bytes at offsets taken from the records
 * constants, and read it back. Tips go into the global gTips, which outlives a test, so the
 * fixture clears it on both sides. A bad score file ends the process, and those cases therefore
 * run as death tests.
 */
#include <gtest/gtest.h>

#include "shell/Globals.h"
#include "shell/RecordsFormat.h"
#include "shell/System.h"
#include "tests/support/Harness.h"

namespace {

using harness::GameFolder;

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { gTips.clear(); }
  void TearDown() override { gTips.clear(); }

  GameFolder folder{GameFolder::Start::Empty, false};
  TSystem sys{TSystem::Blank{}};
};

TEST_F(RecordsTest, RowsSurviveAWriteAndARead) {
  // Names fill a field of eleven characters: shorter ones come back padded with spaces and longer
  // ones cut, so the fourteen characters of the third row lose their last three.
  const struct { const char16_t* name; const char16_t* readBack; int score; int stored; } rows[] = {
      {u"Ann", u"Ann        ", 45, 45},
      {u"Elevenchars", u"Elevenchars", 127, 127},
      {u"Fourteen chars", u"Fourteen ch", 12, 12},
      {u"Big", u"Big        ", 200, 127},  // kept at the largest score the byte can hold
  };
  for (int i = 0; i < 4; ++i) {
    // Style and rank both move with i, giving (1, 3), (2, 4), (3, 5) and (4, 6), so mixing up the
    // two indices would misplace a row.
    THighScore& row = sys.highScores[i + 1][i + 3];
    row.name = rows[i].name;
    row.side = SideYin;
    row.opponentType = PlayerMaster;
    row.deck = DeckLarge;
    row.seconds = 125 + i;
    row.score = rows[i].score;
  }
  sys.WriteHighScores();
  const std::string bytes = folder.Read("data.dat");
  ASSERT_EQ(bytes.size(), records::kFileSize);
  EXPECT_EQ(bytes.substr(0, 4), "data");
  EXPECT_EQ(static_cast<uint8_t>(bytes.back()), records::kEndMarker);
  const size_t seconds = records::RecordOffset(1, 3) + records::kOffSeconds;
  // 125 seconds is 7d in hexadecimal, stored in eight bytes with the lowest first.
  EXPECT_EQ(bytes.substr(seconds, 8), std::string("\x7d\0\0\0\0\0\0\0", 8));
  // The byte holds twice the score, so 45 is stored as 90. That is why 127 is the largest score
  // kept: it doubles to 254, while 128 would need 256.
  EXPECT_EQ(static_cast<uint8_t>(bytes[records::RecordOffset(1, 3) + records::kOffScore]), 90);

  TSystem again{TSystem::Blank{}};
  again.ReadHighScores();
  for (int i = 0; i < 4; ++i) {
    const THighScore& row = again.highScores[i + 1][i + 3];
    EXPECT_EQ(row.name, rows[i].readBack);
    EXPECT_EQ(row.score, rows[i].stored);
    EXPECT_EQ(row.side, SideYin);
    EXPECT_EQ(row.opponentType, PlayerMaster);
    EXPECT_EQ(row.deck, DeckLarge);
    EXPECT_EQ(row.seconds, 125 + i);
  }
}

TEST_F(RecordsTest, AnOddScoreByteReadsAsHalfRoundedDown) {
  sys.WriteHighScores();
  std::string bytes = folder.Read("data.dat");
  // 91 is a value the doubling cannot produce; halved as an integer it gives 45.
  bytes[records::RecordOffset(2, 1) + records::kOffScore] = 91;
  folder.Write("data.dat", bytes);
  sys.ReadHighScores();
  EXPECT_EQ(sys.highScores[2][1].score, 45);
}

TEST_F(RecordsTest, TwoWritesDifferOnlyInTheFillerBytes) {
  sys.WriteHighScores();
  const std::string first = folder.Read("data.dat");
  sys.WriteHighScores();
  const std::string second = folder.Read("data.dat");
  for (int s = 1; s <= records::kStyles; ++s) {
    for (int r = 1; r <= records::kRanks; ++r) {
      const size_t at = records::RecordOffset(s, r);
      // The first byte of a record is filler between 1 and 10 and may change from one write to the
      // next. The comparison below starts one byte later and covers the rest of the record.
      EXPECT_GE(first[at], 1);
      EXPECT_LE(first[at], 10);
      EXPECT_EQ(first.substr(at + 1, records::kRecordSize - 1),
                second.substr(at + 1, records::kRecordSize - 1));
    }
  }
}

using RecordsDeathTest = RecordsTest;

TEST_F(RecordsDeathTest, AMissingOrDamagedFileEndsTheProgram) {
  // In this style googletest runs the binary again for the child process instead of going on from
  // a bare fork. The exit happens in that child, so the test itself can continue.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(sys.ReadHighScores(), ::testing::ExitedWithCode(255),
              "ERROR: Missing data file. Please reinstall.");
  // These files exist, so the message differs from the one for a missing file. Among them are a
  // bare signature, a file of the right size with wrong content, and one that is a byte short.
  const std::string damaged[] = {"", "data", std::string(964, '\0'),
                                 std::string(records::kFileSize, '\x5a'),
                                 std::string(records::kFileSize - 1, 'x')};
  for (const auto& bytes : damaged) {
    folder.Write("data.dat", bytes);
    EXPECT_EXIT(sys.ReadHighScores(), ::testing::ExitedWithCode(255),
                "ERROR: Invalid data. Please reinstall.");
  }
}

TEST_F(RecordsTest, ALongerFileIsReadUpToItsMarker) {
  sys.WriteHighScores();
  folder.Write("data.dat", folder.Read("data.dat") + "trailing");
  sys.ReadHighScores();
  // Getting here is the check, because a rejected file would have ended the process.
  SUCCEED();
}

TEST_F(RecordsTest, TipsAreTheLinesOfMoreThanTenCharacters) {
  // The first line has exactly ten characters and is dropped; the second has eleven and is kept
  // without its carriage return.
  folder.Write("tips.dat",
               "exactly 10\n"
               "eleven char\r\n"
               "\n"
               "  kept with its spaces  \n"
               "short\n"
               "last line without an end");
  sys.ReadTips();
  ASSERT_EQ(sys.tipCount, 3);
  // Entry 0 is an empty placeholder, so the tips sit at 1 to tipCount and the vector is one longer
  // than the count.
  ASSERT_EQ(gTips.size(), 4u);
  EXPECT_EQ(gTips[0], u"");
  EXPECT_EQ(gTips[1], u"eleven char");
  EXPECT_EQ(gTips[2], u"  kept with its spaces  ");
  EXPECT_EQ(gTips[3], u"last line without an end");
}

TEST_F(RecordsTest, NoTipsFileMeansNoTips) {
  sys.ReadTips();
  EXPECT_EQ(sys.tipCount, 0);
  // Without a file even the placeholder at entry 0 is absent.
  EXPECT_TRUE(gTips.empty());
}

}  // namespace
