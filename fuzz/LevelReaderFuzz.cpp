// The level reader over any file.
#include "FuzzSupport.h"
#include "VRN_Reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fresh reader for each input, so nothing held in the object carries over to the next.
    VRN_Reader reader;
    reader.readDataWith(fuzz::asFile("level.txt", data, size));
    return 0;
}
