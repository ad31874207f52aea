// Reading a channel's volume back, so the sound code's tests can see what the
// mixer was told.
#include <SDL_mixer.h>

#include "platform/Audio.h"

namespace platform {

float ChannelVolume(int channel) {
  if (!AudioStarted() || channel < 0 || channel >= Mix_AllocateChannels(-1)) return 0.0f;
  return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

}  // namespace platform
