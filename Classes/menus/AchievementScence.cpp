/*
 * Shows the achievements as a scrolling list and lets the player claim their rewards. init() loads
 * the records, builds one row widget per record and binds the close button. The record's index
 * ties the parts together: it is the tag of the row and of its claim button, and the position in
 * achievementRows. A claim goes from the button's tag to the record, through Achievements, and
 * back into a redraw of that one row and a refresh of the top screen. Closing slides the panel out
 * first, then refreshes and removes the layer.
 */
#include "AchievementScence.h"

#include "CatalogueValue.h"
#include "CentredPanel.h"
#include "LayoutWidget.h"
#include "MenuTouch.h"
#include "PanelToggles.h"
#include "ProgressNotice.h"
#include "ScreenCreate.h"
#include "ScreenMargins.h"
#include "ScreenRefresh.h"
#include "SidePanel.h"
#include "TextReplace.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"

// Row of the claim button pressed last. It is set before the range check, so it can hold a tag
// that belongs to no row.
int bankItemIndex = 0;

namespace {

using Kind = engine::ui::Widget::TouchEventType;

constexpr const char* kLayout = "AchievementPanel.json";
constexpr const char* kRowLayout = "AchieveNode.json";
constexpr float kRowGap = 20.f;
constexpr float kRowX = 23.f;
constexpr float kRowBottom = 5.f;
// Fixed scroll area, not derived from the number or height of the rows: more or taller rows need a
// larger one.
const engine::Size kListSize(650.f, 960.f);

// A failed lookup drops the text silently, so a name changed in the layout shows up only as a
// label that no longer updates.
void setLabel(engine::Node* row, const char* name, const std::string& text) {
    if (auto* label = LayoutWidget::findAs<engine::ui::TextBMFont>(row, kRowLayout, name)) label->setString(text);
}

void setShown(engine::Node* row, const char* name, bool shown) {
    if (engine::ui::Widget* widget = LayoutWidget::find(row, kRowLayout, name)) widget->setVisible(shown);
}

}  // namespace

AchievementScence* AchievementScence::create() { return ScreenCreate::finish(new AchievementScence()); }

engine::Scene* AchievementScence::createScene() { return ScreenCreate::scene<AchievementScence>(); }

AchievementScence::~AchievementScence() = default;

bool AchievementScence::init() {
    if (!engine::Layer::init()) return false;
    achievementPanel = CentredPanel::add(this, kLayout);
    // The records have to be there before the list is built, because updateBankShopItem reads them
    // for each row.
    getAchievementInfo();
    initAchievement();
    MenuTouch::bind(LayoutWidget::find(achievementPanel, kLayout, "closeBtn"), this, &AchievementScence::backToMain);
    return true;
}

void AchievementScence::getAchievementInfo() { Achievements::load(achievementRows); }

void AchievementScence::initAchievement() {
    auto* list = LayoutWidget::findAs<engine::ui::ScrollView>(achievementPanel, kLayout, "shopList");
    if (!list) return;
    for (int i = 0; i < Achievements::Count; ++i) {
        engine::ui::Widget* row = engine::ui::loadLayout(kRowLayout);
        list->addChild(row);
        updateBankShopItem(row, i);
        float h = row->getContentSize().height;
        // y grows upwards, so the first record gets the highest place. With h = 100 the last row
        // sits at 5, the one before it at 125.
        row->setPosition(kRowX, (h + kRowGap) * (Achievements::Count - 1 - i) + kRowBottom);
        row->setTag(i);
    }
    list->setInnerContainerSize(kListSize);
    list->jumpToTop();
}

// Runs when the list is built and again after a claim, so states are set both ways, not just
// switched on.
void AchievementScence::updateBankShopItem(engine::ui::Widget* row, int index) {
    const SAchieveMent& r = achievementRows[index];
    setLabel(row, "p1", std::to_string(r.ifNum));
    if (auto* icon = LayoutWidget::findAs<engine::ui::ImageView>(row, kRowLayout, "priceType"))
        icon->loadTexture(Achievements::showsStoneIcon(r) ? "zs.png" : "gold.png");
    setLabel(row, "AchiName", " " + r.achi_name);

    int target = Achievements::target(r);
    // gotNum drives the stars and 3 is the final state. With gotNum 2, ifNum 40 and target 50, two
    // stars show, the button is disabled and "status" is visible; at ifNum 50 "status" goes.
    bool done = r.gotNum >= 3;
    bool reached = r.ifNum >= target;
    setShown(row, "star1", r.gotNum >= 1);
    setShown(row, "star2", r.gotNum >= 2);
    setShown(row, "star3", r.gotNum >= 3);
    const int reward = Achievements::reward(r);
    bool rewardUsable = reward != CatalogueValue::Unusable;
    // A blank is shown for an unusable reward, so the marker value never appears as an amount.
    setLabel(row, "money", rewardUsable ? std::to_string(reward) : " ");
    if (auto* claim = LayoutWidget::findAs<engine::ui::Button>(row, kRowLayout, "buyBtn")) {
        claim->loadTextureNormal(done ? "wc.png" : "getBtn.png");
        // A row below 0 tiers (not a stored state) is shown but cannot be claimed.
        bool claimable = Achievements::hasTierLeft(r) && reached;
        claim->setEnabled(claimable);
        // A reward whose stored value is damaged looks dimmed; a press says why.
        claim->setBright(claimable && rewardUsable);
        MenuTouch::bind(claim, this, &AchievementScence::bankBuyClick);
        claim->setTag(index);
        claim->setVisible(true);
    }
    setShown(row, "status", !done && !reached);
    setLabel(row, "p2", std::to_string(target));
    // The description holds N where the number belongs: "Win N times" with target 50 reads "Win 50
    // times".
    setLabel(row, "info", replace_all_distinct(r.achi_desc, "N", std::to_string(target)));
}

void AchievementScence::bankBuyClick(engine::Ref* sender, Kind type) {
    if (!MenuTouch::ended(type)) return;
    auto* claim = dynamic_cast<engine::ui::Widget*>(sender);
    if (!claim) return;
    bankItemIndex = claim->getTag();
    // The tag indexes a fixed number of records, so anything outside 0 to Count - 1 must stop
    // here.
    if (bankItemIndex < 0 || bankItemIndex >= Achievements::Count) return;
    SAchieveMent& row = achievementRows[bankItemIndex];
    if (!Achievements::hasTierLeft(row)) return;
    // Tested before the claim, so a damaged reward neither pays nor uses up a tier.
    if (Achievements::reward(row) == CatalogueValue::Unusable) {
        ProgressNotice::show(nullptr, CatalogueValue::UnusableNotice);
        return;
    }
    if (!Achievements::claim(row, bankItemIndex)) {
        ProgressNotice::show(nullptr);
        return;
    }
    // Redraws from the record in memory without loading the table again. The button must stay a
    // direct child of its row in the layout, since the parent is taken as the row.
    if (auto* rowWidget = dynamic_cast<engine::ui::Widget*>(claim->getParent())) updateBankShopItem(rowWidget, bankItemIndex);
    ScreenRefresh::refreshTopScreen();
}

void AchievementScence::backToMain(engine::Ref*, Kind type) {
    if (!MenuTouch::ended(type)) return;
    // The callback uses this layer after the slide, so the layer has to live until then.
    SidePanel::slideOut(this, SidePanel::SlideOutSeconds, [this] { refreshHostAndRemove(); });
}

void AchievementScence::refreshHostAndRemove() {
    ScreenRefresh::refreshTopScreen();
    // Kept last: removal can destroy this layer, and no member may be touched afterwards.
    removeFromParentAndCleanup(true);
}

// The language and about handlers act only when a touch ends; the two sound and music callbacks
// get no touch phase and act on each call.
void AchievementScence::changeLanguage(engine::Ref*, Kind type) {
    if (MenuTouch::ended(type)) PanelToggles::changeLanguage(achievementPanel, languageShown);
}

void AchievementScence::setLanguage(engine::Ref*, Kind type) {
    if (MenuTouch::ended(type)) PanelToggles::setLanguage(achievementPanel, languageShown);
}

void AchievementScence::menuSoundToggleCallback(engine::Ref*) { PanelToggles::toggleSound(); }

void AchievementScence::menuMusicToggleCallback(engine::Ref*) { PanelToggles::toggleMusic(); }

void AchievementScence::tapAbout(engine::Ref*, Kind type) {
    if (MenuTouch::ended(type)) PanelToggles::tapAbout();
}
