/*
 * Checks the file layer against a real folder on disk: names looked up without regard to case,
 * queries and deletion, atomic writes and the removal of their leftovers, and embedded files that
 * win over the disk. The fixture gives each test its own empty folder, and relative names passed
 * to the platform calls land in it. Tests build a state there, make one call, then compare what
 * the folder holds. The last tests need no folder: they run the byte reader and writer over
 * memory, including reads past the end.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "tests/support/Harness.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Only a view: the string has to outlive the span. A temporary passed straight into a call lasts
// until that call returns, which is enough for the writes below.
std::span<const uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// GoogleTest constructs a new fixture object for every test, so no file carries over from one test
// to the next.
class FilesTest : public ::testing::Test {
 protected:
  harness::GameFolder folder{harness::GameFolder::Start::Empty, false};

  // Creates the parent folders first, so a test can name a file at any depth. For a bare name the
  // parent is the test folder itself and nothing is made.
  void Put(const std::string& name, const std::string& bytes) {
    fs::create_directories((folder.Path() / name).parent_path());
    folder.Write(name, bytes);
  }
  // Every name below the folder, folders and links too.
  std::vector<std::string> Tree() {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder.Path())) {
      names.push_back(e.path().lexically_relative(folder.Path()).string());
    }
    // Directory iteration has no defined order; sorting lets two snapshots be compared with ==.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The names of the files that `writes` atomic writes of `target` created
  // on the way, as a watch on its folder saw them made.
  std::vector<std::string> TemporariesOfWrites(const std::string& target, int writes) {
    // Takes forward slashes only, since std::filesystem does not split on a backslash here. The
    // target's folder must already exist, or neither the watch nor the writes succeed.
    const fs::path path(target);
    const fs::path dir = folder.Path() / path.parent_path();
    // Non-blocking, so the read loop below ends once the queue is drained instead of waiting for
    // another event.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    // The watch must be in place before the first write, as inotify reports nothing from earlier.
    // A rename into the folder counts as a move, not as IN_CREATE, so a target replaced by
    // renaming does not show up among the names.
    EXPECT_GE(inotify_add_watch(watch, dir.c_str(), IN_CREATE), 0);
    for (int i = 0; i < writes; ++i) EXPECT_TRUE(WriteFileAtomic(target, AsBytes("written")));
    std::vector<std::string> names;
    // Events are read in place through a cast, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) names.push_back((path.parent_path() / event->name).string());
        // Records vary in length: a fixed header, then len bytes of name with its nul padding.
        // With a 16-byte header and len 32 the next event starts 48 bytes on.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    close(watch);
    EXPECT_EQ(names.size(), static_cast<size_t>(writes)) << "one temporary a write";
    // For sfx/end.wav this is ".end.wav.kelvara-"; whatever follows it is left open here.
    const std::string mark = "." + path.filename().string() + ".kelvara-";
    for (const std::string& name : names) {
      EXPECT_EQ(fs::path(name).filename().string().substr(0, mark.size()), mark) << name;
    }
    return names;
  }
  std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FilesTest, NativePathMatchesEachComponentWithoutRegardToCase) {
  Put("gfx/bg_menu.jpg", "x");
  Put("sfx/Theme_Loop.wav", "x");
  // Separators become "/", and a leading ".\" or a doubled backslash disappears. A component that
  // matches nothing on disk keeps its spelling, while those before it are still matched: GFX would
  // be corrected even if the file is new.
  const struct {
    const char* game;
    std::string native;
  } cases[] = {
      {"gfx\\bg_menu.jpg", "gfx/bg_menu.jpg"},
      {"GFX\\BG_Menu.JPG", "gfx/bg_menu.jpg"},
      {"sfx\\theme_loop.wav", "sfx/Theme_Loop.wav"},
      {".\\Gfx\\\\bg_menu.jpg", "gfx/bg_menu.jpg"},
      {"gfx\\New.txt", "gfx/New.txt"},       // a file about to be made keeps its name
      {"Nope\\Deeper\\X.dat", "Nope/Deeper/X.dat"},
      {"options.dat", "options.dat"},
  };
  for (const auto& c : cases) EXPECT_EQ(NativePath(c.game), c.native) << c.game;
  const std::string absolute = folder.Path().string() + "/GFX/BG_MENU.JPG";
  EXPECT_EQ(NativePath(absolute), folder.Path().string() + "/gfx/bg_menu.jpg");
}

// Needs a case-sensitive file system, since both files must exist side by side. "Data.dat" sorts
// first because 'D' (0x44) comes before 'd' (0x64).
TEST_F(FilesTest, AFileWrittenAsItStandsWinsOverOtherCases) {
  Put("Data.dat", "upper");
  Put("data.dat", "lower");
  EXPECT_EQ(NativePath("data.dat"), "data.dat");
  EXPECT_EQ(NativePath("Data.dat"), "Data.dat");
  EXPECT_EQ(NativePath("DATA.DAT"), "Data.dat");  // the first in sorted order
}

TEST_F(FilesTest, ExistenceSizeDeletionAndUpdateAccess) {
  Put("Quicksave.dat", "abc");
  fs::create_directory(folder.Path() / "folder");
  EXPECT_TRUE(FileExists("quicksave.dat"));
  EXPECT_EQ(FileSize("QUICKSAVE.DAT"), 3);
  EXPECT_TRUE(FileOpensForUpdate("quicksave.dat"));
  EXPECT_FALSE(FileExists("folder"));
  // -1 stands for "no such file", folders included, so that 0 can mean an empty file.
  EXPECT_EQ(FileSize("folder"), -1);
  EXPECT_FALSE(FileOpensForUpdate("folder"));
  EXPECT_FALSE(FileExists("missing.dat"));
  EXPECT_EQ(FileSize("missing.dat"), -1);
  EXPECT_FALSE(FileExists(""));

  EXPECT_TRUE(DeleteFile("quicksave.DAT"));
  EXPECT_FALSE(FileExists("quicksave.dat"));
  EXPECT_FALSE(DeleteFile("quicksave.dat"));
  EXPECT_FALSE(DeleteFile("folder"));
  EXPECT_TRUE(fs::is_directory(folder.Path() / "folder"));
}

TEST_F(FilesTest, AReadOnlyFileDoesNotOpenForUpdate) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
  Put("data.dat", "abc");
  fs::permissions(folder.Path() / "data.dat", fs::perms::owner_read);
  EXPECT_TRUE(FileExists("data.dat"));
  EXPECT_FALSE(FileOpensForUpdate("data.dat"));
}

TEST_F(FilesTest, WriteFileAtomicReplacesContentAndLeavesNoTemporaryFile) {
  const std::string first = "first content, rather long";
  const std::string second = "new";
  ASSERT_TRUE(WriteFileAtomic("options.dat", AsBytes(first)));
  EXPECT_EQ(folder.Read("options.dat"), first);
  // An unusual mode, so that the check further down can tell a mode carried over to the new
  // content from a default one.
  chmod((folder.Path() / "options.dat").c_str(), 0640);

  ASSERT_TRUE(WriteFileAtomic("OPTIONS.DAT", AsBytes(second)));
  EXPECT_EQ(folder.Read("options.dat"), second);
  // One entry proves two things: the other spelling went to the existing file, and no temporary
  // stayed behind.
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"options.dat"});
  struct stat st;
  ASSERT_EQ(stat((folder.Path() / "options.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  ASSERT_TRUE(WriteFileAtomic("empty.dat", {}));
  EXPECT_EQ(FileSize("empty.dat"), 0);
}

TEST_F(FilesTest, OnlyTheWritersTemporariesOfTheNamedFilesAreRemoved) {
  const std::vector<std::string> own = {"options.dat", "data.dat", "quicksave.dat", "SFX\\theme_loop.wav",
                                        "sfx\\fx_ko.wav", "sfx\\end.wav"};
  fs::create_directories(folder.Path() / "sfx" / "deeper");
  // A folder whose name has the full form of a temporary; it must survive, as only files are
  // removed.
  fs::create_directories(folder.Path() / "sfx" / ".fx_ko.wav.kelvara-ABCDEF");
  std::vector<std::string> stale = {".options.dat.kelvara-Ab12Cd", ".quicksave.dat.kelvara-000000",
                                    ".data.dat.kelvara-ZZZZZZ", "sfx/.theme_loop.wav.kelvara-x1Y2z3",
                                    "sfx/.fx_ko.wav.kelvara-Ab12Cd"};
  // The names the writer itself gives its temporaries, left behind as a
  // killed write would leave them.
  for (const char* target : {"options.dat", "sfx/end.wav"}) {
    // These temporaries are gone again once the writes finish, so only their names are collected
    // and the loop below recreates them. The real targets made on the way are overwritten by the
    // "keep" files later.
    for (const std::string& name : TemporariesOfWrites(target, 3)) stale.push_back(name);
  }
  for (const auto& name : stale) Put(name, "half written");
  // The near misses each break one condition: five or seven characters after the dash instead of
  // six, a dash among the six, other case in the mark, no leading dot, or something after the end.
  const std::vector<std::string> kept = {
      // The player's own, some of them lost to earlier starts.
      ".bashrc.backup", ".profile.local1", ".gitconfig.orig12", ".bash_history.backup",
      "sfx/.theme.wav.backup", ".options.dat.bak", ".options.dat.backup", ".quicksave.dat.backup",
      ".data.dat.Backup", "sfx/.theme_loop.wav.backup", ".options.dat.Ab12Cd", ".data.dat.ZZZZZZ",
      ".options.dat.tmp", ".hidden", "notes.txt.ABCDEF",
      // The game's mark, but not all of a temporary's name.
      ".options.dat.kelvara", "sfx/.fx_ko.wav.kelvara-12", ".options.dat.kelvara-Ab12C",
      ".options.dat.kelvara-Ab12Cd7", ".options.dat.kelvara-ab-12c", ".options.dat.Kelvara-Ab12Cd",
      ".options.dat.kelvara_Ab12Cd", ".data.dat.kelvara-Ab12Cd.x", "options.dat.kelvara-Ab12Cd",
      "..options.dat.kelvara-abcdef", ".quicksave.dat", ".kelvara-Ab12Cd",
      // A temporary's name beside the wrong folder, below it, or of a file not named.
      ".fx_ko.wav.kelvara-Ab12Cd", "sfx/deeper/.end.wav.kelvara-QWERTY", "sfx/.game1.wav.kelvara-Ab12Cd",
      // The files themselves.
      "options.dat", "sfx/fx_ko.wav"};
  for (const auto& name : kept) Put(name, "keep");
  // The link points at options.dat, which exists. fs::exists would follow it, hence is_symlink in
  // the check below.
  fs::create_symlink("options.dat", folder.Path() / ".data.dat.kelvara-Lnk123");
  RemoveStaleTemporaries(own);
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder.Path() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
  EXPECT_TRUE(fs::is_symlink(folder.Path() / ".data.dat.kelvara-Lnk123"));
  EXPECT_TRUE(fs::is_directory(folder.Path() / "sfx" / ".fx_ko.wav.kelvara-ABCDEF"));

  // A file in a folder that is not there, a folder, no name at all: nothing
  // here is theirs, not even a temporary of a file of the same name here.
  for (const char* name : {".options.dat.kelvara-Qw3rty", "..kelvara-Qw3rty", "sfx/..kelvara-Qw3rty"}) {
    Put(name, "half written");
  }
  const auto before = Tree();
  // "sfx\" and "" have no file name, so a careless pattern would shrink to "..kelvara-" and match
  // the files just put there. The missing folder must not fall back to this one, where a matching
  // temporary lies.
  const std::vector<std::string> elsewhere = {"no_such_folder\\options.dat", "sfx\\", ""};
  RemoveStaleTemporaries(elsewhere);
  EXPECT_EQ(Tree(), before);
}

TEST_F(FilesTest, WriteFileAtomicIntoAMissingFolderFailsCleanly) {
  EXPECT_FALSE(WriteFileAtomic("nofolder\\options.dat", AsBytes("x")));
  EXPECT_TRUE(Entries(folder.Path()).empty());
}

TEST_F(FilesTest, ReadFileBytesServesEmbeddedNamesFirst) {
  // Nothing here takes the registration back, so the array is static and stays valid after the
  // test.
  static const uint8_t kClick[] = {'R', 'I', 'F', 'F'};
  RegisterEmbeddedFile("_include\\click_menu.wav", kClick);
  // A different content under the same name, to show which of the two is served.
  Put("_include/click_menu.wav", "on disk");
  for (const char* name : {"incbin::_include\\click_menu.wav", "_include\\click_menu.wav",
                           "_INCLUDE/Click_Menu.wav"}) {
    const auto bytes = ReadFileBytes(name);
    ASSERT_TRUE(bytes) << name;
    EXPECT_EQ(*bytes, Bytes(kClick, kClick + 4)) << name;
  }
  EXPECT_FALSE(FindEmbeddedFile("incbin::_include\\click_other.wav"));

  // The explicit length keeps the nul; built from the bare literal the string would stop after
  // "a".
  Put("tips.dat", std::string("a\0b", 3));
  EXPECT_EQ(ReadFileBytes("TIPS.dat"), (Bytes{'a', 0, 'b'}));
  EXPECT_FALSE(ReadFileBytes("missing.dat"));
}

TEST_F(FilesTest, OpeningAMissingDocumentStartsNothing) {
  EXPECT_FALSE(OpenWithSystem("docs\\missing.html"));
  EXPECT_FALSE(OpenWithSystem(""));
}

TEST(ByteReader, ReadsPastTheEndAsZeroBytes) {
  const uint8_t data[] = {0x01, 0x02, 0x03};
  ByteReader reader(data);
  // Three bytes, low byte first, with the five missing high bytes read as zero: 0x01 + 0x0200 +
  // 0x030000 = 0x030201.
  EXPECT_EQ(reader.ReadInt64(), 0x030201);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadByte(), 0);
  EXPECT_EQ(reader.ReadBytes(3), std::string(3, '\0'));
  EXPECT_EQ(reader.ReadLine(), "");

  ByteReader partial(data);
  partial.ReadByte();
  // A short read still returns the full length asked for: the two bytes left, then two zeros.
  EXPECT_EQ(partial.ReadBytes(4), std::string("\x02\x03\0\0", 4));
}

TEST(ByteReader, LinesEndAtLineFeedNulOrTheEndAndDropCarriageReturns) {
  const char raw[] = "ab\r\ncd\0ef\nx\ry\n\ngh";
  // Built with a length to keep the inner nul, less one for the literal's own terminator.
  const std::string text(raw, sizeof raw - 1);
  ByteReader reader(AsBytes(text));
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  // The nul ends "cd" as a line feed would, the carriage return inside "x\ry" vanishes without
  // ending the line, and two line feeds in a row give an empty line.
  EXPECT_EQ(lines, (std::vector<std::string>{"ab", "cd", "ef", "xy", "", "gh"}));
}

TEST(ByteWriter, WritesWhatTheReaderReads) {
  ByteWriter writer;
  writer.WriteLine("glDriver:\t0");
  writer.WriteInt64(-2);
  writer.WriteInt64(0x0102030405060708);
  writer.WriteBytes("end");
  const Bytes& out = writer.Data();
  // Eleven characters plus the CR LF that WriteLine adds make 13 bytes, so -2 fills bytes 13 to 20
  // (FE, then seven FF) and the next number starts at 21.
  EXPECT_EQ(std::string(out.begin(), out.begin() + 13), "glDriver:\t0\r\n");
  EXPECT_EQ(out[13], 0xFE);
  EXPECT_EQ(out[20], 0xFF);
  EXPECT_EQ(out[21], 0x08);  // little-endian: the low byte first

  ByteReader reader(out);
  EXPECT_EQ(reader.ReadLine(), "glDriver:\t0");
  EXPECT_EQ(reader.ReadInt64(), -2);
  EXPECT_EQ(reader.ReadInt64(), 0x0102030405060708);
  EXPECT_EQ(reader.ReadBytes(3), "end");
  // Holds only because WriteBytes stores the bare bytes, with no length or terminator; the reader
  // has to know the count.
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace platform
