#pragma once
// The roster and the shop as a player reaches them, with helpers to find a card, bring it
// into view and read what the screen and the stored file say.

#include <string>

#include "../game/SqliteTestFile.h"
#include "GameOverScene.h"
#include "GameScene.h"
#include "MenuFixture.h"
#include "RoleScene.h"
#include "ShopScence.h"
#include "engine/AudioPlayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"

namespace menus {

class RosterTest : public MenuTest {
protected:
    // Home screen, then "Insects". `prepare` runs on the loaded tables before the roster is built.
    template <class Prepare>
    RoleScene* openRoster(Prepare prepare) {
        launch();
        prepare(data()->getInsectInfo());
        EXPECT_TRUE(tapAndSettle("roleBtn"));
        return screen<RoleScene>();
    }
    RoleScene* openRoster() {
        return openRoster([](SInsectInfo*) {});
    }

    static engine::ui::ScrollView* list(engine::Node* root, const char* name) {
        return dynamic_cast<engine::ui::ScrollView*>(testenv::findIn(root, name));
    }
    static engine::Node* card(engine::ui::ScrollView* view, int tag) {
        return view ? view->getInnerContainer()->getChildByTag(tag) : nullptr;
    }
    engine::Node* card(RoleScene* roster, int row) const { return card(list(roster->rolePanel, "roleScrollView"), row); }
    // Scrolls `view` so that its child `child` stands inside the view.
    static void bringIntoView(engine::ui::ScrollView* view, engine::Node* child) {
        float spare = view->getInnerContainerSize().width - view->getContentSize().width;
        if (spare <= 0.f || !child) return;
        float percent = (child->getPositionX() - 300.f) / spare * 100.f;
        view->jumpToPercentHorizontal(percent < 0.f ? 0.f : percent > 100.f ? 100.f : percent);
    }
    // The widget `name` of card `row`, scrolled into view.
    engine::ui::Widget* onCard(RoleScene* roster, int row, const char* name) {
        engine::Node* found = card(roster, row);
        bringIntoView(list(roster->rolePanel, "roleScrollView"), found);
        return testenv::findIn(found, name);
    }

    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(testenv::findIn(root, name));
        return label ? label->getString() : "<none>";
    }
    static bool shown(engine::Node* root, const char* name) {
        engine::ui::Widget* widget = testenv::findIn(root, name);
        return widget && widget->isVisible();
    }
    std::string stored(const std::string& sql) const { return sqlitetest::one(m_dataDir + "db.db", sql); }
    std::string storedValue(const std::string& key) const {
        return stored("select value from keyValue where key='" + key + "'");
    }
    engine::Node* alert() const { return scene()->getChildByTag(alertTag); }
    std::size_t clicks() const { return engine::AudioPlayer::getInstance()->getPlayedEffects().size(); }

    // A scripted defeat: after the countdown the player's insect is thrown against the left
    // boundary. True when the lose overlay is shown.
    bool loseBattleByScript() {
        GameScene* game = battle();
        if (!game) return false;
        for (int i = 0; i < 600 && game->battleState == BattleReady; ++i) frames(1);
        for (int i = 0; i < 600 && !loseOverlay(); ++i) {
            if (i % 20 == 0 && game->player) throwLeft(game->player);
            frames(1);
        }
        frames(30);
        return loseOverlay() != nullptr;
    }
    GameOverScene* loseOverlay() const {
        GameScene* game = battle();
        if (!game) return nullptr;
        for (engine::Node* child : game->getChildren())
            if (auto* found = dynamic_cast<GameOverScene*>(child)) return found;
        return nullptr;
    }
};

}  // namespace menus
