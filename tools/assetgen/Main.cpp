// The asset generator: writes the pristine installation and the files that
// are compiled into the program.
//   kelvara_assetgen --assets DIR --embedded DIR --font FILE.ttf
//                    [--publisher] [--only path,path,...]
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "assetgen/Asset.h"
#include "assetgen/Canvas.h"

namespace fs = std::filesystem;

namespace assetgen {

// Makes the game's files: main gathers a list of assets, each with a folder, a relative path and a
// maker function, and a pool of threads runs the makers and writes what they return. The arguments
// are parsed and the font is set before a thread starts; the workers share the finished list, an
// atomic index and an error text under a lock. A failed asset does not stop the others, but the
// run then ends with exit code 1.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes{std::istreambuf_iterator<char>(in), {}};
}

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace assetgen

namespace {

using namespace assetgen;

struct Options {
  std::string assets, embedded, font;
  Edition edition;
  std::set<std::string> only;
};

Options ParseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps i past the value it returns, so the loop does not read the value as an argument of its
    // own.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
      return argv[++i];
    };
    if (a == "--assets") o.assets = value();
    else if (a == "--embedded") o.embedded = value();
    else if (a == "--font") o.font = value();
    else if (a == "--publisher") o.edition.publisher = true;
    else if (a == "--only") {
      std::stringstream list(value());
      for (std::string item; std::getline(list, item, ',');) o.only.insert(item);
    } else throw std::runtime_error("unknown argument " + a);
  }
  if (o.assets.empty() || o.embedded.empty() || o.font.empty())
    throw std::runtime_error("usage: kelvara_assetgen --assets DIR --embedded DIR --font FILE");
  return o;
}

// Writes through a temporary name so an interrupted run leaves no torn file.
void WriteAtomically(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  fs::path tmp = path;
  // The suffix keeps the temporary file in the target's directory, so the rename stays within one
  // file system.
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, path);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseArgs(argc, argv);
    const Bytes font = ReadFile(options.font);
    UseFont(font);

    std::vector<Asset> assets;
    AddSounds(assets);
    AddImages(assets, options.edition);
    AddDataFiles(assets);
    assets.push_back({Folder::Embedded, "studimn.ttf", [font] { return font; }});
    if (!options.only.empty()) {
      std::erase_if(assets, [&](const Asset& a) { return !options.only.count(a.path); });
    } else if (!options.edition.publisher) {
      // A full run without the partner edition clears a logo left by an earlier publisher run,
      // while a run with --only leaves unlisted files alone. A file that does not exist is no
      // error here.
      fs::remove(fs::path(options.assets) / "gfx/logo_zarvik.jpg");
    }

    // The slowest makers (music) come first in the list, so handing out work
    // in list order keeps every core busy until the end.
    std::atomic<std::size_t> next{0};
    std::mutex errorLock;
    std::string firstError;
    auto worker = [&] {
      // Each index is handed out once, and a worker stops when its index is past the end.
      for (std::size_t i; (i = next++) < assets.size();) {
        const Asset& asset = assets[i];
        try {
          const fs::path root = asset.folder == Folder::Embedded ? options.embedded : options.assets;
          WriteAtomically(root / asset.path, asset.make());
        } catch (const std::exception& e) {
          // An exception that left the thread's function would end the program, so its text is
          // kept for main to report after the joins.
          std::lock_guard lock(errorLock);
          if (firstError.empty()) firstError = asset.path + ": " + e.what();
        }
      }
    };
    // hardware_concurrency may return 0, which becomes 1 thread; 8 stays 8 and 32 becomes 16.
    const unsigned count = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 16));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    if (!firstError.empty()) throw std::runtime_error(firstError);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "kelvara_assetgen: " << e.what() << "\n";
    return 1;
  }
}
