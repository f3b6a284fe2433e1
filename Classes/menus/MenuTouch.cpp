/*
 * Plays the button effect for handlers that want it, on the ended touch alone.
 */
#include "MenuTouch.h"

#include "SoundControl.h"

namespace MenuTouch {

bool endedWithClick(Kind kind) {
    if (!ended(kind)) return false;
    SoundControl::getInstance()->playButtonClick();
    return true;
}

}  // namespace MenuTouch
