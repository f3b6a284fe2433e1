#pragma once
// Reader of the level files: a header of eight lines and four blocks of item lines. Map
// sizes (0 to 100000), block sizes (0 and up), positions (within 200000 of the origin), scales
// (0 to 100), rotations (within 3600 degrees) and insect levels (0 to 999) beyond their range
// are clamped to it, one warning each.

#include <string>
#include <vector>

// One item line of a level file. Fields a line does not give stay 0.
struct CItemData {
    int itemType = 0;
    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f;
    float scale = 0.f;
    int moveType = 0;
    int isPlayer = 0;
    int level = 0;
    int spare[5] = {0, 0, 0, 0, 0};
};

class VRN_Reader {
public:
    static VRN_Reader* shareReader();
    VRN_Reader();
    ~VRN_Reader();
    VRN_Reader(const VRN_Reader&) = delete;
    VRN_Reader& operator=(const VRN_Reader&) = delete;

    // Replaces the lists with the file's items; header values the file lacks keep their
    // previous values. The records stay valid until the next read.
    void readDataWith(const std::string& path);
    void clearnCache();
    void calcString(int lineNumber, const std::string& line);
    CItemData* itemDataWithString(const std::string& text, bool flag, bool extended);
    static void splitString(const std::string& text, const std::string& delimiters, std::vector<float>& values);

    int blockSizes[4] = {0, 0, 0, 0};
    std::vector<CItemData*> decorItems;
    std::vector<CItemData*> groundItems;
    std::vector<CItemData*> objectItems;
    std::vector<CItemData*> insectItems;
    int mapWidth = 0;
    int mapHeight = 0;
    int frictionKind = 0;
    int range3Value = 0;
    int range4Value = 0;
    int line5Value = 0;
    bool line6Flags[3] = {false, false, false};
    int line7Values[2] = {0, 0};
};
