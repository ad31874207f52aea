// Layout of "data.dat", the high-score records. The program's reader and writer
// and the asset generator that ships the first file all use these constants.
#pragma once
#include <cstddef>
#include <cstdint>

namespace records {

constexpr char kTag[4] = {'d', 'a', 't', 'a'};
constexpr int kStyles = 4;          // Dragon, Snake, Tiger, Solitaire
constexpr int kRanks = 10;
constexpr std::size_t kRecordSize = 24;
constexpr std::size_t kNameLength = 11;
constexpr std::size_t kFileSize = 4 + kStyles * kRanks * kRecordSize + 1;  // 965
// The last byte of the file; a file that ends with anything else is refused.
constexpr uint8_t kEndMarker = 0x4B;  // 'K'

// Byte offsets within one record.
constexpr std::size_t kOffFiller = 0, kOffName = 1, kOffSide = 12, kOffOpponent = 13,
                      kOffDeck = 14, kOffSeconds = 15, kOffScore = 23;

constexpr std::size_t RecordOffset(int style, int rank) {
  return 4 + kRecordSize * (kRanks * (style - 1) + (rank - 1));
}

}  // namespace records
