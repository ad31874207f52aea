// The maker's logo on white, shown after start-up until a click or a few seconds.
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

constexpr int kSplashSeconds = 3;
constexpr int kPartnerMargin = 10;

}  // namespace

void TSystem::SplashScreen() {
  platform::Clear();
  if (gGfx->makerLogo) {
    platform::DrawImage(*gGfx->makerLogo, platform::kSceneWidth / 2, platform::kSceneHeight / 2);
  }
  if (gGfx->partnerLogo) {
    const platform::Image& logo = *gGfx->partnerLogo;
    platform::DrawImage(logo, platform::kSceneWidth - logo.Width() - kPartnerMargin,
                        platform::kSceneHeight - logo.Height() - kPartnerMargin);
  }
  // The pointer is not updated on the splash, so the click is read from the platform.
  if (platform::MouseHit(1) || gTimer->seconds > kSplashSeconds) ChangeScreen(ScreenMainMenu);
}
