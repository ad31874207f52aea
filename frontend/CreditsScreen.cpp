// Who made the game, what it is built with, and a link to the maker's site.
#include <array>
#include <string>

#include "frontend/Credits.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"

namespace {

constexpr int kRoleX = 325, kNameX = 545;
constexpr int kFirstRoleY = 255, kRoleGap = 30;
constexpr int kStyleLight = 1, kStyleDark = 2;

struct Credit {
  const char16_t* role;
  const char16_t* name;
};

constexpr std::array<Credit, 6> kCredits = {{
    {u"Design & Programming:", u"The Kelvara team"},
    {u"Artwork:", u"The Kelvara team"},
    {u"Music:", u"The Kelvara team"},
    {u"Editor:", u"The Kelvara team"},
    {u"Legal Consultant:", u"The Kelvara team"},
    {u"Beta Testers:", u"The Kelvara team"},
}};

// Below the team, under a heading of their own, the libraries inside the
// game, each with its licence in short: a list of two columns that meet at
// the middle of the screen, set apart from the team's roles and names, in
// rows closer than theirs, the odd one last in the middle.
constexpr const char16_t* kBuiltWithHeading = u"Built with:";
constexpr std::array<const char16_t*, 7> kLibraries = {
    u"SDL2, SDL2_mixer (zlib)",    u"FreeType (FTL)",
    u"libpng, zlib (libpng, zlib)", u"libjpeg-turbo (IJG)",
    u"libogg, libvorbis (BSD)",    u"ENet, libcurl (MIT, curl)",
    u"DejaVu fonts (Bitstream Vera)",
};
constexpr int kBuiltWithY = 430, kFirstLibraryY = 452, kLibraryGap = 22;
constexpr int kListMiddleX = 512, kListGutter = 10;
// The whole licences, and the tools the game is made with, stand in a file
// of the game folder; the line naming it sits between the libraries and the
// rights notice.
constexpr const char16_t* kLicencesLine = u"Licence texts and the tools we used: docs/Licences.txt";
constexpr int kLicencesY = 540;

// The address as a player reads it: the host name without the scheme.
String ShortAddress(std::string_view address) {
  if (const auto scheme = address.find("://"); scheme != std::string_view::npos) {
    address.remove_prefix(scheme + 3);
  }
  if (const auto path = address.find('/'); path != std::string_view::npos) {
    address = address.substr(0, path);
  }
  return platform::FromLatin1(address);
}

void DrawTeam() {
  for (size_t i = 0; i < kCredits.size(); ++i) {
    const int y = kFirstRoleY + static_cast<int>(i) * kRoleGap;
    gGameText->DrawLabel(kCredits[i].role, kRoleX, y, kStyleDark, 0, 1.0f, 0);
    gGameText->DrawLabel(kCredits[i].name, kNameX, y, kStyleLight, 0, 1.0f, 0);
  }
}

void DrawBuiltWith() {
  gGameText->DrawLabel(kBuiltWithHeading, kListMiddleX, kBuiltWithY, kStyleDark, 1, 1.0f, 0);
  for (size_t i = 0; i < kLibraries.size(); ++i) {
    const String name = kLibraries[i];
    const int y = kFirstLibraryY + static_cast<int>(i / 2) * kLibraryGap;
    const bool alone = i + 1 == kLibraries.size() && i % 2 == 0;
    if (alone) {
      gGameText->DrawLabel(name, kListMiddleX, y, kStyleLight, 1, 1.0f, 0);
    } else if (i % 2 == 0) {
      gGameText->DrawLabel(name, kListMiddleX - kListGutter - TextWidthPx(name), y, kStyleLight, 0, 1.0f, 0);
    } else {
      gGameText->DrawLabel(name, kListMiddleX + kListGutter, y, kStyleLight, 0, 1.0f, 0);
    }
  }
  gGameText->DrawLabel(kLicencesLine, 512, kLicencesY, kStyleLight, 1, 1.0f, 0);
}

}  // namespace

void TSystem::CreditsScreen() {
  platform::DrawImage(*gGfx->bgCircle, 0, 0);
  gGameText->UseFont(0);
  gGameText->DrawLabel(u"CREDITS", 512, 195, kStyleLight, 1, 1.0f, 0);
  gGameText->UseFont(1);
  DrawTeam();
  DrawBuiltWith();
  gGameText->DrawLabel(String(kRightsNotice), 512, 563, kStyleLight, 1, 1.0f, 0);
  // The browser opens beside the game, which goes on running.
  if (gGameText->Button(ShortAddress(kWebSiteAddress), 512, 593, 1, 1)) {
    platform::OpenWithSystem(kWebSiteAddress);
  }
  gGameText->UseFont(0);
  if (gGameText->Button(u"Main Menu", 512, 655, 1, 1)) ChangeScreen(ScreenMainMenu);
}
