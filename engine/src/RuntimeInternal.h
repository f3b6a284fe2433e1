#pragma once
// What the runtime tells the rest of the engine about the backend it started. Private.

#include "engine/Types.h"

namespace engine::runtime {

/// The frame size the runtime was started with (the window's or the surface's pixels).
Size frameSize();

}  // namespace engine::runtime
