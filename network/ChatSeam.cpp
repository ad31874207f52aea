// Seam: the chat panel replaces this with the taking over of received lines.
#include "network/SlotProtocol.h"

void ReceiveChatLine(TGame& game, int count, const String& text) {}
