// The bytes of one replicated-object message, as two copies of the game
// exchange them: a big-endian word of type (top 4 bits) and object id (low 12),
// then per slot a code byte (value kind in the top 3 bits, slot number in the
// low 5) and the value.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

constexpr int kObjectSlots = 32;
// Ids are the low 12 bits of a message's first word; 0 is never used.
constexpr int kMaxObjectId = 4095;
constexpr std::size_t kMaxEntryBytes = 65520;
constexpr std::size_t kMaxMessageBytes = 2 + kMaxEntryBytes;
// Longer texts are cut when written, so that even an object whose 32 slots
// all hold texts fits one message, and cut the same way when read.
constexpr std::size_t kMaxTextBytes = kMaxEntryBytes / kObjectSlots - 3;

enum MessageType : int { MessageCreate = 1, MessageModify = 2, MessageClose = 3, MessageFree = 5 };
// The states ReplicatedObjectsByState lists.
enum ObjectState : int { ObjectCreated = 1, ObjectModified = 2, ObjectClosed = 3 };

struct SlotValue {
  enum class Kind : uint8_t { None, Int, Text };
  Kind kind = Kind::None;
  int number = 0;
  std::string text;  // 8-bit characters
  bool operator==(const SlotValue&) const = default;
};

struct SlotEntry {
  int slot = 0;
  SlotValue value;
  bool operator==(const SlotEntry&) const = default;
};

struct ObjectMessage {
  int type = 0;
  int objectId = 0;
  std::vector<SlotEntry> entries;
  bool operator==(const ObjectMessage&) const = default;
};

std::vector<uint8_t> EncodeObjectMessage(const ObjectMessage& message);
// Nothing when the bytes are not one whole, well-formed message: shorter than
// the first word or longer than kMaxMessageBytes, an id of 0, an unknown type
// or value kind, or a value running past the end. A free message's body is
// not read: it comes back without entries.
std::optional<ObjectMessage> DecodeObjectMessage(const uint8_t* data, std::size_t size);

}  // namespace platform
