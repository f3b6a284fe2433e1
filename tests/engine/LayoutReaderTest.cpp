/*
 * Builds widget trees from layout JSON with loadLayout and checks their types, geometry, lookup by
 * name and tag, and the log lines for bad input. The fixture writes one 40x20 picture per test,
 * whose path a test can put into its JSON. A test passes the text to load, finds widgets from the
 * returned root and reads their getters, while the collected log tells whether the reader
 * complained.
 */
#include <string>

#include "UiTestSupport.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutReaderTest : public testenv::EngineTest {
protected:
    // The base class goes first, as the picture is written into its m_dataDir.
    void SetUp() override {
        testenv::EngineTest::SetUp();
        m_png = uitest::writePng(m_dataDir, "pic.png", 40, 20);
    }
    Widget* load(const std::string& json) {
        return loadLayout(uitest::writeText(m_dataDir, "Test.json", json));
    }
    // A line counts once however often it holds the text, because the comparison adds 0 or 1.
    std::size_t logLinesWith(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : m_log) n += line.find(text) != std::string::npos;
        return n;
    }
    std::string m_png;
};

TEST_F(LayoutReaderTest, BuildsTheTreeWithTypesNamesTagsAndGeometry) {
    // The raw string is closed and reopened around m_png so that the picture's path lands in the
    // JSON as a quoted value.
    Widget* root = load(R"({"version": 1, "root": {"type": "Panel", "name": "root", "size": [400, 240],
      "backgroundColor": [0, 0, 0, 128], "children": [
        {"type": "Button", "name": "ok", "tag": 7, "position": [200, 80], "normal": ")" + m_png + R"("},
        {"type": "ImageView", "name": "icon", "position": [10, 20], "image": ")" + m_png + R"(",
         "visible": false, "touchEnabled": true, "anchor": [0, 1]},
        {"type": "Widget", "name": "plain", "zOrder": -1, "scale": [2, 3], "rotation": 30,
         "opacity": 128, "color": [10, 20, 30], "enabled": false, "bright": false},
        {"type": "Panel", "name": "box", "size": [100, 50], "clip": true, "children": [
          {"type": "ImageView", "name": "deep", "tag": 3, "image": ")" + m_png + R"(", "scale9": true,
           "capInsets": [4, 4, 30, 10], "size": [80, 30]}]},
        {"type": "LoadingBar", "name": "bar", "image": ")" + m_png + R"(", "percent": 40, "direction": "right"},
        {"type": "ScrollView", "name": "list", "size": [100, 50], "direction": "horizontal",
         "innerSize": [300, 50], "children": [{"type": "ImageView", "name": "card", "tag": 5}]},
        {"type": "Label", "name": "caption", "text": "hi"}
      ]}})");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(dynamic_cast<Layout*>(root), nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(400.f, 240.f));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0.f, 0.f));
    // The JSON does not mention touch for the root, so this is a panel's default. The button and
    // the scroll view below are touchable without asking.
    EXPECT_FALSE(root->isTouchEnabled());

    auto* ok = dynamic_cast<Button*>(findWidgetByName(root, "ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 7);
    EXPECT_EQ(ok->getPosition(), Vec2(200.f, 80.f));
    // The JSON gives the button no size, so it takes the 40x20 of its picture.
    EXPECT_EQ(ok->getContentSize(), Size(40.f, 20.f));
    EXPECT_EQ(ok->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(ok->isTouchEnabled());
    EXPECT_EQ(findWidgetByTag(root, 7), ok);

    auto* icon = dynamic_cast<ImageView*>(root->findWidget("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(icon->isTouchEnabled());
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.f, 1.f));

    Widget* plain = findWidgetByName(root, "plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getLocalZOrder(), -1);
    EXPECT_EQ(plain->getScaleX(), 2.f);
    EXPECT_EQ(plain->getScaleY(), 3.f);
    EXPECT_EQ(plain->getRotation(), 30.f);
    EXPECT_EQ(plain->getOpacity(), 128);
    EXPECT_EQ(plain->getColor(), Color3B(10, 20, 30));
    EXPECT_FALSE(plain->isEnabled());
    EXPECT_FALSE(plain->isBright());
    EXPECT_EQ(plain->getTag(), Node::INVALID_TAG);

    auto* box = dynamic_cast<Layout*>(findWidgetByName(root, "box"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isClippingEnabled());
    Widget* deep = findWidgetByTag(root, 3);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getName(), "deep");
    EXPECT_EQ(deep->getParent(), box);
    EXPECT_EQ(deep->getContentSize(), Size(80.f, 30.f)) << "a 9-slice picture takes the size given";

    auto* bar = dynamic_cast<LoadingBar*>(findWidgetByName(root, "bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 40.f);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);

    auto* list = dynamic_cast<ScrollView*>(findWidgetByName(root, "list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_TRUE(list->isClippingEnabled());
    EXPECT_TRUE(list->isTouchEnabled());
    EXPECT_EQ(list->getInnerContainerSize(), Size(300.f, 50.f));
    Widget* card = findWidgetByTag(root, 5);
    ASSERT_NE(card, nullptr);
    // Children from the JSON go into the inner container, yet getChildren of the scroll view lists
    // them and not the container itself.
    EXPECT_EQ(card->getParent(), list->getInnerContainer());
    ASSERT_EQ(list->getChildren().size(), 1u);
    EXPECT_EQ(list->getChildren()[0], card);

    ASSERT_NE(dynamic_cast<TextBMFont*>(findWidgetByName(root, "caption")), nullptr);
    EXPECT_EQ(static_cast<TextBMFont*>(findWidgetByName(root, "caption"))->getString(), "hi");
    EXPECT_EQ(findWidgetByName(root, "nothing"), nullptr);
    EXPECT_EQ(findWidgetByTag(root, 99), nullptr);
    // The whole layout must load without a line, including the card that names no image and the
    // caption that names no font.
    EXPECT_TRUE(m_log.empty()) << m_log.front();
}

TEST_F(LayoutReaderTest, LookupIsDepthFirstInChildOrder) {
    Widget* root = load(R"({"root": {"type": "Panel", "children": [
        {"type": "Widget", "name": "a", "children": [{"type": "Widget", "name": "x", "tag": 1}]},
        {"type": "Widget", "name": "x", "tag": 2}]}})");
    // The search goes through the subtree of "a" before it looks at the sibling of "a", so the
    // nested "x" with tag 1 wins over the "x" with tag 2, although that one is nearer to the root.
    ASSERT_NE(findWidgetByName(root, "x"), nullptr);
    EXPECT_EQ(findWidgetByName(root, "x")->getTag(), 1);
    EXPECT_EQ(findWidgetByName(findWidgetByName(root, "a"), "x")->getTag(), 1);
}

TEST_F(LayoutReaderTest, WrongFieldTypeIsOneLineAndTheDefault) {
    Widget* root = load(R"({"root": {"type": "Panel", "children": [
        {"type": "Widget", "name": "w", "tag": "seven", "position": [5, 6], "visible": 0}]}})");
    Widget* w = findWidgetByName(root, "w");
    ASSERT_NE(w, nullptr);
    // The text "seven" is no number and 0 is no boolean, so both fields keep their defaults, while
    // the valid position beside them is still applied.
    EXPECT_EQ(w->getTag(), Node::INVALID_TAG);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->getPosition(), Vec2(5.f, 6.f));
    // Two bad fields give two lines, and the counts below show that both lines carry the widget's
    // name and the file's name.
    EXPECT_EQ(m_log.size(), 2u);
    EXPECT_EQ(logLinesWith("'tag'"), 1u);
    EXPECT_EQ(logLinesWith("'visible'"), 1u);
    EXPECT_EQ(logLinesWith("'w'"), 2u);
    EXPECT_EQ(logLinesWith("Test.json"), 2u);
}

TEST_F(LayoutReaderTest, MissingOrBrokenFileIsOneLineAndAnEmptyPanel) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all
    };
    // Future.json is well formed and has a root, but its version 2 is refused and ends like the
    // other cases: an empty panel and one line.
    const Case cases[] = {
        {"Missing.json", nullptr},
        {"Broken.json", "{\"root\": {\"type\": \"Panel\", "},
        {"NoRoot.json", "{\"version\": 1}"},
        {"Empty.json", ""},
        {"Future.json", "{\"version\": 2, \"root\": {\"type\": \"Panel\"}}"},
    };
    for (const Case& c : cases) {
        m_log.clear();
        // Each case has its own file name, so the check at the end can look for that name in the
        // log line.
        std::string file = c.text ? uitest::writeText(m_dataDir, c.name, c.text) : m_dataDir + c.name;
        Widget* root = loadLayout(file);
        ASSERT_NE(root, nullptr) << c.name;
        EXPECT_NE(dynamic_cast<Layout*>(root), nullptr) << c.name;
        EXPECT_EQ(root->getChildrenCount(), 0u) << c.name;
        // The root is usable even after a failed load; code that looks up widgets meets null at
        // the lookup, not at the root.
        EXPECT_EQ(findWidgetByName(root, "anything"), nullptr);
        ASSERT_EQ(m_log.size(), 1u) << c.name;
        EXPECT_NE(m_log[0].find(c.name), std::string::npos) << m_log[0];
    }
}

TEST_F(LayoutReaderTest, NestingIsCutAtSixtyFourLevelsWithOneLineNamingTheFile) {
    // Deep enough to exhaust the stack if every level were built.
    const int levels = 30000;
    // The text opens all objects first and then closes them from the innermost outwards, each "]}"
    // ending one children array and its object.
    std::string text = "{\"root\": ";
    for (int i = 0; i < levels; ++i) text += "{\"type\": \"Widget\", \"children\": [";
    for (int i = 0; i < levels; ++i) text += "]}";
    text += "}";
    Widget* root = load(text);
    ASSERT_NE(root, nullptr);
    // The root counts as level 1, so 64 means the root and 63 levels below it. Every level has at
    // most one child, so following the first child walks the whole tree.
    int depth = 1;
    for (Node* node = root; node->getChildrenCount() > 0; node = node->getChildren().front()) ++depth;
    EXPECT_EQ(depth, 64);
    ASSERT_EQ(logLinesWith("nested deeper than 64"), 1u);
    EXPECT_EQ(logLinesWith("Test.json"), 1u);
}

}  // namespace
