#pragma once
// The game-data manager: the keyValue, skillInfo, insectInfo and bankInfo tables of the
// database, loaded once into fixed in-memory tables on first use; balance and insect
// progress writes; the shortage alert; and the switch into a new battle.

#include <string>

#include "engine/Ref.h"
#include "engine/ui/Widget.h"

struct SKeyValue {
    std::string key;
    std::string value;
};

// The amounts of the catalogue rows below that purchases pay or charge (skill raise and insect
// level-up cost factors, insect prices, shop prices and pack sizes) are CatalogueValue::Unusable
// when the stored value could not be used as one.
struct SSkillInfo {
    int skillId = 0;
    int price = 0;
    // Raise cost factors.
    int a = 0;
    int b = 0;
    int type = 0;
    int allowLevel = 0;
    int gotNum = 0;
    std::string skillName;
    std::string desc;
    std::string png;
    int outSpend = 0;
};

struct SInsectInfo {
    int insectId = 0;
    std::string supperName;
    std::string nickName;
    double m = 0.0;
    double ma = 0.0;
    double v0 = 0.0;
    double maxV = 0.0;
    double va = 0.0;
    double fa = 0.0;
    double friction = 0.0;
    // Level-up cost factors.
    double a = 0.0;
    double b = 0.0;
    // In stones.
    int price = 0;
    int skill1 = 0;
    int skill2 = 0;
    int skill3 = 0;
    int skill4 = 0;
    int lvSkill1 = 0;
    int lvSkill2 = 0;
    int lvSkill3 = 0;
    int lvSkill4 = 0;
    int gotNum = 0;
    std::string gNType;
};

// How a shop entry is paid.
enum PayType {
    PayTypeGold = 1,
    PayTypeStone = 2,
    PayTypeMoney = 3,
};

struct SBankInfo {
    int itemId = 0;
    // As shown on the card.
    std::string price;
    // What a purchase charges (0 for a row that charges nothing).
    int priceAmount = 0;
    int Num = 0;
    int type = 0;
    std::string itemName;
    std::string desc;
};

// The kind of a shortage: which currency the player lacks.
enum AlertLackType {
    AlertLackGold = 1,
    AlertLackStone = 2,
    AlertLackGoldLottery = 3,
};

// Tag and z-order of the shortage alert's layer in the running scene.
constexpr int alertTag = 19000;

class SceneManager : public engine::Ref {
public:
    static constexpr int kKeyValueCapacity = 37;
    static constexpr int kSkillInfoCapacity = 11;
    static constexpr int kInsectInfoCapacity = 8;
    static constexpr int kBankInfoCapacity = 14;

    static SceneManager* getInstance();
    static SceneManager* create();
    virtual bool init();

    std::string getKeyValue(const std::string& key) const;
    int getIntValue(const std::string& key) const;
    // Writes the database row, then the in-memory value. False when the row could not be
    // written: memory keeps the stored value and one line is logged.
    bool setIntValue(const std::string& key, int value);
    int getTeachingMode() const;
    void setTeachingMode(int mode);

    // The tables themselves (8, 11 and 14 records): changes through them are seen by every
    // later reader of this process and are not written to the database.
    SInsectInfo* getInsectInfo();
    SSkillInfo* getSkillInfo();
    SBankInfo* getBankInfo();
    // Copies; slot 0 when no record has the id.
    SSkillInfo getSkillInfoById(int skillId) const;
    SBankInfo getBankInfoById(int itemId) const;
    int getSkillActiveLevel(int skillId) const;
    // Adds 1 to "gotNum" or "lvSkill1".."lvSkill4" of every record with the id, each from its
    // own value, in the database and then in memory; any other column changes nothing. False when nothing was stored.
    bool upgradeInsectValue(int insectId, const std::string& column);

    // Memory only, for a ProgressWrite whose transaction has landed.
    void keepKeyValue(const std::string& key, const std::string& value);
    void keepInsectValue(int insectId, const std::string& column, int value);

    // The shortage alert over the running scene; at most one is shown.
    void showAlertLack(int kind);
    // The alert's panel ("AlertPanel.json") on a new layer of the running scene at tag and
    // z-order `tag` (an old one there is removed), titled for `kind`, with `getMorePicture`
    // on its "getMore". The caller binds the buttons. Null without a running scene.
    engine::ui::Widget* openAlertPanel(int kind, int tag, const char* getMorePicture);
    void gotoStore(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void closeAlert(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Replaces the running scene by a new battle under a short fade.
    void showWelcomeScence();
    void showGameScence();
    void showGameOverScence();
    void showGameWinScence();
    void showPreGameWinScence();

private:
    SceneManager() = default;
    // Memory only: the column of every record with the id goes up by one.
    void raiseInsectRows(int insectId, const std::string& column);
};
