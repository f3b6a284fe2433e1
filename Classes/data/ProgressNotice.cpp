#include "ProgressNotice.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/TextBMFont.h"

namespace ProgressNotice {

namespace {

// Above every overlay of the battle and the menus (the shortage alert is 19000).
constexpr int kZOrder = 20000;
constexpr float kMargin = 12.f;
// Below the top bar (84 design pixels) and the wheel's counter bar, whose counters it would
// otherwise hide.
constexpr float kTopGap = 96.f;
// Screens are laid out on 960 x 640; on a taller screen the wheel keeps its counters on that
// centred area, lower than the visible top.
constexpr float kLayoutHeight = 640.f;

}  // namespace

void show(engine::Node* screen, const std::string& text, float seconds) {
    engine::Director* director = engine::Director::getInstance();
    if (!screen) screen = director->getRunningScene();
    if (!screen) {
        engine::log("notice not shown (no screen): %s", text.c_str());
        return;
    }
    if (engine::Node* older = screen->getChildByName(NodeName)) older->removeFromParent();

    engine::Vec2 origin = director->getVisibleOrigin();
    engine::Size visible = director->getVisibleSize();
    auto* label = engine::ui::TextBMFont::create(text, "fonts/ui24.fnt");
    engine::Size textSize = label->getContentSize();
    // A long line (a file name) is made smaller rather than cut at the screen's edges.
    float widest = visible.width - 4 * kMargin;
    float scale = textSize.width > widest ? widest / textSize.width : 1.f;
    label->setScale(scale);
    auto* strip = engine::LayerColor::create(engine::Color4B(0, 0, 0, 190), textSize.width * scale + 2 * kMargin,
                                             textSize.height * scale + 2 * kMargin);
    strip->setName(NodeName);
    label->setPosition(strip->getContentSize().width / 2.f, strip->getContentSize().height / 2.f);
    strip->addChild(label);

    // Centred near the top of what the player sees, wherever the screen's layer sits.
    float layoutTop = std::max(0.f, (visible.height - kLayoutHeight) / 2.f);
    engine::Vec2 topCentre(origin.x + visible.width / 2.f, origin.y + visible.height - layoutTop - kTopGap);
    engine::Vec2 local = screen->convertToNodeSpace(topCentre);
    strip->setPosition(local.x - strip->getContentSize().width / 2.f, local.y - strip->getContentSize().height);
    screen->addChild(strip, kZOrder);
    strip->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
}

}  // namespace ProgressNotice
