/*
 * Keeps one list of markers, which Spawn extends and UpdateAndDrawAll ages, draws and thins. Each
 * surviving marker reports the effects as still running. At a frame factor of 1, a marker
 * brightens from 0.4 to 1 in about 120 updates and fades out in about 40.
 */
#include "game/YinYang.h"

#include <algorithm>

#include "game/ShellLinks.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"

std::vector<TYinYang> gYinYangs;

namespace {

constexpr float kFadeOutSpeed = -0.025f;
constexpr int kMarkerFrame = 0;

}  // namespace

void TYinYang::Spawn(int x, int y) {
  const bool taken = std::any_of(gYinYangs.begin(), gYinYangs.end(),
                                 [&](const TYinYang& m) { return m.x == x && m.y == y; });
  // A repeated spot brings no second sound and does not restart the fade.
  if (taken) return;
  TYinYang marker;
  marker.x = x;
  marker.y = y;
  gYinYangs.push_back(marker);
  gamelink::SetEffectsAnimating();
  gamelink::PlayEffect(SoundTransform);
}

void TYinYang::UpdateAndDrawAll() {
  const float f = gamelink::FrameFactor();
  const float fade = gamelink::FadeLevel();
  const bool draw = gGfx && gGfx->tiles;
  size_t kept = 0;
  for (size_t i = 0; i < gYinYangs.size(); ++i) {
    TYinYang& m = gYinYangs[i];
    m.rotation -= f;
    m.alpha += m.alphaSpeed * f;
    if (m.alpha > 1.0f) {
      m.alpha = 1.0f;
      m.alphaSpeed = kFadeOutSpeed;
    }
    if (draw) {
      platform::SetAlpha(m.alpha - fade);
      platform::SetRotation(m.rotation);
      platform::DrawImage(*gGfx->tiles, static_cast<float>(m.x), static_cast<float>(m.y), kMarkerFrame);
    }
    // Drawn a last time at a negative alpha, then dropped.
    if (m.alpha < 0.0f) continue;
    gamelink::SetEffectsAnimating();
    // Survivors move down over dropped markers, which keeps creation order.
    if (kept != i) gYinYangs[kept] = m;
    ++kept;
  }
  gYinYangs.resize(kept);
  if (draw) {
    // The drawing state is shared, so later images would inherit the marker's turn and alpha.
    platform::SetRotation(0.0f);
    platform::SetAlpha(1.0f - fade);
  }
}

void TYinYang::ClearAll() { gYinYangs.clear(); }
