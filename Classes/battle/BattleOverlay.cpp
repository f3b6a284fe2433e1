/*
 * Builds the layers that battle overlays are put together from and fits them out. A caller makes
 * the panel layer, looks up its buttons by name, and may add a tip layer whose button stands in
 * for one of the panel's. No state is kept between calls.
 */
#include "BattleOverlay.h"

#include "GameScene.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Transition.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"

namespace BattleOverlay {

using engine::ui::Widget;

engine::Layer* makePanelLayer(const std::string& layoutFile, Widget*& root) {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    root = engine::ui::loadLayout(layoutFile);
    engine::Layer* layer = engine::Layer::create();
    layer->addChild(root);
    // The layer is moved, not the root, so positions inside the layout stay panel coordinates. A
    // visible area of 1136 x 640 puts the layer at (120, 32).
    layer->setPosition((visible.width - PanelWidth) / 2, (visible.height - PanelHeight) / 2);
    return layer;
}

engine::Layer* makeCourseTipLayer(Widget*& root) {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    root = engine::ui::loadLayout("CourseTip.json");
    root->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    root->setPosition(visible.width / 2, visible.height / 2);
    engine::Layer* layer = engine::Layer::create();
    layer->addChild(root);
    return layer;
}

void pointTipAt(Widget* tipRoot, Widget* target, float dy, const std::string& texture,
                const Widget::TouchCallback& callback) {
    auto* tipBtn = dynamic_cast<engine::ui::Button*>(widget(tipRoot, "tipBtn"));
    Widget* tipArrow = widget(tipRoot, "tipArrow");
    if (!tipBtn || !target) return;
    // The target's position is copied without conversion, so the tip root and the panel must share
    // one frame. With dy = -43 and a tip button 100 px high, the button ends 7 px above the
    // target's position.
    tipBtn->setPositionX(target->getPositionX() + 31);
    tipBtn->setPositionY(target->getPositionY() + tipBtn->getContentSize().height / 2 + dy);
    tipBtn->loadTextureNormal(texture);
    tipBtn->addTouchEventListener(callback);
    if (!tipArrow) return;
    float x = tipBtn->getPositionX();
    float y = tipBtn->getPositionY() + 100;
    tipArrow->setPosition(x, y);
    // The arrow swings between 69 and 131 px above the tip button's position until the action is
    // stopped or the arrow goes.
    tipArrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(0.5f, engine::Vec2(x, y - 31)), engine::MoveTo::create(0.5f, engine::Vec2(x, y + 31))})));
}

void growIn(engine::Node* overlay) {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    overlay->setContentSize(visible);
    overlay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    overlay->setPosition(visible.width / 2, visible.height / 2);
    overlay->setScale(0.f);
    overlay->runAction(engine::ScaleTo::create(0.2f, 1.f));
}

void startBattle() {
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.5f, GameScene::createScene()));
}

Widget* widget(Widget* root, const char* name) {
    // A null root counts as a missing widget, so the result of one lookup can be passed straight
    // to the next.
    Widget* found = root ? engine::ui::findWidgetByName(root, name) : nullptr;
    if (!found) engine::logWarning("layout widget \"%s\" is missing", name);
    return found;
}

}  // namespace BattleOverlay
