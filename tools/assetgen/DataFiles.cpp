/*
 * Registers the installation's data and document files as paths paired with makers; nothing is
 * built until a maker is called.
 */
#include "assetgen/DataFiles.h"

namespace assetgen {

void AddDataFiles(std::vector<Asset>& out) {
  out.push_back({Folder::Installation, "data.dat", FreshRecords});
  out.push_back({Folder::Installation, "tips.dat", [] {
                   std::string text;
                   // The last tip ends with a newline too.
                   for (const auto& tip : GameTips()) text += tip + "\n";
                   return ToBytes(text);
                 }});
  out.push_back({Folder::Installation, "docs/Network Help.rtf", NetworkHelpDocument});
  out.push_back({Folder::Installation, "docs/Licences.txt", LicencesDocument});
}

}  // namespace assetgen
