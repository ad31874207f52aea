// What the game reads of the shell, made cheaply: a blank application object
// (no display, no files) and a frame timer on the manual clock.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/Clock.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"

class GameShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseManualClock(true, 0);
    platform::SeedRandom(20240611);
    gTimer = std::make_unique<TTimer>(TTimer::Create(60.0f));
    gTimer->frameFactor = 1.0f;
    gSystem = std::make_unique<TSystem>(TSystem::Blank{});
    // A screen change from here only starts a fade.
    gSystem->screen = ScreenMainMenu;
    gSystem->playerPrompt = 0;
  }
  void TearDown() override {
    gSystem.reset();
    gTimer.reset();
    platform::UseManualClock(false);
  }
};
