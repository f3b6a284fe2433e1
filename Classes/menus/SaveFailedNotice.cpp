#include "SaveFailedNotice.h"

#include "ScreenMargins.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/TextBMFont.h"

namespace {

// Above every panel and alert of the menus.
constexpr int NoticeZOrder = 20000;
constexpr float ShownSeconds = 2.5f;

}  // namespace

namespace SaveFailedNotice {

void show() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (engine::Node* old = scene->getChildByName(Name)) old->removeFromParent();
    auto* label = engine::ui::TextBMFont::create("progress could not be saved", "fonts/ui32.fnt");
    label->setName(Name);
    label->setColor(engine::Color3B(255, 90, 70));
    ScreenMargins margins = ScreenMargins::read();
    label->setPosition(margins.visible.width / 2.f, margins.visible.height * 0.75f);
    label->runAction(engine::Sequence::create({
        engine::DelayTime::create(ShownSeconds),
        engine::FadeOut::create(0.5f),
        engine::RemoveSelf::create(),
    }));
    scene->addChild(label, NoticeZOrder);
}

}  // namespace SaveFailedNotice
