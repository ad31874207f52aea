// The high-score table of a fresh installation: forty modest rows that any
// real win beats, so the first games already earn a place.
#include <cstring>

#include "assetgen/DataFiles.h"
#include "shell/RecordsFormat.h"

namespace assetgen {
namespace {

void PutRow(Bytes& file, int style, int rank, const char* name, int side, int opponent, int deck,
            long long seconds, int score) {
  std::uint8_t* row = file.data() + records::RecordOffset(style, rank);
  row[records::kOffFiller] = 1;
  std::memset(row + records::kOffName, ' ', records::kNameLength);
  std::memcpy(row + records::kOffName, name, std::min(std::strlen(name), records::kNameLength));
  row[records::kOffSide] = static_cast<std::uint8_t>(side);
  row[records::kOffOpponent] = static_cast<std::uint8_t>(opponent);
  row[records::kOffDeck] = static_cast<std::uint8_t>(deck);
  const auto bits = static_cast<unsigned long long>(seconds);
  for (int b = 0; b < 8; ++b) row[records::kOffSeconds + b] = static_cast<std::uint8_t>(bits >> (8 * b));
  row[records::kOffScore] = static_cast<std::uint8_t>(score * 2);
}

}  // namespace

Bytes FreshRecords() {
  Bytes file(records::kFileSize, 0);
  std::memcpy(file.data(), records::kTag, sizeof records::kTag);
  constexpr int kSolitaire = records::kStyles;
  for (int style = 1; style < kSolitaire; ++style) {
    for (int rank = 1; rank <= records::kRanks; ++rank) {
      // Against a human opponent (the weakest type) with the large deck, so a
      // win of the same score against any level or with either deck beats it.
      const bool yang = rank % 2 == 1;
      PutRow(file, style, rank, yang ? "Yang Player" : "Yin Player", yang ? 1 : 2, 0, 1,
             900 + 60 * (rank - 1), 22 - 2 * rank);
    }
  }
  for (int rank = 1; rank <= records::kRanks; ++rank) {
    // Small deck and generous times: any deck at least as large and any
    // faster clearance beats a row.
    PutRow(file, kSolitaire, rank, "Yang Player", 1, 0, 0, 600 + 60 * (rank - 1), 0);
  }
  file[records::kFileSize - 1] = records::kEndMarker;
  return file;
}

}  // namespace assetgen
