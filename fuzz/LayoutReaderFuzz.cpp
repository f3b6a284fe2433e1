// The layout reader over any text, and a lookup on the tree it builds.
#include "FuzzSupport.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ui::Widget* root = engine::ui::loadLayoutFromString(fuzz::text(data, size), "fuzz.json");
    engine::ui::findWidgetByName(root, "nextLevel");
    fuzz::drainPool();
    return 0;
}
