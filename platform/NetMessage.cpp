/*
 * Translates object messages to bytes and back. A message is a 16-bit word, with the type in the
 * top 4 bits and the object id below, followed by entries that each begin with a byte of kind and
 * slot. The encoder picks the narrowest form for each int, and the decoder walks the entries with
 * a Reader until the bytes end exactly. One bad entry voids the whole message, so no caller sees
 * half of one.
 */
#include "platform/NetMessage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

enum ValueKind : int { KindInt32 = 1, KindHalf = 2, KindText = 3, KindByte = 4, KindWord = 5 };

// High byte first: 0x1234 goes out as 12 34.
void PutWord(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

// The kind fills the top 3 bits and the slot the low 5. Int 300 in slot 3 gives 5 << 5 | 3 = 0xA3,
// then 01 2C. Negative numbers fit neither short form and take four bytes.
void PutEntry(std::vector<uint8_t>& out, const SlotEntry& entry) {
  const int slot = entry.slot & 31;
  const SlotValue& v = entry.value;
  if (v.kind == SlotValue::Kind::Text) {
    const std::size_t length = std::min(v.text.size(), std::size_t{0xFFFF});
    out.push_back(static_cast<uint8_t>(KindText << 5 | slot));
    PutWord(out, static_cast<unsigned>(length));
    out.insert(out.end(), v.text.begin(), v.text.begin() + static_cast<std::ptrdiff_t>(length));
  } else if (v.number >= 0 && v.number <= 0xFF) {
    out.push_back(static_cast<uint8_t>(KindByte << 5 | slot));
    out.push_back(static_cast<uint8_t>(v.number));
  } else if (v.number >= 0 && v.number <= 0xFFFF) {
    out.push_back(static_cast<uint8_t>(KindWord << 5 | slot));
    PutWord(out, static_cast<unsigned>(v.number));
  } else {
    const auto bits = static_cast<uint32_t>(v.number);
    out.push_back(static_cast<uint8_t>(KindInt32 << 5 | slot));
    PutWord(out, bits >> 16);
    PutWord(out, bits & 0xFFFF);
  }
}

// IEEE half precision to float; only a peer of another make would send one.
float HalfToFloat(unsigned half) {
  const int sign = (half & 0x8000) ? -1 : 1;
  const int exponent = (half >> 10) & 0x1F;
  const int mantissa = half & 0x3FF;
  // Exponent 0 marks zero and the subnormals, which have no hidden leading bit.
  if (exponent == 0) return sign * std::ldexp(static_cast<float>(mantissa), -24);
  if (exponent == 31) return mantissa ? NAN : sign * INFINITY;
  // Adds the hidden bit: 0x4200 has exponent 16 and mantissa 0x200, so 0x600 = 1536 times 2^-9
  // gives 3.
  return sign * std::ldexp(static_cast<float>(mantissa | 0x400), exponent - 25);
}

// Converting an out-of-range float to int is undefined, so both ends are clamped first. Fractions
// are cut towards zero: 2.9 becomes 2.
int FloatToSlotInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(value);
}

// Borrows the bytes and checks nothing as it reads; callers must ask Has or AtEnd first.
class Reader {
 public:
  Reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ == size_; }
  // Subtracting cannot wrap while at_ stays within size_, whereas at_ + n could overflow.
  bool Has(std::size_t n) const { return size_ - at_ >= n; }
  unsigned Byte() { return data_[at_++]; }
  unsigned Word() {
    // Read in its own statement because C++ does not fix which operand of | is evaluated first.
    const unsigned high = Byte();
    return high << 8 | Byte();
  }
  void Skip(std::size_t n) { at_ += n; }
  std::string Bytes(std::size_t n) {
    std::string s(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return s;
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// One entry, or nothing when its kind is unknown or its value is cut short.
std::optional<SlotEntry> ReadEntry(Reader& in) {
  // Needs no check of its own, as the decoding loop calls this only before the end.
  const unsigned code = in.Byte();
  SlotEntry entry;
  entry.slot = static_cast<int>(code & 31);
  SlotValue& v = entry.value;
  v.kind = SlotValue::Kind::Int;
  switch (static_cast<int>(code >> 5)) {
    case KindByte:
      if (!in.Has(1)) return std::nullopt;
      v.number = static_cast<int>(in.Byte());
      break;
    case KindWord:
      if (!in.Has(2)) return std::nullopt;
      v.number = static_cast<int>(in.Word());
      break;
    case KindInt32: {
      if (!in.Has(4)) return std::nullopt;
      const uint32_t high = in.Word();
      v.number = static_cast<int>(high << 16 | in.Word());
      break;
    }
    case KindHalf:
      if (!in.Has(2)) return std::nullopt;
      v.number = FloatToSlotInt(HalfToFloat(in.Word()));
      break;
    case KindText: {
      if (!in.Has(2)) return std::nullopt;
      const std::size_t length = in.Word();
      if (!in.Has(length)) return std::nullopt;
      v.kind = SlotValue::Kind::Text;
      // Kept as long as this copy's own texts may be: the rest of a longer
      // one (another make's, say) is passed over unread.
      v.text = in.Bytes(std::min(length, kMaxTextBytes));
      // Lands on the next entry's first byte even when the text was shortened.
      in.Skip(length - v.text.size());
      break;
    }
    default:
      return std::nullopt;
  }
  return entry;
}

}  // namespace

std::vector<uint8_t> EncodeObjectMessage(const ObjectMessage& message) {
  std::vector<uint8_t> out;
  PutWord(out, static_cast<unsigned>((message.type & 0xF) << 12 | (message.objectId & kMaxObjectId)));
  for (const SlotEntry& entry : message.entries) {
    if (entry.value.kind != SlotValue::Kind::None) PutEntry(out, entry);
  }
  return out;
}

std::optional<ObjectMessage> DecodeObjectMessage(const uint8_t* data, std::size_t size) {
  if (data == nullptr || size < 2 || size > kMaxMessageBytes) return std::nullopt;
  Reader in(data, size);
  ObjectMessage message;
  const unsigned word = in.Word();
  message.type = static_cast<int>(word >> 12);
  message.objectId = static_cast<int>(word & kMaxObjectId);
  if (message.objectId == 0) return std::nullopt;
  // Returns before the entries, so bytes after the header are not examined for this type.
  if (message.type == MessageFree) return message;
  if (message.type != MessageCreate && message.type != MessageModify && message.type != MessageClose) {
    return std::nullopt;
  }
  while (!in.AtEnd()) {
    std::optional<SlotEntry> entry = ReadEntry(in);
    if (!entry) return std::nullopt;
    message.entries.push_back(std::move(*entry));
  }
  return message;
}

}  // namespace platform
