// One generated file: where it goes and how to make its bytes. Every maker is
// a pure function of its fixed seed, so the output is the same on every run.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

enum class Folder { Installation, Embedded };

struct Asset {
  Folder folder;
  std::string path;  // relative, with forward slashes
  std::function<Bytes()> make;
};

struct Edition {
  bool publisher = false;
};

// Each area of the installation adds its files to the list.
void AddDataFiles(std::vector<Asset>& out);
void AddImages(std::vector<Asset>& out, const Edition& edition);
void AddSounds(std::vector<Asset>& out);

Bytes ReadFile(const std::string& path);
Bytes ToBytes(const std::string& text);

}  // namespace assetgen
