/*
 * Checks the size, glyph placement and tint of bitmap font labels against a two-glyph font written
 * to disk for each test. Expected numbers come from the font's own metrics: advances and kerning
 * give a line's width, line height times lines the height. Drawing is captured as quads by a
 * recording renderer.
 */
#include <string>

#include "UiTestSupport.h"
#include "engine/ui/TextBMFont.h"

using engine::Size;
using engine::ui::TextBMFont;

namespace {

class TextBMFontTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        testenv::EngineTest::SetUp();
        uitest::writePng(m_dataDir, "tiny_0.png", 32, 32);
        // A advances 12 and B 14; the kerning of -2 holds only for A followed by B.
        m_font = uitest::writeText(m_dataDir, "tiny.fnt", R"(<?xml version="1.0"?>
<font>
  <info face="Tiny" size="20"/>
  <common lineHeight="20" base="16" scaleW="32" scaleH="32" pages="1"/>
  <pages><page id="0" file="tiny_0.png"/></pages>
  <chars count="2">
    <char id="65" x="0" y="0" width="10" height="16" xoffset="1" yoffset="2" xadvance="12" page="0"/>
    <char id="66" x="12" y="0" width="12" height="16" xoffset="0" yoffset="2" xadvance="14" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="66" amount="-2"/></kernings>
</font>)");
    }
    std::string m_font;
};

TEST_F(TextBMFontTest, ContentSizeFollowsTheText) {
    struct Case {
        const char* text;
        Size size;
    };
    // One label takes these texts in turn, so each size must be worked out afresh. The kerning
    // still applies across the skipped z (12 - 2 + 14 = 24), but not to BA (14 + 12 = 26).
    const Case cases[] = {
        {"AB", Size(24.f, 20.f)},     // 12 - 2 (kerning) + 14
        {"AzB", Size(24.f, 20.f)},    // a character the font lacks is skipped
        {"AB\nA", Size(24.f, 40.f)},  // the widest line, two line heights
        {"", Size(0.f, 0.f)},
        {"BA", Size(26.f, 20.f)},
    };
    TextBMFont* label = TextBMFont::create("", m_font);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    for (const Case& c : cases) {
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
    }
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TextBMFontTest, DrawsGlyphsCentredPerLineAndTinted) {
    TextBMFont* label = TextBMFont::create("AB\nA", m_font);
    // With the default centre anchor the quads would be shifted by half the label's size; at zero
    // they count from its bottom left corner.
    label->setAnchorPoint(engine::Vec2());
    label->setColor(engine::Color3B(255, 0, 0));
    uitest::RecordingRenderer renderer;
    label->visit(renderer, engine::AffineTransform::IDENTITY, 255);
    // The line break draws nothing, which leaves A, B and A.
    ASSERT_EQ(renderer.quads.size(), 3u);
    const auto& a = renderer.quads[0];
    EXPECT_EQ(a.source.origin, engine::Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(a.corners[0].x, 1.f);   // xoffset
    EXPECT_FLOAT_EQ(a.corners[3].y, 38.f);  // top of the block (40) minus yoffset
    EXPECT_FLOAT_EQ(a.height(), 16.f);
    EXPECT_FLOAT_EQ(renderer.quads[1].corners[0].x, 10.f);     // pen 12 - 2
    EXPECT_FLOAT_EQ(renderer.quads[2].corners[0].x, 6.f + 1.f);  // second line centred: (24 - 12) / 2
    // The second line's top is at 40 - 20 = 20, less the yoffset of 2.
    EXPECT_FLOAT_EQ(renderer.quads[2].corners[3].y, 18.f);
    EXPECT_EQ(a.color, engine::Color4B(255, 0, 0, 255));
}

TEST_F(TextBMFontTest, MissingFontIsOneLogLineAndAnEmptyLabel) {
    TextBMFont* first = TextBMFont::create("AB", "fonts/none.fnt");
    // The failure is remembered: asking for the same missing font again adds no second log line.
    TextBMFont* second = TextBMFont::create("AB", "fonts/none.fnt");
    EXPECT_EQ(first->getContentSize(), Size());
    EXPECT_EQ(second->getContentSize(), Size());
    EXPECT_EQ(m_log.size(), 1u);
    EXPECT_TRUE(logContains("fonts/none.fnt"));

    m_log.clear();
    std::string broken = uitest::writeText(m_dataDir, "broken.fnt", "<font><common lineHeight=\"0\"/></font>");
    EXPECT_EQ(TextBMFont::create("AB", broken)->getContentSize(), Size());
    EXPECT_EQ(m_log.size(), 1u);
}

}  // namespace
