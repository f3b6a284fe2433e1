// The bitmap-font reader over any text, and the layout of a line with the font it read.
#include "FuzzSupport.h"
#include "ui/BitmapFont.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ui::BitmapFont font;
    std::string error;
    std::vector<engine::ui::BitmapFont::Placed> placed;
    if (font.parse(fuzz::text(data, size), std::string(IA_FUZZ_RESOURCE_ROOT) + "/height_960/fonts/", error))
        font.layout("Insect Arena 123\nprogress could not be saved", &placed);
    return 0;
}
