/*
 * Checks which picture and font names layoutFiles takes from a layout's JSON text. Each test
 * writes its JSON as Test.json into the data folder, reads it through the fixture's helper and
 * compares the two name lists.
 */
#include <string>

#include "UiTestSupport.h"
#include "engine/ui/LayoutFiles.h"

using namespace engine::ui;

namespace {

using Names = std::vector<std::string>;

class LayoutFilesTest : public testenv::EngineTest {
protected:
    LayoutFiles read(const std::string& json) { return layoutFiles(uitest::writeText(m_dataDir, "Test.json", json)); }
};

TEST_F(LayoutFilesTest, NamesEveryPictureAndFontOnceInTheOrderOfTheFile) {
    LayoutFiles files = read(R"({"version": 1, "root": {"type": "Panel", "backgroundImage": "bg.png", "children": [
        {"type": "Button", "normal": "b.png", "pressed": "b_on.png", "disabled": "b_off.png", "titleFont": "f1.fnt"},
        {"type": "ScrollView", "children": [
          {"type": "ImageView", "image": "deep.png"},
          {"type": "ImageView", "image": "bg.png"},
          {"type": "LoadingBar", "image": "bar.png"}]},
        {"type": "ImageView", "image": "frame.png", "resType": "plist"},
        {"type": "Label", "font": "f2.fnt", "text": "hi"},
        {"type": "Label", "font": "f1.fnt"}
      ]}})");
    // bg.png and f1.fnt occur twice in the JSON but are listed once, at their first place.
    // frame.png is left out because its resType is plist.
    EXPECT_EQ(files.pictures, (Names{"bg.png", "b.png", "b_on.png", "b_off.png", "deep.png", "bar.png"}));
    EXPECT_EQ(files.fonts, (Names{"f1.fnt", "f2.fnt"}));
}

TEST_F(LayoutFilesTest, AFileThatCannotBeReadNamesNothingAndLogsNothing) {
    struct Case {
        const char* name;
        const char* json;
    };
    const Case cases[] = {
        {"not JSON", "{\"root\": "},
        {"no root", R"({"version": 1})"},
        {"fields of the wrong kind", R"({"root": {"image": 3, "font": [], "children": {"image": "x.png"}}})"},
    };
    for (const Case& c : cases) {
        LayoutFiles files = read(c.json);
        EXPECT_TRUE(files.pictures.empty()) << c.name;
        EXPECT_TRUE(files.fonts.empty()) << c.name;
    }
    LayoutFiles missing = layoutFiles("NoSuchLayout.json");
    EXPECT_TRUE(missing.pictures.empty());
    // Nothing clears the log within this test, so this check covers the broken files above as well
    // as the missing one.
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
