#pragma once
// A stand-alone layer with its own copy of the top bar. No screen creates it; its lottery
// button opens the achievements panel over the bar, its other two buttons do nothing.

#include "PackageRefresh.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
}

class TopBannerLayer : public engine::Layer, public PackageRefresh {
public:
    static engine::Scene* createScene();
    static TopBannerLayer* create();
    bool init() override;
    ~TopBannerLayer() override;

    // The two counters, as on the level map.
    void updatePackage() override;

    void toLottery(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void toAchievement(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void toSetting(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* topBar = nullptr;

protected:
    TopBannerLayer() = default;
};
