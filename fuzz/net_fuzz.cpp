// A message from the peer: any bytes either decode or are refused; a decoded
// message encodes to one that decodes the same; its slots are read into a
// game whose turn is the peer's, and a received move is played once, through
// the frames that follow.
#include <cstdint>

#include "fuzz/FuzzKit.h"
#include "game/Game.h"
#include "game/YinYang.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "network/SlotProtocol.h"
#include "platform/Clock.h"
#include "platform/NetHost.h"
#include "platform/NetMessage.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

void MakeShell() {
  if (gSystem) return;
  platform::UseManualClock(true, 0);
  gTimer = std::make_unique<TTimer>(TTimer::Create(60.0f));
  gTimer->frameFactor = 1.0f;
  gSystem = std::make_unique<TSystem>(TSystem::Blank{});
  gSystem->screen = ScreenMainMenu;
  gSystem->playerPrompt = 0;
  gMultiplayer = std::make_unique<TMultiplayer>();
}

// Yin is the peer, and it is yin's turn.
void StartRemoteTurn() {
  TYinYang::ClearAll();
  gGame = TGame::Create(StyleTiger, DeckSmall, PlayerHuman, PlayerRemote, 0);
  gGame->network = std::make_unique<TNetworkGame>(*gGame);
  gGame->introDelay = 0;
  gGame->current = SideYin;
  gGame->turnDone = 0;
  gGame->UpdatePlacementSlots();
  gSystem->fadeLevel = 0.0f;
  gSystem->fadeSpeed = 0.0f;
}

void Fill(platform::ReplicatedObject& peer, const platform::ObjectMessage& message) {
  for (const platform::SlotEntry& entry : message.entries) {
    if (entry.value.kind == platform::SlotValue::Kind::Int) {
      platform::ReplicatedObjectPutInt(peer, entry.slot, entry.value.number);
    } else if (entry.value.kind == platform::SlotValue::Kind::Text) {
      platform::ReplicatedObjectPutText(peer, entry.slot, platform::FromLatin1(entry.value.text));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto message = platform::DecodeObjectMessage(data, size);
  if (!message) return 0;
  const std::vector<uint8_t> encoded = platform::EncodeObjectMessage(*message);
  const auto again = platform::DecodeObjectMessage(encoded.data(), encoded.size());
  FUZZ_REQUIRE(again && *again == *message);

  MakeShell();
  platform::SeedRandom(1);
  StartRemoteTurn();
  static auto peerHost = platform::NewReplicationHost();
  platform::ReplicatedObject& peer = *platform::NewReplicatedObject(*peerHost);
  Fill(peer, *message);
  ApplyOpponentSlots(peer);
  gGame->RemoteTurn();
  FUZZ_REQUIRE(gGame->turnData.handSlot == 0 && gGame->turnData.pass == 0);  // taken once
  for (int frame = 0; frame < 400 && gGame->current == SideYin; ++frame) {
    gSystem->effectsAnimating = 0;
    gGame->Update();
  }
  platform::RetireReplicatedObject(peer);
  gGame.reset();
  return 0;
}
