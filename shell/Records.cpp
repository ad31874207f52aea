// "data.dat" (the high-score records) and "tips.dat" (the new-game screen's tips).
#include <algorithm>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/Constants.h"
#include "shell/FatalError.h"
#include "shell/Globals.h"
#include "shell/RecordsFormat.h"
#include "shell/System.h"

namespace {

constexpr const char* kTipsFile = "tips.dat";
// Compared with the raw line length: a line of 10 bytes is skipped and one of 11 is kept.
constexpr int kLongestTipIgnored = 10;

}  // namespace

// The file must open for update as well as for reading, because WriteHighScores replaces it later.
// FatalError does not return, so the bytes are only used when present.
void TSystem::ReadHighScores() {
  if (!platform::FileOpensForUpdate(kRecordsFile)) {
    FatalError("ERROR: Missing data file. Please reinstall.");
  }
  const auto bytes = platform::ReadFileBytes(kRecordsFile);
  if (!bytes) FatalError("ERROR: Missing data file. Please reinstall.");
  if (!ParseHighScores(*bytes)) FatalError("ERROR: Invalid data. Please reinstall.");
}

// The fields are read in the order WriteHighScores writes them, with no separators, so both must
// change together. The tag is stepped over, and the end marker alone decides the result. Rows go
// straight into highScores, so a false result leaves the table already overwritten.
bool TSystem::ParseHighScores(std::span<const uint8_t> bytes) {
  platform::ByteReader in(bytes);
  in.ReadBytes(sizeof(records::kTag));
  for (int s = 1; s <= records::kStyles; ++s) {
    for (int r = 1; r <= records::kRanks; ++r) {
      THighScore row;
      in.ReadByte();  // filler
      row.name = platform::FromLatin1(in.ReadBytes(records::kNameLength));
      row.side = in.ReadByte();
      row.opponentType = in.ReadByte();
      row.deck = in.ReadByte();
      row.seconds = in.ReadInt64();
      // Undoes the doubling done on writing: a stored 170 is a score of 85.
      row.score = in.ReadByte() / 2;
      highScores[s][r] = row;
    }
  }
  return in.ReadByte() == records::kEndMarker;
}

void TSystem::WriteHighScores() {
  platform::ByteWriter out;
  out.WriteBytes(std::string_view(records::kTag, sizeof(records::kTag)));
  for (int s = 1; s <= records::kStyles; ++s) {
    for (int r = 1; r <= records::kRanks; ++r) {
      const THighScore& row = highScores[s][r];
      // The parser discards this random byte, so two saves of the same table can differ.
      out.WriteByte(static_cast<uint8_t>(platform::RandomInt(1, 10)));
      std::string name = platform::ToLatin1(row.name);
      // Pads a short name with spaces and cuts a long one, which keeps every row the same size and
      // the following fields in place.
      name.resize(records::kNameLength, ' ');
      out.WriteBytes(name);
      out.WriteByte(static_cast<uint8_t>(row.side));
      out.WriteByte(static_cast<uint8_t>(row.opponentType));
      out.WriteByte(static_cast<uint8_t>(row.deck));
      out.WriteInt64(row.seconds);
      // The field holds twice the score in one byte: a score above 127 is kept
      // at 127 rather than wrapping round to a low one.
      out.WriteByte(static_cast<uint8_t>(std::clamp(row.score, 0, 127) * 2));
    }
  }
  out.WriteByte(records::kEndMarker);
  // Written whole or not at all: a torn records file would stop the next start.
  platform::WriteFileAtomic(kRecordsFile, out.Data());
}

void TSystem::ReadTips() {
  const auto bytes = platform::ReadFileBytes(kTipsFile);
  if (!bytes) return;
  platform::ByteReader in(*bytes);
  while (!in.AtEnd()) {
    const std::string line = in.ReadLine();
    if (static_cast<int>(line.size()) <= kLongestTipIgnored) continue;
    // The empty element 0 is added with the first tip that is kept, so the list stays wholly empty
    // when there is none.
    if (gTips.empty()) gTips.emplace_back();
    gTips.push_back(platform::FromLatin1(line));
    // Leaves out element 0: three tips kept in an empty list give it four elements but raise this
    // count by three.
    tipCount += 1;
  }
}
