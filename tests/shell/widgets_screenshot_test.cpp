// A test screen with every widget, written as a picture for a person to look
// at when KELVARA_SHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/Constants.h"
#include "shell/Dialogue.h"
#include "shell/TextBox.h"
#include "shell/ToolTip.h"
#include "tests/shell/WidgetTestKit.h"

namespace {

namespace script = platform::script;

class WidgetsScreenshotTest : public widgetkit::WidgetTest {};

// Builds the path from the KELVARA_GAME_DIR macro. Both callers test the result for null and carry
// on without the picture, so a missing image does not stop the test.
platform::ImagePtr InstalledImage(const char* name) {
  const std::filesystem::path path = std::filesystem::path(KELVARA_GAME_DIR) / "gfx" / name;
  return platform::Image::Load(path.string());
}

TEST_F(WidgetsScreenshotTest, TestScreen) {
  const char* dir = std::getenv("KELVARA_SHOT_DIR");
  // GTEST_SKIP returns from the test body, so without the variable nothing below runs and the test
  // counts as skipped, not failed.
  if (!dir) GTEST_SKIP() << "set KELVARA_SHOT_DIR to write the picture";

  Clear({40, 70, 60});
  if (auto background = InstalledImage("bg_menu.jpg")) platform::DrawImage(*background, 0, 0);

  const char16_t* names[] = {u"Font 0 - 20 pixels", u"Font 1 - 16 pixels", u"Font 2 - 12 pixels"};
  // One row per font, 36 pixels apart at y 30, 66 and 102, each with one label in style 1 and one
  // in style 2.
  for (int font = 0; font < 3; ++font) {
    gGameText->UseFont(font);
    gGameText->DrawLabel(names[font], 40, 30 + font * 36, 1, 0, 1.0f, 0);
    gGameText->DrawLabel(u"Yin: black on white", 300, 30 + font * 36, 2, 0, 1.0f, 0);
  }
  gGameText->UseFont(0);
  gGameText->DrawLabel(u"Yang Created Fire", 700, 30, 1, 0, 1.0f, 1);
  gGameText->DrawLabel(u"Yin Destroyed Metal", 700, 66, 2, 0, 1.0f, 1);
  gGameText->DrawLabel(u"Centred title", 512, 150, 1, 1, 1.0f, 0);

  // Buttons: resting, hovered, disabled.
  MoveTo(530, 205);
  // The resting and hovered buttons get the same last argument and differ only in where they lie
  // from the pointer, which therefore has to be placed before they are drawn. The disabled one
  // passes 0 instead.
  gGameText->Button(u"RESTING", 400, 200, 1, 1);
  gGameText->Button(u"HOVERED", 560, 200, 1, 1);
  gGameText->Button(u"DISABLED", 720, 200, 1, 0);

  platform::ImagePtr panelImage = InstalledImage("dialogue.jpg");
  if (!panelImage) {
    // A plain light panel of the same kind replaces a missing picture: 400 by 220 pixels at four
    // bytes each, every byte 230.
    panelImage = platform::Image::FromPixels(400, 220, std::vector<uint8_t>(400 * 220 * 4, 230),
                                             false);
  }
  auto panel = TDialogue::Create(60, 260, 10, panelImage, gGameText->Font(1),
                                 gNewTileTips[TileYinyang], 0.2f);
  platform::SetAlpha(1.0f);
  panel->Draw();

  TToolTip tip;
  tip.SetBackground(244, 241, 230);
  tip.SetStyle(gGameText->Font(2), 0.75f, 2);
  MoveTo(720, 420);
  tip.Offer(u"Toggle placement slots", 700, 400, 60, 40, 2);
  platform::AdvanceClock(1500);
  // The tip is offered twice with the same text and rectangle, the clock moving on 1500 ms in
  // between, because a single offer would see no time pass. The pointer at (720, 420) lies inside
  // the rectangle, which spans 700 to 760 and 400 to 440.
  tip.Offer(u"Toggle placement slots", 700, 400, 60, 40, 2);
  platform::SetColor(255, 255, 255);
  platform::DrawRect(700, 400, 60, 40);

  // The owner draws the box's frame; the text box draws text and caret.
  platform::SetColor(0, 0, 0);
  platform::SetAlpha(0.6f);
  platform::DrawRect(560, 600, 146, 20);
  // Alpha stays set until it is changed, so it goes back to full before the text is drawn over the
  // translucent frame.
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 255);
  auto box = TTextBox::Create(u"Player One", 11, 1, 0, 0);
  box->Update(560, 600, 146, 20, 2);
  gGameText->DrawLabel(u"Name:", 480, 600, 1, 0, 1.0f, 0);

  // The pointer comes last, over everything, resting on the hovered button.
  const std::filesystem::path pointer =
      std::filesystem::path(KELVARA_GAME_DIR) / "gfx" / "mouse_pointers.png";
  gMouse = TMouse::Create(platform::FromUtf8(pointer.string()), 40, 43, 2, 21, 4);
  MoveTo(560, 210);

  // Reads the finished scene, so anything drawn after this point would be absent from the file.
  const auto rgba = platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight);
  const std::string file = std::string(dir) + "/widgets.jpg";
  EXPECT_TRUE(platform::SaveJpeg(file, rgba, platform::kSceneWidth, platform::kSceneHeight, 95));
}

}  // namespace
