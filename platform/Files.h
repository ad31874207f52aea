// Files of the installation and the working directory. The game names its files
// the Windows way ("gfx\bg_menu.jpg"); NativePath maps them to this platform in
// one place and matches names without regard to case.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

// Backslashes become '/', and each path component that does not exist as
// written is matched case-insensitively against the directory's entries.
std::string NativePath(std::string_view gamePath);

bool FileExists(std::string_view gamePath);
long long FileSize(std::string_view gamePath);  // -1 when missing
bool DeleteFile(std::string_view gamePath);
// An existing regular file that can be opened for reading and writing.
bool FileOpensForUpdate(std::string_view gamePath);

// Reads a whole file; names registered as embedded files are served from memory.
std::optional<Bytes> ReadFileBytes(std::string_view gamePath);
// The same for a file of at most maxBytes; a larger one is not read at all.
std::optional<Bytes> ReadFileBytes(std::string_view gamePath, uint64_t maxBytes);
// Writes to a temporary file in the same folder, then renames it over the
// target, so a crash or a full disk never leaves a truncated file behind.
bool WriteFileAtomic(std::string_view gamePath, std::span<const uint8_t> bytes);
// Deletes the temporaries WriteFileAtomic left beside these files when the
// program was killed while writing them; every other name stays.
void RemoveStaleTemporaries(std::span<const std::string> ownFiles);

// Embedded files, compiled into the program and registered by name at start-up.
void RegisterEmbeddedFile(std::string_view name, std::span<const uint8_t> data);
std::optional<std::span<const uint8_t>> FindEmbeddedFile(std::string_view name);

// Opens a document or web address with the system's default handler (no shell).
bool OpenWithSystem(std::string_view documentOrUrl);

// A byte reader over a buffer: reads past the end deliver zero bytes, the way
// the records reader expects.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}
  uint8_t ReadByte();
  int64_t ReadInt64();  // little-endian
  std::string ReadBytes(size_t count);
  // Bytes up to LF, a NUL byte or the end; CR bytes dropped.
  std::string ReadLine();
  bool AtEnd() const { return pos_ >= data_.size(); }

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

class ByteWriter {
 public:
  void WriteByte(uint8_t b) { out_.push_back(b); }
  void WriteInt64(int64_t v);  // little-endian
  void WriteBytes(std::string_view bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  // The bytes followed by CR LF.
  void WriteLine(std::string_view bytes);
  const Bytes& Data() const { return out_; }

 private:
  Bytes out_;
};

}  // namespace platform
