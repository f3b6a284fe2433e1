// The touch-script reader of the command line over any text.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<engine::ScriptedTouch> touches;
    std::string error;
    engine::parseTouchScript(fuzz::text(data, size), touches, error);
    return 0;
}
