#pragma once
// What the menu screens show is decoded ahead, while the home screen idles: the first visit
// of a screen would otherwise decode its pictures on the frame of the button press (the
// level map's eight pages alone take longer than a frame). The pictures go to the engine's
// decoding threads, a layout's worth a frame, so that no home frame does more than name them;
// the fonts the screens write with follow, one a frame.

namespace engine {
class Node;
}

namespace MenuWarmUp {

// Starts the warm-up on `home`'s frames; it ends on its own, or when `home` leaves.
void startOn(engine::Node* home);

}  // namespace MenuWarmUp
