/*
 * Runs a spin from press to prize: the start button's handler checks the prize rows, the way of
 * paying and the balance, draws the zone, stores cost, prize and date in one write and only then
 * starts the wheel. When the turn ends, onTurnEnd merely shows what is already stored, finding the
 * prize again through currentZone. Between the draw and that moment unshownPrize keeps the
 * counters from giving the result away. The rows have to be loaded during the set-up, because the
 * start button's look and every spin depend on them.
 */
#include "LotteryScene.h"

#include <cstdlib>

#include "CatalogueValue.h"
#include "CentredPanel.h"
#include "LayoutWidget.h"
#include "LotteryDay.h"
#include "LotteryOdds.h"
#include "MenuTouch.h"
#include "ProgressNotice.h"
#include "ProgressWrite.h"
#include "SceneManager.h"
#include "ScreenFlow.h"
#include "ScreenIds.h"
#include "ScreenMargins.h"
#include "ScreenRefresh.h"
#include "SettingsKeys.h"
#include "TableLoad.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextBMFont.h"

namespace {

using Kind = engine::ui::Widget::TouchEventType;

constexpr const char* kLayout = "Lottery.json";
constexpr const char* kPrizeLayout = "LotteryGot.json";
constexpr const char* kAlertLayout = "AlertPanel.json";
constexpr float kTurnSeconds = 5.0f;
// The prize shows a moment before the eased turn would end.
constexpr float kTurnEndSeconds = 4.95f;

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

void fillPrize(const SQLiteRow& row, SLottery& record) {
    record.lottery_id = TableLoad::readInt(row, "lottery_id");
    // The id has to be read before this line, which names the row to CatalogueValue by it.
    record.lottery_num = CatalogueValue::readAmount(row, {"lottery", "lottery_id", record.lottery_id}, "lottery_num");
    record.lottery_type = TableLoad::readInt(row, "lottery_type");
    record.lottery_rate = TableLoad::readInt(row, "lottery_rate");
    record.lottery_zone = TableLoad::readInt(row, "lottery_zone");
    record.lottery_name = TableLoad::readText(row, "lottery_name");
}

// The same test for type 2 picks the counter in updatePackage and the picture in onTurnEnd; a new
// type has to be added in all three places.
const char* balanceOf(const SLottery& prize) { return prize.lottery_type == 2 ? "tolvane" : "keldor"; }

void setLabel(engine::Node* root, const char* layout, const char* name, const std::string& text) {
    if (auto* label = LayoutWidget::findAs<engine::ui::TextBMFont>(root, layout, name)) label->setString(text);
}

void setShown(engine::Node* root, const char* name, bool shown) {
    if (engine::ui::Widget* widget = LayoutWidget::find(root, kLayout, name)) widget->setVisible(shown);
}

}  // namespace

engine::Scene* LotteryScene::createScene() {
    auto* layer = new LotteryScene();
    if (!layer->init()) {
        // The layer comes from a plain new, so a failed set-up has to give up that reference here;
        // after a good one the autorelease pool takes it over and the scene holds the layer.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

LotteryScene::~LotteryScene() = default;

bool LotteryScene::init() {
    if (!engine::Layer::init()) return false;
    currentZone = 7;
    lotteryPanel = CentredPanel::add(this, kLayout);

    // Comes before the button's look is set below, since prizesUsable judges the loaded rows.
    getLotteryInfo();
    MenuTouch::bind(startButton(), this, &LotteryScene::onBtnCallback);
    MenuTouch::bind(LayoutWidget::find(lotteryPanel, kLayout, "backBtn"), this, &LotteryScene::backToMain);
    wheelImage = LayoutWidget::findAs<engine::ui::ImageView>(lotteryPanel, kLayout, "lottery");
    updatePackage();
    showCostLook(checkLottery() == SpinModeFree);
    // The look alone changes: the handler stays bound, so that a press on the dimmed button can
    // still show the notice about the damaged prize.
    if (engine::ui::Widget* start = startButton()) start->setBright(prizesUsable());
    return true;
}

engine::ui::Widget* LotteryScene::startButton() const {
    return LayoutWidget::find(lotteryPanel, kLayout, "startBtn");
}

void LotteryScene::getLotteryInfo() {
    TableLoad::loadTable("select * from lottery", lotteryRows, PrizeCount, fillPrize);
}

int LotteryScene::checkLottery() {
    return LotteryDay::spinIsFree() ? SpinModeFree : SpinModePaid;
}

int LotteryScene::getDay() {
    return LotteryDay::today();
}

int LotteryScene::gameRandRule() {
    // Seeding right before the draw makes the zone depend on the clock alone, so a test that fixes
    // the clock gets the same zone each time.
    srand48(LotteryDay::now());
    return LotteryOdds::drawZone();
}

int LotteryScene::getRandZoneAngle(int zone) {
    // Each zone takes 36 degrees and the draw covers 32 of them, which leaves a gap of 4 between
    // neighbours: zone 3 rests at 130 to 161, zone 4 at 166 to 197.
    return zone * 36 + 22 + static_cast<int>(lrand48() % 32);
}

// The result points into lotteryRows, so reloading the rows would change the prize that
// unshownPrize still refers to.
const SLottery* LotteryScene::prizeOfZone(int zone) const {
    for (int slot = PrizeCount - 1; slot >= 0; --slot)
        if (lotteryRows[slot].lottery_zone == zone) return &lotteryRows[slot];
    return nullptr;
}

void LotteryScene::updatePackage() {
    SceneManager* data = SceneManager::getInstance();
    int gold = data->getIntValue("keldor");
    int stones = data->getIntValue("tolvane");
    // With 500 gold, a paid spin that wins 200 stores 500 - 100 + 200 = 600, and the counter shows
    // 400 until the prize is revealed.
    if (unshownPrize) (unshownPrize->lottery_type == 2 ? stones : gold) -= unshownPrize->lottery_num;
    setLabel(lotteryPanel, kLayout, "goldNum", std::to_string(gold));
    setLabel(lotteryPanel, kLayout, "stoneNum", std::to_string(stones));
}

void LotteryScene::showCostLook(bool free) {
    engine::ui::Widget* start = startButton();
    setShown(start, "costIcon", !free);
    setShown(start, "Num", !free);
    setShown(start, "freeTxt", free);
}

bool LotteryScene::payAndCredit(bool paid, const SLottery* prize) {
    ProgressWrite write;
    // A paid spin that wins 5 stones changes two balances in this one write, keldor by -100 and
    // tolvane by 5. A zone without a prize row credits nothing, but the cost and the date are
    // still written.
    if (paid) write.addInt("keldor", -SpinCost);
    if (prize) write.addInt(balanceOf(*prize), prize->lottery_num);
    // The day's free spin is used up with the prize it gave, never one without the other.
    LotteryDay::rememberSpin(write);
    // A spin whose date could not reach the settings file still turns: its prize is stored
    // and the date waits in the database; the player is told.
    if (write.commit()) return true;
    ProgressNotice::show(nullptr);
    return write.landed();
}

bool LotteryScene::prizesUsable() const {
    for (const SLottery& prize : lotteryRows)
        if (prize.lottery_num == CatalogueValue::Unusable) return false;
    return true;
}

void LotteryScene::onBtnCallback(engine::Ref*, Kind type) {
    if (!MenuTouch::ended(type)) return;
    // Any zone may come up: with one prize damaged the wheel does not turn, and nothing is paid.
    if (!prizesUsable()) {
        ProgressNotice::show(nullptr, CatalogueValue::UnusableNotice);
        return;
    }
    // Asked once and kept: payAndCredit remembers today's date, after which checkLottery would
    // call even this free spin a paid one.
    bool paid = checkLottery() == SpinModePaid;
    // A balance of exactly 100 is enough. The test comes before the draw, so a refused spin
    // changes neither the zone nor anything stored.
    if (paid && SceneManager::getInstance()->getIntValue("keldor") < SpinCost) {
        showAlert(AlertLackGoldLottery);
        engine::log("lack of gold ");
        return;
    }
    srand48(LotteryDay::now());
    int r0 = static_cast<int>(wheelImage ? wheelImage->getRotation() : 0.f);
    // First brings the wheel back to a multiple of 360, so that the zone's angle counts from zero:
    // at 1250 degrees, 1250 % 360 = 170 and the turn is 190, ending on 1440. A wheel already at
    // zero gets a full 360.
    float turn = static_cast<float>(360 - r0 % 360);
    currentZone = gameRandRule();
    engine::log("i got the zone :%d-----%f", currentZone, turn);
    // 1080 adds three whole turns for show. The angle takes the next number of the sequence that
    // gameRandRule has just seeded, so it has to be asked for after the draw.
    turn += 1080 + getRandZoneAngle(currentZone);

    // The prize is the player's from the moment it is drawn, so that nothing is lost when
    // the player leaves before the wheel stops.
    const SLottery* prize = prizeOfZone(currentZone);
    // When nothing was stored the spin ends here, before the button, the counters or the wheel
    // change.
    if (!payAndCredit(paid, prize)) return;
    unshownPrize = prize;
    // Shows the cost alone, as the prize is still held back. A free spin needs no redraw: the
    // stored balance grew by just the amount that updatePackage would take off again.
    if (paid) updatePackage();

    // Disabled during the turn, since a second spin would overwrite currentZone and unshownPrize
    // before onTurnEnd has used them.
    if (engine::ui::Widget* start = startButton()) start->setEnabled(false);
    // Whichever way this spin was paid, the day's free one is now gone and the next shows its
    // price.
    showCostLook(false);
    // Takes away the last prize's panel when the spin was started with that panel open.
    removeChildByTag(TagLotteryPrize);
    turnWheel(turn);
}

void LotteryScene::turnWheel(float turn) {
    if (!wheelImage) return;
    // The turn and the timer run side by side, so the callback comes at 4.95 s while the 5 s turn
    // is still easing out.
    wheelImage->runAction(engine::Spawn::create({
        engine::EaseExponentialOut::create(engine::RotateBy::create(kTurnSeconds, turn)),
        engine::Sequence::create({engine::DelayTime::create(kTurnEndSeconds),
                                  engine::CallFunc::create([this] { onTurnEnd(); })}),
    }));
}

void LotteryScene::onTurnEnd() {
    // Cuts off the last 0.05 s of the turn. The wheel stays where it is, and the next spin works
    // from that actual rotation, so the small remainder does not add up.
    if (wheelImage) wheelImage->stopAllActions();
    ScreenMargins margins = ScreenMargins::read();
    engine::ui::Widget* panel = engine::ui::loadLayout(kPrizeLayout);
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setPosition(margins.centre());

    SceneManager* data = SceneManager::getInstance();
    // A zone without a prize row still opens the panel, with the text and icon its layout brings.
    if (const SLottery* prize = prizeOfZone(currentZone)) {
        setLabel(panel, kPrizeLayout, "TipInfo",
                 data->getKeyValue("congratulation") + prize->lottery_name + data->getKeyValue("dot"));
        if (auto* icon = LayoutWidget::findAs<engine::ui::ImageView>(panel, kPrizeLayout, "lottery"))
            icon->loadTexture(prize->lottery_type == 2 ? "zs.png" : "gold.png");
    }
    // The counters show the prize once a button of the panel is pressed.
    unshownPrize = nullptr;

    if (engine::ui::Widget* glow = LayoutWidget::find(panel, kPrizeLayout, "bottom")) {
        // 60000 degrees in 6000 s is about 10 degrees a second, slow enough to go on for 100
        // minutes beside the endless 2 s pulse.
        glow->runAction(engine::RotateTo::create(6000.f, 60000.f));
        glow->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::ScaleTo::create(1.f, 0.8f, 0.8f),
            engine::ScaleTo::create(1.f, 1.2f, 1.2f),
        })));
    }
    MenuTouch::bind(LayoutWidget::find(panel, kPrizeLayout, "onceBtn"), this, &LotteryScene::onceLottery);
    MenuTouch::bind(LayoutWidget::find(panel, kPrizeLayout, "gotGift"), this, &LotteryScene::gotGiftHandler);
    if (engine::ui::Widget* start = startButton()) start->setEnabled(true);
    addChild(panel, TagLotteryPrize, TagLotteryPrize);
}

void LotteryScene::onceLottery(engine::Ref* sender, Kind type) {
    if (!MenuTouch::ended(type)) return;
    onBtnCallback(sender, type);
    // Needed even when the new spin is refused: the earlier prize is no longer held back, and this
    // brings it into the counters. After a spin that started, the new prize is left out.
    updatePackage();
}

void LotteryScene::gotGiftHandler(engine::Ref*, Kind type) {
    if (!MenuTouch::ended(type)) return;
    removeChildByTag(TagLotteryPrize);
    updatePackage();
}

void LotteryScene::backToMain(engine::Ref*, Kind type) {
    if (!MenuTouch::ended(type)) return;
    ScreenRefresh::popAndRefreshTopScreen();
}

// The alert is found again by its tag in the running scene, not among this layer's children;
// closeAlert and gotoGetMore both remove it that way.
void LotteryScene::showAlert(int kind) {
    engine::ui::Widget* alert = SceneManager::getInstance()->openAlertPanel(kind, TagLotteryAlert, "OKBtn.png");
    if (!alert) return;
    MenuTouch::bind(LayoutWidget::find(alert, kAlertLayout, "getMore"), this, &LotteryScene::gotoGetMore);
    MenuTouch::bind(LayoutWidget::find(alert, kAlertLayout, "closeBtn"), this, &LotteryScene::closeAlert);
}

void LotteryScene::closeAlert(engine::Ref*, Kind type) {
    if (!MenuTouch::ended(type)) return;
    engine::log("I want to go to the closeAlert ");
    if (engine::Scene* scene = runningScene()) scene->removeChildByTag(TagLotteryAlert);
}

void LotteryScene::gotoGetMore(engine::Ref*, Kind type) {
    if (!MenuTouch::ended(type)) return;
    if (engine::Scene* scene = runningScene()) scene->removeChildByTag(TagLotteryAlert);
    // Both settings are stored before the switch, so that they are already in place while the shop
    // is being opened.
    SettingsKeys::setInt(SettingsKeys::ToUIScene, 3);
    SettingsKeys::setInt(SettingsKeys::ShopType, 2);
    ScreenFlow::replaceTopWithShop();
    engine::log("I want to go to the stroe ");
}
