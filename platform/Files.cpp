#include "platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <vector>

#include "platform/detail/PresentHooks.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The game names its embedded files with this prefix ("incbin::_include\...").
constexpr std::string_view kEmbeddedPrefix = "incbin::";

// Folds ASCII letters only, independent of the locale; bytes of accented UTF-8 letters must match
// exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The size test must come first, because std::equal reads as many characters from b as a has.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// lstat does not follow links, so even a dangling link counts as an existing name and is kept as
// written.
bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Unlike Exists, stat follows links: a link to a regular file passes, while folders and devices do
// not.
bool IsRegularFile(const std::string& native) {
  struct stat st;
  return stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The entry of `dir` whose name equals `name` without regard to case; the
// first in sorted order when several do, so the choice never depends on the
// order the file system lists them in.
std::string MatchEntry(const std::string& dir, std::string_view name) {
  std::error_code ec;
  std::string best;
  // The error_code overloads keep a missing or unreadable folder from throwing; the result is then
  // simply empty. For "BG.JPG" with both "Bg.jpg" and "bg.JPG" present, "Bg.jpg" wins, since 'B'
  // sorts before 'b'.
  for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  return best;
}

// Registration and lookup both build their key here, so "incbin::_include\Click.wav" and
// "_include/click.wav" meet at the same entry. The prefix itself is matched with regard to case.
std::string EmbeddedKey(std::string_view name) {
  if (name.substr(0, kEmbeddedPrefix.size()) == kEmbeddedPrefix)
    name.remove_prefix(kEmbeddedPrefix.size());
  std::string key;
  key.reserve(name.size());
  for (char c : name) key.push_back(c == '\\' ? '/' : LowerAscii(c));
  return key;
}

// Built on first use, so registering works even during static initialisation. The spans are views,
// so the registered bytes must outlive the table's use.
std::map<std::string, std::span<const uint8_t>>& EmbeddedFiles() {
  static std::map<std::string, std::span<const uint8_t>> files;
  return files;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes, so the loop resumes at done. An interrupted call is
    // retried; a zero return counts as failure, which keeps the loop from spinning.
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The atomic writer's temporaries: "." + the target's name + the game's mark
// + the six letters or digits mkstemp picks. The mark keeps a player's own
// ".options.dat.backup" apart from them. Made and recognised here only.
constexpr std::string_view kTemporaryMark = ".kelvara-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";

// A native path as its folder (with its '/', or empty) and its last name.
struct FolderAndName {
  std::string folder;
  std::string name;
};

// "save/a.dat" becomes "save/" and "a.dat". Keeping the slash lets the folder be joined to a name
// directly, and an empty folder means the working directory.
FolderAndName SplitNative(const std::string& native) {
  const size_t slash = native.rfind('/');
  if (slash == std::string::npos) return {std::string(), native};
  return {native.substr(0, slash + 1), native.substr(slash + 1)};
}

// The temporary's name without the characters mkstemp picks.
std::string TemporaryPrefix(std::string_view name) {
  return "." + std::string(name) + std::string(kTemporaryMark);
}

std::string TemporaryFor(const FolderAndName& target) {
  return target.folder + TemporaryPrefix(target.name) + std::string(kTemporaryPattern);
}

bool IsTemporaryOf(std::string_view entry, std::string_view target) {
  const std::string prefix = TemporaryPrefix(target);
  if (entry.size() != prefix.size() + kTemporaryPattern.size() || !entry.starts_with(prefix)) return false;
  const std::string_view picked = entry.substr(prefix.size());
  return std::all_of(picked.begin(), picked.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// Bytes outside the unreserved URL set are escaped, so a file name with spaces
// or '#' reaches the handler as the same file.
std::string FileUrl(const std::string& absolute) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  // The unsigned type keeps bytes above 127 positive, so both hex indices stay within 0 to 15: a
  // space gives "%20".
  for (unsigned char c : absolute) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/' ||
        c == '-' || c == '_' || c == '.' || c == '~') {
      url.push_back(static_cast<char>(c));
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

}  // namespace

// Resolves components from left to right, each against the already corrected parent: "gfx\BG.jpg"
// becomes "GFX/bg.jpg" if that is what the disk holds. Repeated and trailing separators and "."
// vanish, ".." is kept as written, and after the first component without a match the rest is
// appended unchanged.
std::string NativePath(std::string_view gamePath) {
  std::string path;
  size_t start = 0;
  if (!gamePath.empty() && (gamePath[0] == '/' || gamePath[0] == '\\')) {
    path.push_back('/');
    start = 1;
  }
  bool parentExists = true;
  while (start <= gamePath.size()) {
    size_t end = gamePath.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = gamePath.size();
    const std::string_view part = gamePath.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    std::string name(part);
    const std::string prefix = (path.empty() || path.back() == '/') ? path : path + "/";
    if (parentExists && part != ".." && !Exists(prefix + name)) {
      const std::string match = MatchEntry(path, part);
      if (!match.empty()) {
        name = match;
      } else {
        parentExists = false;  // nothing below a missing folder can match
      }
    }
    path = prefix + name;
  }
  return path;
}

bool FileExists(std::string_view gamePath) {
  if (gamePath.empty()) return false;
  return IsRegularFile(NativePath(gamePath));
}

long long FileSize(std::string_view gamePath) {
  struct stat st;
  if (gamePath.empty() || stat(NativePath(gamePath).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return -1;
  }
  return static_cast<long long>(st.st_size);
}

bool DeleteFile(std::string_view gamePath) {
  const std::string native = NativePath(gamePath);
  // unlink removes the name itself, so for a link the link goes and its target stays.
  return IsRegularFile(native) && unlink(native.c_str()) == 0;
}

bool FileOpensForUpdate(std::string_view gamePath) {
  const std::string native = NativePath(gamePath);
  if (!IsRegularFile(native)) return false;
  // Without O_CREAT or O_TRUNC the probe neither creates the file nor touches its contents.
  const int fd = open(native.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

std::optional<Bytes> ReadFileBytes(std::string_view gamePath) {
  return ReadFileBytes(gamePath, std::numeric_limits<uint64_t>::max());
}

// The size is asked of the open file, and a file that grows while it is read
// is still cut off one byte past the bound, so the bound holds either way.
std::optional<Bytes> ReadFileBytes(std::string_view gamePath, uint64_t maxBytes) {
  if (auto embedded = FindEmbeddedFile(gamePath)) {
    if (embedded->size() > maxBytes) return std::nullopt;
    return Bytes(embedded->begin(), embedded->end());
  }
  const std::string native = NativePath(gamePath);
  if (!IsRegularFile(native)) return std::nullopt;
  std::FILE* file = std::fopen(native.c_str(), "rb");
  if (!file) return std::nullopt;
  struct stat st;
  if (fstat(fileno(file), &st) != 0 || static_cast<uint64_t>(st.st_size) > maxBytes) {
    std::fclose(file);
    return std::nullopt;
  }
  Bytes bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[65536];
  size_t n;
  bool tooLong = false;
  while (!tooLong && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    tooLong = n > maxBytes - bytes.size();
    if (!tooLong) bytes.insert(bytes.end(), buffer, buffer + n);
  }
  const bool failed = std::ferror(file) != 0 || tooLong;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteFileAtomic(std::string_view gamePath, std::span<const uint8_t> bytes) {
  const std::string native = NativePath(gamePath);
  if (native.empty()) return false;
  const FolderAndName target = SplitNative(native);
  if (target.name.empty()) return false;
  std::string temp = TemporaryFor(target);
  // mkstemp overwrites the six X characters in temp, which then holds the real name for the rename
  // or the clean-up.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  // The new file keeps the old one's permissions; mkstemp makes it private.
  struct stat st;
  fchmod(fd, stat(native.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  // The contents must reach the disk before the rename, or a crash could leave the target's name
  // on incomplete data.
  bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
  // close stands first so that the descriptor is released even after a failed write.
  ok = (close(fd) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), native.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk only with the folder.
  const int dirFd =
      open(target.folder.empty() ? "." : target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The target is already replaced here, so a failed folder sync does not change the result.
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

// Each file is matched in its folder as a write matches it, so the names
// looked for are those the writer gives its temporaries; each folder is read
// once. Only regular files go: the writer never makes a link or a folder.
void RemoveStaleTemporaries(std::span<const std::string> ownFiles) {
  // Run this while none of these files is being written: a live temporary has the same form of
  // name as a stale one.
  std::map<std::string, std::vector<std::string>> namesByFolder;
  for (const std::string& file : ownFiles) {
    FolderAndName target = SplitNative(NativePath(file));
    if (!target.name.empty()) namesByFolder[target.folder].push_back(std::move(target.name));
  }
  for (const auto& [folder, names] : namesByFolder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string entry = it->path().filename().string();
      const bool ours = std::any_of(names.begin(), names.end(),
                                    [&entry](const std::string& name) { return IsTemporaryOf(entry, name); });
      std::error_code typeError;
      // symlink_status judges the entry itself, so a link with a matching name stays.
      if (ours && it->symlink_status(typeError).type() == fs::file_type::regular) unlink(it->path().c_str());
    }
  }
}

void RegisterEmbeddedFile(std::string_view name, std::span<const uint8_t> data) {
  // Registering a name again replaces its earlier data.
  EmbeddedFiles()[EmbeddedKey(name)] = data;
}

std::optional<std::span<const uint8_t>> FindEmbeddedFile(std::string_view name) {
  const auto& files = EmbeddedFiles();
  if (files.empty()) return std::nullopt;
  const auto it = files.find(EmbeddedKey(name));
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool OpenWithSystem(std::string_view documentOrUrl) {
  const std::string text(documentOrUrl);
  if (text.empty()) return false;
  std::string url;
  // Text with a scheme goes on unchanged; anything else must name something that exists, a folder
  // included.
  if (text.find("://") != std::string::npos || text.rfind("mailto:", 0) == 0) {
    url = text;
  } else {
    const std::string native = NativePath(text);
    if (!Exists(native)) return false;
    std::error_code ec;
    const fs::path absolute = fs::absolute(native, ec);
    if (ec) return false;
    url = FileUrl(absolute.lexically_normal().string());
  }
  bool opened = false;
  // When the hook takes the request, its answer is returned and the desktop is not involved.
  if (detail::ScriptedOpen(url, opened)) return opened;
  // SDL starts the desktop's handler directly (xdg-open), without a shell
  // that could read anything in the name as a command.
  return SDL_OpenURL(url.c_str()) == 0;
}

uint8_t ByteReader::ReadByte() { return pos_ < data_.size() ? data_[pos_++] : 0; }

int64_t ByteReader::ReadInt64() {
  uint64_t value = 0;
  // Bytes past the end count as zero: with only 01 02 left the value is 0x0201, or 513.
  for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(ReadByte()) << (8 * i);
  return static_cast<int64_t>(value);
}

// The result has exactly count bytes, padded with NULs when fewer remain, while the position moves
// only over bytes really read.
std::string ByteReader::ReadBytes(size_t count) {
  std::string out(count, '\0');
  const size_t available = pos_ < data_.size() ? std::min(count, data_.size() - pos_) : 0;
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(pos_), available, out.begin());
  pos_ += available;
  return out;
}

// The terminator is consumed, so "ab\r\ncd" gives "ab" and then "cd". An empty line and the end
// both return an empty string; AtEnd distinguishes them.
std::string ByteReader::ReadLine() {
  std::string line;
  while (pos_ < data_.size()) {
    const uint8_t b = data_[pos_++];
    if (b == '\n' || b == 0) break;
    if (b != '\r') line.push_back(static_cast<char>(b));
  }
  return line;
}

void ByteWriter::WriteInt64(int64_t v) {
  // Shifting the unsigned form makes negatives plain bytes: -2 is written as FE and seven FF,
  // which ReadInt64 turns back into -2.
  const uint64_t u = static_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// ReadLine returns the same text only if it holds no CR, LF or NUL.
void ByteWriter::WriteLine(std::string_view bytes) {
  WriteBytes(bytes);
  out_.push_back('\r');
  out_.push_back('\n');
}

}  // namespace platform
