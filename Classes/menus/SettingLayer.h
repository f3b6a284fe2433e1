#pragma once
// The settings panel, slid in over the level map, the roster or the shop: a game page that
// shows the stored hand mode and an option page, switched by two tabs. It only shows; none of
// its buttons writes a stored setting. The close button slides it out.

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

class SettingLayer : public engine::Layer {
public:
    static SettingLayer* create();
    // A scene holding only a panel, untagged (nothing opens it this way).
    static engine::Scene* createScene();
    bool init() override;
    ~SettingLayer() override;

    void backToMain(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showGameSetting(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showOptionSetting(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Members no widget reaches (PanelToggles.h).
    void setLanguage(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void changeLanguage(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void menuSoundToggleCallback(engine::Ref* sender);
    void menuMusicToggleCallback(engine::Ref* sender);
    void tapAbout(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* settingPanel = nullptr;
    engine::ui::Button* gameTabButton = nullptr;
    engine::ui::Button* optionTabButton = nullptr;
    bool languageShown = false;

protected:
    SettingLayer() = default;

private:
    // Shows one page and makes its tab the inactive one.
    void showPage(bool gamePage);
    void showHandMode();
    void refreshHostAndRemove();
};
