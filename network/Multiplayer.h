// The network controller. Network play itself comes later; the shell already
// stores its port and time-out in the settings, polls it each frame and
// disconnects it on screen changes.
#pragma once
#include "platform/Strings.h"

constexpr int NetModeIdle = 0, NetModeHost = 1, NetModeJoin = -1;

class TMultiplayer {
 public:
  int Port() const { return port; }
  int Timeout() const { return timeout; }
  void SetPort(int value) { port = value; }
  void SetTimeout(int value) { timeout = value; }
  void Update() {}
  void Disconnect() { mode = NetModeIdle; }
  void SetSlotInt(int slot, int value) {}

  int port = 8086;
  int timeout = 10000;
  int mode = NetModeIdle;
};
