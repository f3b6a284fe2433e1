/*
 * Keeps the player's key values and the skill, insect and bank catalogues in fixed tables in
 * memory, and shows the alert that leads to the shop when a currency runs short. The first
 * getInstance call loads the tables through init, so the database has to be open by then. Reads
 * are answered from memory alone. The saving methods go through ProgressWrite, which changes
 * memory only after its transaction commits, while the keep and raise methods touch memory only.
 * The alert remembers its kind until the player taps through to the shop.
 */
#include "SceneManager.h"

#include <cmath>
#include <cstdio>

#include "CatalogueValue.h"
#include "DecimalText.h"
#include "GameScene.h"
#include "ProgressWrite.h"
#include "SQLiteDB.h"
#include "ScreenFlow.h"
#include "SettingsKeys.h"
#include "ShopOrder.h"
#include "TableLoad.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextBMFont.h"

namespace {

// The tables belong to the file, not to an instance, and their size is fixed. An insect slot with
// id 0 counts as unused.
SKeyValue keyValueTable[SceneManager::kKeyValueCapacity];
SSkillInfo skillInfoTable[SceneManager::kSkillInfoCapacity];
SInsectInfo insectInfoTable[SceneManager::kInsectInfoCapacity];
SBankInfo bankInfoTable[SceneManager::kBankInfoCapacity];
// Set by showAlertLack when its panel opens and read by gotoStore to choose the shop page.
int alertLackType = 0;

using TableLoad::loadTable;
using TableLoad::readDouble;
using TableLoad::readInt;
using TableLoad::readText;

// Each level-up cost factor at most this: the top level's cost, (28 a + b) x 100, stays
// within the int range.
constexpr double kLargestLevelUpFactor = 7e5;

void fillKeyValue(const SQLiteRow& row, SKeyValue& record) {
    record.key = readText(row, "key");
    record.value = readText(row, "value");
}

void fillSkillInfo(const SQLiteRow& row, SSkillInfo& record) {
    record.skillId = readInt(row, "skillId");
    record.price = readInt(row, "price");
    // Built only after skillId is read, because it carries that id along with the table and column
    // names.
    const CatalogueValue::RowName where{"skillInfo", "skillId", record.skillId};
    record.a = CatalogueValue::readAmount(row, where, "a");
    record.b = CatalogueValue::readAmount(row, where, "b");
    record.type = readInt(row, "type");
    record.allowLevel = readInt(row, "allowLevel");
    record.gotNum = readInt(row, "gotNum");
    record.skillName = readText(row, "skillName");
    record.desc = readText(row, "desc");
    record.png = readText(row, "png");
    record.outSpend = readInt(row, "outSpend");
}

void fillInsectInfo(const SQLiteRow& row, SInsectInfo& record) {
    record.insectId = readInt(row, "insectId");
    record.supperName = readText(row, "supperName");
    record.nickName = readText(row, "nickName");
    record.m = readDouble(row, "m");
    record.ma = readDouble(row, "ma");
    record.v0 = readDouble(row, "v0");
    record.maxV = readDouble(row, "maxV");
    record.va = readDouble(row, "va");
    record.fa = readDouble(row, "fa");
    record.friction = readDouble(row, "friction");
    const CatalogueValue::RowName where{"insectInfo", "insectId", record.insectId};
    // With both factors at the cap, the top level costs (28 x 700000 + 700000) x 100 = 2030000000,
    // just below the int limit of 2147483647.
    record.a = CatalogueValue::readFactor(row, where, "a", kLargestLevelUpFactor);
    record.b = CatalogueValue::readFactor(row, where, "b", kLargestLevelUpFactor);
    record.price = CatalogueValue::readAmount(row, where, "price");
    record.skill1 = readInt(row, "skill1");
    record.skill2 = readInt(row, "skill2");
    record.skill3 = readInt(row, "skill3");
    record.skill4 = readInt(row, "skill4");
    record.lvSkill1 = readInt(row, "lvSkill1");
    record.lvSkill2 = readInt(row, "lvSkill2");
    record.lvSkill3 = readInt(row, "lvSkill3");
    record.lvSkill4 = readInt(row, "lvSkill4");
    record.gotNum = readInt(row, "gotNum");
    record.gNType = readText(row, "gNType");
}

void fillBankInfo(const SQLiteRow& row, SBankInfo& record) {
    record.itemId = readInt(row, "itemId");
    record.price = readText(row, "price");
    record.type = readInt(row, "type");
    record.itemName = readText(row, "itemName");
    record.desc = readText(row, "desc");
    const CatalogueValue::RowName where{"bankInfo", "itemId", record.itemId};
    // The fields above are filled before chargesPrice is asked, since it is given this same
    // record.
    record.Num = CatalogueValue::readAmount(row, where, "Num");
    // A money row's price is only shown.
    if (chargesPrice(record)) record.priceAmount = CatalogueValue::readAmountText(record.price, where, "price");
}

// The physics stats of an insect row, with the range Box2D and the charge can use.
struct PhysicsStat {
    const char* column;
    // A pointer to the member lets one loop check and replace each stat, while `column` finds the
    // same stat in a seed row.
    double SInsectInfo::*field;
    // False for m and maxV, which must be above zero; true for ma, v0 and va, where zero is a
    // usable value.
    bool zeroAllowed;
    // What the pieces themselves start with, for a value that neither the row nor the seed
    // can give.
    double fallback;
};
constexpr PhysicsStat kPhysicsStats[] = {
    {"m", &SInsectInfo::m, false, 0.2},      {"ma", &SInsectInfo::ma, true, 0.0}, {"v0", &SInsectInfo::v0, true, 1.0},
    {"maxV", &SInsectInfo::maxV, false, 18.0}, {"va", &SInsectInfo::va, true, 0.0},
};
// Far beyond any playable value, and small enough that the density of any level stays finite.
constexpr double kLargestStat = 1e6;

// NaN and infinities fail isfinite, and negative values fail both halves of the last test. So 0 is
// refused for m but accepted for ma, and 2000000 is refused for either.
bool usable(const PhysicsStat& stat, double value) {
    return std::isfinite(value) && value <= kLargestStat && (value > 0.0 || (stat.zeroAllowed && value == 0.0));
}

// A density or speed Box2D would refuse (zero or negative mass, NaN) never reaches a body:
// the seed's value for that insect takes its place in memory.
void checkPhysicsStats() {
    // When the seed is not attached the query does not prepare and the result is an empty list,
    // not null. No seed row is found then, and the fallbacks serve.
    SQLiteResult* seedRows = SQLiteDB::sharedSQLiteDB()->FetchRows("select * from seed.insectInfo");
    for (SInsectInfo& record : insectInfoTable) {
        if (record.insectId == 0) continue;
        const SQLiteRow* seedRow = nullptr;
        // There is no early exit, so with repeated ids the last seed row counts, in line with
        // findById, which searches from the end.
        for (const SQLiteRow* row : *seedRows)
            if (row && readInt(*row, "insectId") == record.insectId) seedRow = row;
        for (const PhysicsStat& stat : kPhysicsStats) {
            double stored = record.*stat.field;
            if (usable(stat, stored)) continue;
            // Suppose m is stored as 0: a seed value of 0.35 would replace it, but a seed value of
            // 0 fails the next check and the fallback 0.2 is used.
            double seedValue = seedRow ? readDouble(*seedRow, stat.column) : stat.fallback;
            if (!usable(stat, seedValue)) seedValue = stat.fallback;
            engine::logWarning("insect %d: stored %s = %g cannot be used in a battle: %g is used instead", record.insectId,
                        stat.column, stored, seedValue);
            // Only the record in memory changes. The stored row keeps its value, so the check
            // repeats at the next load.
            record.*stat.field = seedValue;
        }
    }
    // Freed after the loop because seedRow points into these rows.
    SQLiteDB::FreeResult(seedRows);
}

// A table with more rows than slots keeps the keys the game has (the seed's: balances, counts,
// texts) ahead of any others, each group in its stored order.
void loadKeyValues() {
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    const int rows = db->FetchOneInt("select count(*) from keyValue");
    // Without an attached seed this query fails and gives an empty text, so the statement that
    // names seed.keyValue is used only when that table exists.
    const bool seedKnown = !db->FetchOneText("select name from seed.sqlite_master where name='keyValue'").empty();
    // `key not in (...)` is 0 for a key the seed has and 1 for another, so the seed's keys sort
    // first and rowid keeps the stored order within each group. Rows that find no slot are then
    // the extra ones.
    const char* sql = rows > SceneManager::kKeyValueCapacity && seedKnown
                          ? "select * from keyValue order by key not in (select key from seed.keyValue), rowid"
                          : "select * from keyValue";
    loadTable(sql, keyValueTable, SceneManager::kKeyValueCapacity, fillKeyValue);
}

SKeyValue* findKey(const std::string& key) {
    // Searching from the end makes the later row win when a key occurs twice. getKeyValue and
    // keepKeyValue both come through here, so they use the same slot.
    for (int slot = SceneManager::kKeyValueCapacity - 1; slot >= 0; --slot)
        if (keyValueTable[slot].key == key) return &keyValueTable[slot];
    return nullptr;
}

// One search for the catalogues: idField says which member holds the id, and the highest matching
// slot wins. The pointer leads into the live table, so the public getters return copies.
template <class Record>
const Record* findById(const Record* table, int capacity, int id, int Record::*idField) {
    for (int slot = capacity - 1; slot >= 0; --slot)
        if (table[slot].*idField == id) return &table[slot];
    return nullptr;
}

// The insect fields that progress may raise, by column name.
int* insectColumn(SInsectInfo& record, const std::string& column) {
    if (column == "gotNum") return &record.gotNum;
    if (column == "lvSkill1") return &record.lvSkill1;
    if (column == "lvSkill2") return &record.lvSkill2;
    if (column == "lvSkill3") return &record.lvSkill3;
    if (column == "lvSkill4") return &record.lvSkill4;
    // Null marks a column that progress may not raise. upgradeInsectValue relies on it to keep any
    // other name out of its SQL text.
    return nullptr;
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    static SceneManager* instance = [] {
        SceneManager* created = create();
        // create() returns an autoreleased object; this extra reference keeps it alive once the
        // pool is drained.
        created->retain();
        return created;
    }();
    return instance;
}

SceneManager* SceneManager::create() {
    auto* manager = new SceneManager();
    if (!manager->init()) {
        manager->release();
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

bool SceneManager::init() {
    loadKeyValues();
    loadTable("select * from skillInfo", skillInfoTable, kSkillInfoCapacity, fillSkillInfo);
    loadTable("select * from insectInfo", insectInfoTable, kInsectInfoCapacity, fillInsectInfo);
    // Must follow the insectInfo load, whose records it corrects, and runs before getInstance
    // hands the manager to anyone.
    checkPhysicsStats();
    loadTable("select * from bankInfo", bankInfoTable, kBankInfoCapacity, fillBankInfo);
    return true;
}

// An unknown key and a key with an empty value both give an empty text, so callers cannot tell
// them apart.
std::string SceneManager::getKeyValue(const std::string& key) const {
    const SKeyValue* slot = findKey(key);
    return slot ? slot->value : std::string();
}

int SceneManager::getIntValue(const std::string& key) const {
    return decimalTextValue(getKeyValue(key));
}

// On success the value is in the database and in memory; when the transaction fails, getIntValue
// keeps giving the old value.
bool SceneManager::setIntValue(const std::string& key, int value) {
    return ProgressWrite().setInt(key, value).commit();
}

// Changes memory only. A key without a slot, such as a row beyond the table's capacity, is passed
// over and no slot is added.
void SceneManager::keepKeyValue(const std::string& key, const std::string& value) {
    if (SKeyValue* slot = findKey(key)) slot->value = value;
}

// Changes each slot with the id, not just the one findById would pick, to match an update that
// covers every such row. An unknown id or column changes nothing.
void SceneManager::keepInsectValue(int insectId, const std::string& column, int value) {
    for (SInsectInfo& record : insectInfoTable)
        if (record.insectId == insectId)
            if (int* field = insectColumn(record, column)) *field = value;
}

int SceneManager::getTeachingMode() const {
    return getIntValue("courseOrder");
}

void SceneManager::setTeachingMode(int mode) {
    // The result is dropped, so a caller that needs to know whether the mode was stored has to
    // read it back with getTeachingMode.
    setIntValue("courseOrder", mode);
}

// These return the live tables: a change through the pointer is seen by all readers at once but is
// not saved. Loops must stop at the table's capacity constant.
SInsectInfo* SceneManager::getInsectInfo() { return insectInfoTable; }
SSkillInfo* SceneManager::getSkillInfo() { return skillInfoTable; }
SBankInfo* SceneManager::getBankInfo() { return bankInfoTable; }

SSkillInfo SceneManager::getSkillInfoById(int skillId) const {
    const SSkillInfo* found = findById(skillInfoTable, kSkillInfoCapacity, skillId, &SSkillInfo::skillId);
    // An unknown id gives a copy of the first slot, so compare the returned skillId when the id
    // may be missing.
    return found ? *found : skillInfoTable[0];
}

SBankInfo SceneManager::getBankInfoById(int itemId) const {
    const SBankInfo* found = findById(bankInfoTable, kBankInfoCapacity, itemId, &SBankInfo::itemId);
    return found ? *found : bankInfoTable[0];
}

int SceneManager::getSkillActiveLevel(int skillId) const {
    const SSkillInfo* found = findById(skillInfoTable, kSkillInfoCapacity, skillId, &SSkillInfo::skillId);
    // An unknown id gives 0, unlike getSkillInfoById, which falls back to the first slot.
    return found ? found->allowLevel : 0;
}

bool SceneManager::upgradeInsectValue(int insectId, const std::string& column) {
    for (SInsectInfo& record : insectInfoTable) {
        // The loop only finds out whether the id is loaded. The first match returns, because the
        // single statement already raises every row with that id.
        if (record.insectId != insectId) continue;
        // Only the fixed column names reach the statement text.
        if (!insectColumn(record, column)) return false;
        // Each row with the id goes up by one from its own value.
        const std::string sql = "update insectInfo set " + column + "=" + column + "+1 where insectId=?";
        const std::string what = "insect " + std::to_string(insectId) + " " + column;
        // The id is bound as a value, while the column name, which SQL cannot bind, is part of the
        // text. The callback holds its own copies and raises memory once the commit has landed.
        return ProgressWrite()
            .statement(what, sql, {std::to_string(insectId)}, [this, insectId, column] { raiseInsectRows(insectId, column); })
            .commit();
    }
    return false;
}

// Mirrors the SQL +1 in memory: slots at 2 and 3 become 3 and 4, each from its own value, where
// keepInsectValue would set both to one number.
void SceneManager::raiseInsectRows(int insectId, const std::string& column) {
    for (SInsectInfo& record : insectInfoTable)
        if (record.insectId == insectId)
            if (int* field = insectColumn(record, column)) ++*field;
}

engine::ui::Widget* SceneManager::openAlertPanel(int kind, int tag, const char* getMorePicture) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) {
        engine::log("showAlertLack: no running scene");
        return nullptr;
    }
    // Takes away a panel already open under this tag, so asking again leaves one panel and not a
    // stack.
    scene->removeChildByTag(tag);
    engine::ui::Widget* panel = engine::ui::loadLayout("AlertPanel.json");
    engine::Layer* layer = engine::Layer::create();
    layer->addChild(panel);
    // The tag serves as the z-order too, and it is how closeAlert finds the layer again.
    scene->addChild(layer, tag, tag);
    engine::Size visible = director->getVisibleSize();
    // Centres the 960 x 640 layout: a visible size of 1136 x 640 gives an offset of 88 and 0, and
    // a narrower one gives a negative offset that trims both sides equally.
    layer->setPosition((visible.width - 960.f) / 2.f, (visible.height - 640.f) / 2.f);

    auto* title = dynamic_cast<engine::ui::TextBMFont*>(engine::ui::findWidgetByName(panel, "title"));
    // Other kinds keep the title from the layout file. A missing widget, or one of another type,
    // makes the cast null and is skipped.
    if (title && (kind == AlertLackGold || kind == AlertLackGoldLottery)) title->setString(getKeyValue("lackGold"));
    if (title && kind == AlertLackStone) title->setString(getKeyValue("lackStone"));
    if (auto* getMore = dynamic_cast<engine::ui::ImageView*>(engine::ui::findWidgetByName(panel, "getMore")))
        getMore->loadTexture(getMorePicture);
    return panel;
}

void SceneManager::showAlertLack(int kind) {
    engine::ui::Widget* panel = openAlertPanel(kind, alertTag, "a_1.png");
    if (!panel) return;
    // Stored only once the panel is up, so a call without a running scene leaves the earlier kind
    // in place.
    alertLackType = kind;
    if (auto* getMore = engine::ui::findWidgetByName(panel, "getMore")) {
        getMore->setTouchEnabled(true);
        // The listener captures this and so depends on the manager outliving the panel, which the
        // reference kept by getInstance provides.
        getMore->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { gotoStore(sender, type); });
    }
    if (auto* closeBtn = engine::ui::findWidgetByName(panel, "closeBtn")) {
        closeBtn->setTouchEnabled(true);
        closeBtn->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { closeAlert(sender, type); });
    }
}

void SceneManager::gotoStore(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // A single tap reports several event types; acting on ENDED alone keeps the shop from being
    // pushed more than once.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    // Both settings are written before pushShop, so they are in place when the shop is built.
    SettingsKeys::setInt(SettingsKeys::ToUIScene, 2);
    SettingsKeys::setInt(SettingsKeys::ShopType, alertLackType);
    // Closed before the push, because closeAlert looks for the panel in the running scene, and
    // that may be the shop afterwards. The type passed on is ENDED, so its own check lets it
    // through.
    closeAlert(sender, type);
    ScreenFlow::pushShop();
    engine::log("I want to go to the stroe ");
}

void SceneManager::closeAlert(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    engine::log("I want to go to the closeAlert ");
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->removeChildByTag(alertTag);
}

void SceneManager::showWelcomeScence() {
    // The scene shown is the battle, faded in over 0.3 seconds. It replaces the running scene, so
    // there is no earlier scene to return to from here.
    engine::Scene* battle = GameScene::createScene();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.3f, battle));
}

void SceneManager::showGameScence() {}
void SceneManager::showGameOverScence() {}
void SceneManager::showGameWinScence() {}
void SceneManager::showPreGameWinScence() {}
