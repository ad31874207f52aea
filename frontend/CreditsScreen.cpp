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
constexpr int kFirstTesterY = 430, kTesterGap = 25;
constexpr int kStyleLight = 1, kStyleDark = 2;

struct Credit {
  const char16_t* role;
  const char16_t* name;
};

constexpr std::array<Credit, 6> kCredits = {{
    {u"Design & Programming:", u"The Kelvara team"},
    {u"Artwork:", u"Drawn in code by the team"},
    {u"Music:", u"Composed in code by the team"},
    {u"Editor:", u"The Kelvara team"},
    {u"Legal Consultant:", u"Licences in short below"},
    {u"Beta Testers:", u"The Kelvara team"},
}};

// More of the last role, row by row, the left column first: the game was
// played thousands of times by its own computer players and test rigs.
constexpr std::array<const char16_t*, 8> kMoreTesters = {
    u"CPU - Novice", u"CPU - Acolyte", u"CPU - Adept",  u"CPU - Master",
    u"GoogleTest",   u"Xvfb",          u"xdotool",      u"Mesa llvmpipe",
};

// The libraries and the font inside the game, each with its licence in short.
constexpr std::array<const char16_t*, 2> kBuiltWith = {
    u"Built with SDL2 and SDL2_mixer (zlib), FreeType (FTL), libpng (libpng), libjpeg (IJG),",
    u"libvorbis (BSD), ENet (MIT) and the DejaVu fonts (Bitstream Vera), all under free licences.",
};
// Small print under the link, clear of the names above.
constexpr int kBuiltWithY = 619, kBuiltWithGap = 14;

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
  for (size_t i = 0; i < kMoreTesters.size(); ++i) {
    const int x = i % 2 == 0 ? kRoleX : kNameX;
    const int y = kFirstTesterY + static_cast<int>(i / 2) * kTesterGap;
    gGameText->DrawLabel(kMoreTesters[i], x, y, kStyleLight, 0, 1.0f, 0);
  }
}

void DrawBuiltWith() {
  gGameText->UseFont(2);
  for (size_t i = 0; i < kBuiltWith.size(); ++i) {
    const int y = kBuiltWithY + static_cast<int>(i) * kBuiltWithGap;
    gGameText->DrawLabel(kBuiltWith[i], 512, y, kStyleLight, 1, 1.0f, 0);
  }
  gGameText->UseFont(1);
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
