// The bytes of one object message, which another copy of the game must read
// exactly as written here.
#include <gtest/gtest.h>

#include <vector>

#include "platform/NetMessage.h"

namespace {

using platform::ObjectMessage;
using platform::SlotEntry;
using platform::SlotValue;
using Bytes = std::vector<uint8_t>;

// The unused text stays empty, as it is in a decoded int, so whole entries can be compared with
// ==.
SlotEntry Int(int slot, int value) { return {slot, {SlotValue::Kind::Int, value, {}}}; }
SlotEntry Text(int slot, const char* text) { return {slot, {SlotValue::Kind::Text, 0, text}}; }

// Gives no value when the bytes are refused, which the tests tell apart from a message without
// entries.
std::optional<ObjectMessage> Decode(const Bytes& bytes) {
  return platform::DecodeObjectMessage(bytes.data(), bytes.size());
}

TEST(NetMessageTest, EachValueTakesTheSmallestKindThatHoldsIt) {
  const ObjectMessage creation{platform::MessageCreate, 1,
                               {Int(0, 0), Int(2, 300), Int(5, 70000), Int(8, -1), Text(31, "hi")}};
  // The header packs the type into the top four bits and the object id into the low twelve. Each
  // entry then starts with one byte: the value kind in the top three bits, the slot in the low
  // five. 0xA2 is 101 00010, kind 5 (a word) for slot 2. Numbers follow with the high byte first.
  const Bytes expected = {0x10, 0x01,                          // creation of object 1
                          0x80, 0x00,                          // slot 0: byte 0
                          0xA2, 0x01, 0x2C,                    // slot 2: word 300
                          0x25, 0x00, 0x01, 0x11, 0x70,        // slot 5: 70000 in four bytes
                          0x28, 0xFF, 0xFF, 0xFF, 0xFF,        // slot 8: -1 in four bytes
                          0x7F, 0x00, 0x02, 'h', 'i'};         // slot 31: text "hi"
  EXPECT_EQ(platform::EncodeObjectMessage(creation), expected);
  EXPECT_EQ(Decode(expected), creation);

  // A heartbeat frame: two bytes of header and five of clock.
  const ObjectMessage beat{platform::MessageModify, 3, {Int(2, 123456789)}};
  const Bytes beatBytes = {0x20, 0x03, 0x22, 0x07, 0x5B, 0xCD, 0x15};
  EXPECT_EQ(platform::EncodeObjectMessage(beat), beatBytes);
  EXPECT_EQ(Decode(beatBytes), beat);

  // 4095 is the largest id twelve bits can hold, so it fills the header's low bits without
  // spilling into the type. A close has no entries and is the header alone.
  const ObjectMessage close{platform::MessageClose, 4095, {}};
  EXPECT_EQ(platform::EncodeObjectMessage(close), (Bytes{0x3F, 0xFF}));
  EXPECT_EQ(Decode({0x3F, 0xFF}), close);
}

TEST(NetMessageTest, EdgesOfTheIntKindsAndEmptySlots) {
  // Both sides of each size limit: 255 is the last byte, 65535 the last word. Slot 1 repeats on
  // purpose, since entries are written in order and not merged. The empty slot 3 adds no bytes, so
  // this message is only encoded: decoding could not bring that entry back.
  const ObjectMessage m{platform::MessageModify, 7,
                        {Int(1, 255), Int(1, 256), Int(1, 65535), Int(1, 65536), {3, {}}}};
  const Bytes expected = {0x20, 0x07, 0x81, 0xFF, 0xA1, 0x01, 0x00, 0xA1, 0xFF, 0xFF,
                          0x21, 0x00, 0x01, 0x00, 0x00};
  EXPECT_EQ(platform::EncodeObjectMessage(m), expected);
}

TEST(NetMessageTest, HalfFloatsFromOtherMakesReadAsWholeNumbers) {
  // Kind 2 carries a 16-bit half float. 0x3C00 is 1.0, 0xC500 is -5.0, and 0x4540 is 5.25, which
  // loses its fraction and reads as 5.
  const auto m = Decode({0x20, 0x01, 0x44, 0x3C, 0x00, 0x45, 0x45, 0x40, 0x46, 0xC5, 0x00});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->entries, (std::vector<SlotEntry>{Int(4, 1), Int(5, 5), Int(6, -5)}));
}

TEST(NetMessageTest, AFreeMessageIsReadWithoutItsBody) {
  // 0xE0 would be an entry of kind 7, refused in other messages, so a successful read shows that
  // the body was not parsed.
  const auto m = Decode({0x50, 0x02, 0xE0, 0x01});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->type, platform::MessageFree);
  EXPECT_TRUE(m->entries.empty());
}

TEST(NetMessageTest, MalformedMessagesAreRejectedWhole) {
  // One bad entry discards the whole message, even after good ones: the last case holds a complete
  // byte value before its bad kind 6.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"nothing", {}},
      {"half a header", {0x10}},
      {"object id 0", {0x10, 0x00, 0x80, 0x01}},
      {"unknown type", {0x40, 0x01}},
      {"type 0", {0x00, 0x01}},
      {"value kind 0", {0x20, 0x01, 0x01, 0x00}},
      {"value kind 6", {0x20, 0x01, 0xC1, 0x00}},
      {"value kind 7", {0x20, 0x01, 0xE1, 0x00}},
      {"byte value missing", {0x20, 0x01, 0x80}},
      {"word cut short", {0x20, 0x01, 0xA0, 0x01}},
      {"int cut short", {0x20, 0x01, 0x20, 0x00, 0x00, 0x01}},
      {"text length cut short", {0x20, 0x01, 0x7F, 0x00}},
      {"text longer than the packet", {0x20, 0x01, 0x7F, 0x00, 0x05, 'a', 'b'}},
      {"good entry, then a bad one", {0x20, 0x01, 0x80, 0x01, 0xC0}},
  };
  for (const auto& c : cases) EXPECT_FALSE(Decode(c.bytes)) << c.what;

  // After the header, the filler reads as pairs of slot 0 with byte 128, so no unknown kind causes
  // the refusal.
  Bytes huge(platform::kMaxMessageBytes + 1, 0x80);
  huge[0] = 0x20;
  huge[1] = 0x01;
  EXPECT_FALSE(Decode(huge)) << "longer than any message";
  // A null pointer is refused even with a size that claims four bytes.
  EXPECT_FALSE(platform::DecodeObjectMessage(nullptr, 4));
}

// No copy writes a text longer than kMaxTextBytes, so none is read longer:
// a chat line of 60,000 characters from another make is cut as ours are, and
// what follows it in the message still arrives.
TEST(NetMessageTest, ATextLongerThanAnyCopyWritesIsCutWhenRead) {
  const std::size_t length = 60000;
  // 60000 is 0xEA60, so the length bytes are 0xEA and 0x60. The reader must step over all 60000
  // bytes though it keeps only kMaxTextBytes; otherwise the entry for slot 30 would be looked for
  // inside the text.
  Bytes bytes = {0x20, 0x01, 0x7F, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length & 0xFF)};
  bytes.insert(bytes.end(), length, 'w');
  bytes.insert(bytes.end(), {0x9E, 0x07});  // slot 30: byte 7
  const auto m = Decode(bytes);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->entries.size(), 2u);
  EXPECT_EQ(m->entries[0].value.text, std::string(platform::kMaxTextBytes, 'w'));
  EXPECT_EQ(m->entries[1], Int(30, 7));
  const ObjectMessage atTheLimit{platform::MessageModify, 1,
                                 {{31, {SlotValue::Kind::Text, 0, std::string(platform::kMaxTextBytes, 'a')}}}};
  EXPECT_EQ(Decode(platform::EncodeObjectMessage(atTheLimit)), atTheLimit) << "ours arrive whole";
}

}  // namespace
