#include "VRN_Reader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

constexpr size_t kShortLabel = 9;   // header lines 1 to 3
constexpr size_t kLongLabel = 11;   // header lines 4 to 8
constexpr size_t kItemLabel = 7;    // item lines
constexpr int kItemValues = 6;
constexpr int kInsectValues = 13;

// Integer by atoi rules (blanks, sign, digits), but clamped instead of overflowing.
int parseInt(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Number by atof rules, kept within float range (NaN reads as 0).
float parseFloat(const std::string& text) {
    double value = std::strtod(text.c_str(), nullptr);
    if (std::isnan(value)) return 0.f;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

// Truncation toward zero that cannot overflow an int.
int truncateToInt(float value) {
    if (value >= 2147483648.f) return INT_MAX;
    if (value < -2147483648.f) return INT_MIN;
    return static_cast<int>(value);
}

// What the battle can use, generous for any level: map sides and positions in pixels, item
// scales, rotations in degrees, enemy levels. A value beyond its range is clamped to it with
// one warning, so that no arithmetic of the set-up (sight ranges, the map's boxes, the coins'
// scatter) leaves the int or float range.
constexpr int kLargestMapSide = 100000;
constexpr float kLargestCoordinate = 2.f * kLargestMapSide;
constexpr float kLargestScale = 100.f;
constexpr float kLargestTurn = 3600.f;
constexpr int kLargestEnemyLevel = 999;

template <class Value>
Value clampedValue(Value value, Value lo, Value hi, int lineNumber, const char* what) {
    if (value >= lo && value <= hi) return value;
    Value used = value < lo ? lo : hi;
    engine::logWarning("level line %d: %s %g is out of %g to %g: %g is used", lineNumber, what, double(value),
                       double(lo), double(hi), double(used));
    return used;
}

void keepInRange(CItemData& item, int lineNumber, bool insect) {
    item.x = clampedValue(item.x, -kLargestCoordinate, kLargestCoordinate, lineNumber, "x");
    item.y = clampedValue(item.y, -kLargestCoordinate, kLargestCoordinate, lineNumber, "y");
    item.rotation = clampedValue(item.rotation, -kLargestTurn, kLargestTurn, lineNumber, "rotation");
    item.scale = clampedValue(item.scale, 0.f, kLargestScale, lineNumber, "scale");
    if (insect) item.level = clampedValue(item.level, 0, kLargestEnemyLevel, lineNumber, "level");
}

// The values of a header line after its label; values the line lacks read as 0.
std::vector<int> headerValues(const std::string& line, size_t labelWidth, size_t count) {
    std::vector<int> values(count, 0);
    size_t start = labelWidth;
    for (size_t i = 0; i < count && start <= line.size(); ++i) {
        size_t comma = line.find(',', start);
        values[i] = parseInt(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

// lo + (r mod (hi - lo + 1)) with r the generator's next number, which the battle's later
// draws follow. Line 4 takes no number for a range of one value; an empty or reversed range
// gives lo and takes none either.
int drawInRange(int lo, int hi, bool drawForOneValue) {
    long long span = static_cast<long long>(hi) - lo + 1;
    if (span < 1 || (span == 1 && !drawForOneValue)) return lo;
    return static_cast<int>(lo + static_cast<long long>(lrand48()) % span);
}

}  // namespace

VRN_Reader* VRN_Reader::shareReader() {
    static VRN_Reader* instance = new VRN_Reader();
    return instance;
}

VRN_Reader::VRN_Reader() = default;

VRN_Reader::~VRN_Reader() {
    clearnCache();
}

void VRN_Reader::clearnCache() {
    for (std::vector<CItemData*>* list : {&decorItems, &groundItems, &objectItems, &insectItems}) {
        for (CItemData* item : *list) delete item;
        list->clear();
    }
}

void VRN_Reader::readDataWith(const std::string& path) {
    clearnCache();
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (bytes.empty()) {
        engine::logWarning("level file %s cannot be read", path.c_str());
        return;
    }
    std::string text(bytes.begin(), bytes.end());
    int lineNumber = 0;
    size_t start = 0;
    // Only pieces that end with "\n" are lines; text after the last one is not parsed.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        calcString(++lineNumber, text.substr(start, end - start));
        start = end + 1;
    }
}

void VRN_Reader::calcString(int lineNumber, const std::string& line) {
    if (lineNumber < 1) return;
    if (lineNumber <= 8) {
        size_t label = lineNumber <= 3 ? kShortLabel : kLongLabel;
        // A line too short to hold its label gives no values.
        if (line.size() < label) return;
        std::vector<int> v = headerValues(line, label, 4);
        switch (lineNumber) {
        case 1:
            mapWidth = clampedValue(v[0], 0, kLargestMapSide, lineNumber, "map width");
            mapHeight = clampedValue(v[1], 0, kLargestMapSide, lineNumber, "map height");
            break;
        case 2: frictionKind = v[0]; break;
        case 3: range3Value = drawInRange(v[0], v[1], true); break;
        case 4: range4Value = drawInRange(v[0], v[1], false); break;
        case 5: line5Value = v[0]; break;
        case 6:
            for (int i = 0; i < 3; ++i) line6Flags[i] = v[i] == 1;
            break;
        case 7: line7Values[0] = v[0]; line7Values[1] = v[1]; break;
        case 8:
            for (int i = 0; i < 4; ++i) blockSizes[i] = clampedValue(v[i], 0, INT_MAX, lineNumber, "block size");
            break;
        }
        return;
    }
    long long endA = 8LL + blockSizes[0];
    long long endB = endA + blockSizes[1];
    long long endC = endB + blockSizes[2];
    long long endD = endC + blockSizes[3];
    std::vector<CItemData*>* list = nullptr;
    if (lineNumber <= endA) list = &decorItems;
    else if (lineNumber <= endB) list = &groundItems;
    else if (lineNumber <= endC) list = &objectItems;
    else if (lineNumber <= endD) list = &insectItems;
    if (!list) return;
    if (line.size() < kItemLabel) {
        engine::logWarning("level line %d is too short for an item, skipped", lineNumber);
        return;
    }
    CItemData* item = itemDataWithString(line.substr(kItemLabel), false, list == &insectItems);
    keepInRange(*item, lineNumber, list == &insectItems);
    list->push_back(item);
}

CItemData* VRN_Reader::itemDataWithString(const std::string& text, bool /*flag*/, bool extended) {
    std::vector<float> values;
    splitString(text, ",", values);
    size_t count = static_cast<size_t>(extended ? kInsectValues : kItemValues);
    values.resize(std::max(values.size(), count), 0.f);
    auto* item = new CItemData();
    item->itemType = truncateToInt(values[0]);
    item->x = values[1];
    item->y = values[2];
    item->rotation = values[3];
    item->scale = values[4];
    item->moveType = truncateToInt(values[5]);
    if (extended) {
        item->isPlayer = truncateToInt(values[6]);
        item->level = truncateToInt(values[7]);
        for (int i = 0; i < 5; ++i) item->spare[i] = truncateToInt(values[8 + i]);
    }
    return item;
}

void VRN_Reader::splitString(const std::string& text, const std::string& delimiters, std::vector<float>& values) {
    size_t start = 0;
    for (size_t found = text.find_first_of(delimiters, start); found != std::string::npos;
         found = text.find_first_of(delimiters, start)) {
        values.push_back(parseFloat(text.substr(start, found - start)));
        start = found + 1;
    }
    values.push_back(parseFloat(text.substr(start)));
}
