// The text and binary files of the installation.
#pragma once
#include <string>
#include <vector>

#include "assetgen/Asset.h"

namespace assetgen {

Bytes FreshRecords();                 // data.dat
std::vector<std::string> GameTips();  // tips.dat, one line each
Bytes NetworkHelpDocument();          // docs/Network Help.rtf
Bytes LicencesDocument();             // docs/Licences.txt

}  // namespace assetgen
