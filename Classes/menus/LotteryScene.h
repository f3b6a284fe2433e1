#pragma once
// The lottery: a prize wheel of ten zones, pushed over the level map, the roster or the shop.
// The first spin of each day is free, every other costs 100 gold. A spin draws its zone with
// fixed odds, pays and credits the zone's prize at once (one stored change), then turns the
// wheel for 5 s and shows the prize; leaving while the wheel turns keeps the prize. The
// screen has its own shortage alert, whose button replaces the lottery with the shop.

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
namespace ui {
class ImageView;
}
}  // namespace engine

// One row of the database table "lottery": the prize of one wheel zone.
struct SLottery {
    static constexpr int NoZone = -1;

    int lottery_id = 0;
    std::string lottery_name;
    // CatalogueValue::Unusable when the stored amount is damaged.
    int lottery_num = 0;
    // 2: stones; any other value: gold.
    int lottery_type = 0;
    // Loaded only: the odds are fixed (LotteryOdds.h).
    int lottery_rate = 0;
    // A slot that no row fills names no zone, so it wins nothing.
    int lottery_zone = NoZone;
};

// How a spin is paid (checkLottery).
enum SpinMode {
    SpinModeFree = 1,
    SpinModePaid = 2,
};

class LotteryScene : public engine::Layer {
public:
    static constexpr int PrizeCount = 10;
    static constexpr int SpinCost = 100;

    // A new scene holding a set-up lottery, or null when the set-up fails.
    static engine::Scene* createScene();
    bool init() override;
    ~LotteryScene() override;

    void getLotteryInfo();
    int checkLottery();
    // Today's calendar date (year x 1000 + day of the year), so that a new year is a new day.
    int getDay();
    int gameRandRule();
    // zone x 36 + 22 + a draw of 0 to 31: where in the wheel's turn the zone comes to rest.
    int getRandZoneAngle(int zone);
    void onTurnEnd();
    // The counters: the stored balances, less a prize the wheel has not shown yet.
    void updatePackage();
    void showAlert(int kind);

    void onBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void backToMain(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onceLottery(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gotGiftHandler(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gotoGetMore(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void closeAlert(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::ImageView* wheelImage = nullptr;
    engine::ui::Widget* lotteryPanel = nullptr;
    SLottery lotteryRows[PrizeCount];
    int currentZone = 7;

protected:
    LotteryScene() = default;

private:
    // The prize row of the zone, the one in the highest slot; null when no row names it.
    const SLottery* prizeOfZone(int zone) const;
    // False when a prize row's stored amount is damaged.
    bool prizesUsable() const;
    // Pays (when `paid`), credits the prize and uses up the day's free spin in one stored
    // change; a failure is shown on the screen. False when nothing landed.
    bool payAndCredit(bool paid, const SLottery* prize);
    void showCostLook(bool free);
    void turnWheel(float turn);
    engine::ui::Widget* startButton() const;

    // The prize credited at the draw and not yet shown by the wheel.
    const SLottery* unshownPrize = nullptr;
};
