// The runtime may not see its own SDL backend: the longest folder decides the room.
#include "platform/Clock.h"
#include "platform/headless/ScriptedFinger.h"
#include "platform/sdl/SdlWindow.h"
