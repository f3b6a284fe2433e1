/*
 * Writes small level texts to a file, has a reader load them and checks the header values, the
 * four item lists, the clamped numbers and the logged warnings. header() supplies the eight header
 * lines, a test appends its item lines, and read() stores the text and reads it back. Within a
 * test the same reader serves every read, so values from one text can outlast the next. The range
 * test reseeds the process-wide random generator to count draws; the last test calls the splitter
 * directly, without a file.
 */
#include "VRN_Reader.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "EngineTestEnv.h"
#include "SqliteTestFile.h"

namespace {

// Header lines with their fixed-width labels (9 characters, then 11).
std::string header(const std::string& size, const std::string& counts) {
    return "mapSize: " + size + "\n" +
           "friction:2\n"
           "range3:  5,5\n"
           "range4:    7,7\n"
           "line5:     3\n"
           "flags:     1,0,1\n"
           "line7:     4,9\n"
           "blocks:    " + counts + "\n";
}

class VRNReaderTest : public testenv::EngineTest {
protected:
    // Returns the fixture's own reader, not a copy. A reference kept from an earlier call
    // therefore shows the newest text, and several tests call read() again and check the old r.
    VRN_Reader& read(const std::string& text) {
        std::string path = m_dataDir + "level.txt";
        sqlitetest::writeBytes(path, text);
        m_reader.readDataWith(path);
        return m_reader;
    }
    VRN_Reader m_reader;
};

TEST_F(VRNReaderTest, HeaderAndFourBlocksInFileOrder) {
    VRN_Reader& r = read(header("1920,1280", "2,1,1,1") +
                         "decor: 3,100,200,45,1.5,0\n"
                         "decor: 12.9,1,2,3,4,5\n"
                         "tile:  7,10,20,0,1,0\n"
                         "obj:   -1.5,5,6,90,2,3\r\n"
                         "bug:   2,300,400,30,1,0,1,5,1,2,3,4,5\n");
    EXPECT_EQ(r.mapWidth, 1920);
    EXPECT_EQ(r.mapHeight, 1280);
    EXPECT_EQ(r.frictionKind, 2);
    EXPECT_EQ(r.range3Value, 5);
    EXPECT_EQ(r.range4Value, 7);
    EXPECT_EQ(r.line5Value, 3);
    EXPECT_TRUE(r.line6Flags[0]);
    EXPECT_FALSE(r.line6Flags[1]);
    EXPECT_TRUE(r.line6Flags[2]);
    EXPECT_EQ(r.line7Values[1], 9);
    ASSERT_EQ(r.decorItems.size(), 2u);
    ASSERT_EQ(r.groundItems.size(), 1u);
    ASSERT_EQ(r.objectItems.size(), 1u);
    ASSERT_EQ(r.insectItems.size(), 1u);
    EXPECT_EQ(r.decorItems[0]->itemType, 3);
    EXPECT_FLOAT_EQ(r.decorItems[0]->scale, 1.5f);
    // Whole-number fields drop the fraction toward zero: 12.9 gives 12 here, and -1.5 below gives
    // -1, not -2.
    EXPECT_EQ(r.decorItems[1]->itemType, 12);
    EXPECT_EQ(r.decorItems[1]->moveType, 5);
    EXPECT_EQ(r.decorItems[1]->isPlayer, 0);  // not read outside block D
    EXPECT_EQ(r.objectItems[0]->itemType, -1);
    // This item line ends in a carriage return and a newline, and its last value must still read
    // as 3.
    EXPECT_EQ(r.objectItems[0]->moveType, 3);
    const CItemData& bug = *r.insectItems[0];
    EXPECT_EQ(bug.itemType, 2);
    EXPECT_FLOAT_EQ(bug.x, 300.f);
    EXPECT_FLOAT_EQ(bug.rotation, 30.f);
    EXPECT_EQ(bug.isPlayer, 1);
    EXPECT_EQ(bug.level, 5);
    EXPECT_EQ(bug.spare[4], 5);
}

TEST_F(VRNReaderTest, LastLineWithoutNewlineAndLinesAfterTheBlocksAreIgnored) {
    VRN_Reader& r = read(header("960,640", "0,0,0,1") + "bug:   1,1,1,0,1,0,1,1,0,0,0,0,0\n"
                                                        "free text after the blocks\n"
                                                        "more:  4,4,4,4,4,4\n");
    EXPECT_EQ(r.decorItems.size() + r.groundItems.size() + r.objectItems.size(), 0u);
    ASSERT_EQ(r.insectItems.size(), 1u);
    EXPECT_EQ(r.insectItems[0]->isPlayer, 1);

    // Both lines are counted, but the second has no newline at its end and is dropped, so an item
    // line needs its newline to be read.
    read(header("960,640", "2,0,0,0") + "decor: 1,1,1,0,1,0\ndecor: 2,2,2,0,1,0");
    ASSERT_EQ(r.decorItems.size(), 1u);
    EXPECT_EQ(r.decorItems[0]->itemType, 1);
}

TEST_F(VRNReaderTest, ASecondReadReplacesTheListsAndKeepsHeaderValuesItLacks) {
    read(header("1920,1280", "1,0,0,1") + "decor: 1,1,1,0,1,0\nbug:   1,1,1,0,1,0,1,1,0,0,0,0,0\n");
    VRN_Reader& r = read("mapSize: 800,600\n");
    EXPECT_EQ(r.mapWidth, 800);
    EXPECT_EQ(r.frictionKind, 2);
    // The short text carries no block counts, so the old count of 1 stays while the insect list is
    // emptied. blockSizes can thus differ from the list sizes.
    EXPECT_EQ(r.blockSizes[3], 1);
    EXPECT_TRUE(r.decorItems.empty());
    EXPECT_TRUE(r.insectItems.empty());

    m_reader.readDataWith(m_dataDir + "does-not-exist.txt");
    EXPECT_TRUE(logContains("does-not-exist.txt"));
    EXPECT_EQ(m_reader.mapWidth, 800);
    EXPECT_TRUE(m_reader.decorItems.empty());
}

TEST_F(VRNReaderTest, BrokenLinesNeverCrashOrReadPastTheirLine) {
    struct Case {
        const char* name;
        std::string text;
        size_t decor;
    };
    // The cases run through one reader in this order, and a text that lacks header values leaves
    // the earlier ones in place, so moving a case can change its result. Huge counts stop at the
    // two lines there are.
    const Case cases[] = {
        {"empty file", "", 0},
        {"truncated mid-header", "mapSize: 96", 0},
        {"short header lines", "map\nf\n\nr\nl\nfl\nl7\nbl\ndecor: 1\n", 0},
        {"short item line", header("960,640", "2,0,0,0") + "dec\ndecor: 5\n", 1},
        {"header with too few values", header("960", "1") + "decor: 1,2\n", 1},
        {"malformed numbers", header("abc,-", "1,0,0,1") + "decor: x,1e999,-1e999,nan,inf,9e20\nbug:   ,,,,,,,,,,,,,,,,,\n", 1},
        {"huge and negative counts", header("960,640", "2147483647,2147483647,-5,2147483647") + "decor: 1\ndecor: 2\n", 2},
        {"empty and reversed ranges", "mapSize: 1,1\nfriction:1\nrange3:  5,4\nrange4:    9,-2147483648\n", 0},
    };
    for (const Case& c : cases) {
        VRN_Reader& r = read(c.text);
        EXPECT_EQ(r.decorItems.size(), c.decor) << c.name;
    }
    // A reversed range gives its first number, so 5,4 reads as 5. The span from 9 down to
    // -2147483648 does not fit in an int, so plain int subtraction of the bounds would overflow.
    EXPECT_EQ(m_reader.range3Value, 5);
    EXPECT_EQ(m_reader.range4Value, 9);
}

// Lines 3 and 4 share the battle's generator, so the draws they take shift every later one.
TEST_F(VRNReaderTest, RangeLinesTakeTheirDrawsFromTheOneGenerator) {
    srand48(42);
    long first = lrand48();
    long second = lrand48();
    long third = lrand48();

    srand48(42);
    VRN_Reader& r = read("mapSize: 960,640\nfriction:1\nrange3:  10,19\nrange4:    -5,4\n");
    // 10 to 19 includes both ends, which makes ten values, so the draw is taken modulo 10; -5 to 4
    // is ten values as well.
    EXPECT_EQ(r.range3Value, 10 + first % 10);
    EXPECT_EQ(r.range4Value, -5 + second % 10);
    // The third draw coming next proves that the reader took exactly two.
    EXPECT_EQ(lrand48(), third);

    // A one-value range still takes a number on line 3 but none on line 4.
    srand48(42);
    read(header("960,640", "0,0,0,0"));
    EXPECT_EQ(r.range3Value, 5);
    EXPECT_EQ(r.range4Value, 7);
    EXPECT_EQ(lrand48(), second);
}

TEST_F(VRNReaderTest, MalformedValuesReadAsBoundedNumbers) {
    VRN_Reader& r = read(header("960,640", "1,0,0,0") + "decor: 1e999,abc,-1e999,nan,2.5x,3e10\n");
    ASSERT_EQ(r.decorItems.size(), 1u);
    // 1e999 stops at the largest int, while -1e999 in y stops at the coordinate limit. Text
    // without a number and nan become 0, and 2.5x keeps the number before the stray letter.
    EXPECT_EQ(r.decorItems[0]->itemType, 2147483647);
    EXPECT_EQ(r.decorItems[0]->x, 0.f);
    EXPECT_EQ(r.decorItems[0]->y, -200000.f);
    EXPECT_EQ(r.decorItems[0]->rotation, 0.f);
    EXPECT_FLOAT_EQ(r.decorItems[0]->scale, 2.5f);
    EXPECT_EQ(r.decorItems[0]->moveType, 2147483647);

    // The largest floats below the int limits still truncate to themselves.
    read(header("960,640", "1,0,0,0") + "decor: 2147483520,1,1,1,1,-2147483648\n");
    // Floats just below 2^31 lie 128 apart, so 2147483520 is the last one an int can hold;
    // -2147483648 is itself a float.
    EXPECT_EQ(r.decorItems[0]->itemType, 2147483520);
    EXPECT_EQ(r.decorItems[0]->moveType, INT_MIN);
}

// Values beyond what the battle can use are clamped to its range, one warning each; values
// inside it, however large for a level, are kept.
TEST_F(VRNReaderTest, ValuesBeyondWhatTheBattleUsesAreClamped) {
    struct Case {
        const char* size;
        const char* counts;
        const char* item;
        float (*value)(const VRN_Reader&);
        float expected;
        const char* warned;  // null: no warning
    };
    auto width = [](const VRN_Reader& r) { return float(r.mapWidth); };
    auto height = [](const VRN_Reader& r) { return float(r.mapHeight); };
    auto x = [](const VRN_Reader& r) { return r.insectItems.at(0)->x; };
    auto y = [](const VRN_Reader& r) { return r.insectItems.at(0)->y; };
    auto turn = [](const VRN_Reader& r) { return r.insectItems.at(0)->rotation; };
    auto scale = [](const VRN_Reader& r) { return r.insectItems.at(0)->scale; };
    auto level = [](const VRN_Reader& r) { return float(r.insectItems.at(0)->level); };
    auto insects = [](const VRN_Reader& r) { return float(r.insectItems.size()); };
    // The limits are 0 to 100000 for a map side, 200000 either way for x and y, 3600 as the upper
    // turn, 0 to 100 for scale and 0 to 999 for level. Warnings print six significant digits, so
    // 2147483647 appears as 2.14748e+09.
    const Case cases[] = {
        {"2147483647,1280", "0,0,0,1", "bug:   2,1,1,0,1,0,0,1", width, 100000.f, "map width 2.14748e+09"},
        {"1920,2147483000", "0,0,0,1", "bug:   2,1,1,0,1,0,0,1", height, 100000.f, "map height"},
        {"-5,1280", "0,0,0,1", "bug:   2,1,1,0,1,0,0,1", width, 0.f, "map width -5"},
        {"60000,40000", "0,0,0,1", "bug:   2,1,1,0,1,0,0,1", height, 40000.f, nullptr},
        {"1920,1280", "0,0,0,1", "bug:   2,3e9,1,0,1,0,0,1", x, 200000.f, "level line 9: x 3e+09"},
        {"1920,1280", "0,0,0,1", "bug:   2,1,-3e9,0,1,0,0,1", y, -200000.f, "level line 9: y"},
        {"1920,1280", "0,0,0,1", "bug:   2,1,1,1e30,1,0,0,1", turn, 3600.f, "rotation"},
        {"1920,1280", "0,0,0,1", "bug:   2,1,1,-45,1,0,0,1", turn, -45.f, nullptr},
        {"1920,1280", "0,0,0,1", "bug:   2,1,1,0,1e20,0,0,1", scale, 100.f, "scale"},
        {"1920,1280", "0,0,0,1", "bug:   2,1,1,0,-2,0,0,1", scale, 0.f, "scale -2"},
        {"1920,1280", "0,0,0,1", "bug:   2,1,1,0,1,0,0,2147483647", level, 999.f, "level 2.14748e+09"},
        {"1920,1280", "0,0,0,1", "bug:   2,1,1,0,1,0,0,-3", level, 0.f, "level -3"},
        {"1920,1280", "0,0,0,1", "bug:   2,1,1,0,1,0,0,120", level, 120.f, nullptr},
        // A negative block holds no line: the insect line is the first of block D.
        {"1920,1280", "-5,0,0,1", "bug:   2,1,1,0,1,0,0,1", insects, 1.f, "block size -5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " | " + c.counts + " | " + c.item);
        m_log.clear();
        VRN_Reader& r = read(header(c.size, c.counts) + c.item + "\n");
        ASSERT_EQ(r.insectItems.size(), 1u);
        EXPECT_EQ(c.value(r), c.expected);
        if (c.warned) {
            EXPECT_TRUE(logContains(c.warned));
            EXPECT_EQ(m_log.size(), 1u);
        } else {
            // The message is built only when the check fails, so front() is not called on an empty
            // log.
            EXPECT_TRUE(m_log.empty()) << m_log.front();
        }
    }
}

TEST(VRNReaderSplitTest, EveryPieceIsAValueEvenWhenEmpty) {
    struct Case {
        const char* text;
        std::vector<float> values;
    };
    // There is one value more than there are commas: "1,2," has two commas and gives three values,
    // the last one 0. Spaces around a number do not matter.
    const Case cases[] = {
        {"1,2", {1.f, 2.f}},
        {"1,2,", {1.f, 2.f, 0.f}},
        {"7", {7.f}},
        {"", {0.f}},
        {",,", {0.f, 0.f, 0.f}},
        {" 3.5 ,-4", {3.5f, -4.f}},
    };
    for (const Case& c : cases) {
        std::vector<float> values;
        VRN_Reader::splitString(c.text, ",", values);
        EXPECT_EQ(values, c.values) << c.text;
    }
}

}  // namespace
