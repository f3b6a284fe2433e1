#pragma once
// Every key the game keeps in the engine's stored settings, with its type and the default a
// reader gets when the key was never written. Read and write settings only through these
// helpers so that a key's name, type and default live in one place.

#include "engine/UserDefault.h"

#include <string>
#include <vector>

struct IntKey {
    const char* name;
    int defaultValue;
};

struct BoolKey {
    const char* name;
    bool defaultValue;
};

// Text keys are only ever written.
struct TextKey {
    const char* name;
};

namespace SettingsKeys {

// Sound effects on; the launch forces it back to true every time.
inline constexpr BoolKey Sound{"Skarnel_bSound", true};
// Background music on (nothing starts music).
inline constexpr BoolKey Music{"Skarnel_bMusic", true};
// Platform marker, written at every launch: 1 on the iPad, else 0. Nothing reads it.
inline constexpr IntKey OsIpad{"Skarnel_OS_IPAD", 0};

// SceneId of the main screen built last (101 roster, 102 level map, 103 battle).
inline constexpr IntKey CurrentScene{"CURRENT_SCENCE", 0};
// SceneId (= layer tag) of the screen an overlay covers and must refresh.
inline constexpr IntKey TopScene{"TOP_SCENCE", 0};
// 1 = the roster is pushed over the level map and its close button pops back.
inline constexpr IntKey ShowRole{"SHOW_ROLE", 0};
// 1 = the shop was opened from a menu: its close button is hidden.
inline constexpr IntKey ToShop{"TOSHOP", 0};
// Shop page to open: 3 item page, else bank page; 2 also scrolls the bank list right. Never reset.
inline constexpr IntKey ShopType{"Skarnel_shopType", 0};
// Written by several screens; no visible effect.
inline constexpr IntKey ToUIScene{"Skarnel_ToUIScene", 0};

// The level to play (its file is the number followed by ".txt"); above 100 a special level.
// Every reader gets 0 except the battle's set-up, which reads CurrentLevelBattleDefault.
inline constexpr IntKey CurrentLevel{"InsectCurrentLevel", 0};
inline constexpr int CurrentLevelBattleDefault = 1;
// 1 = the chosen level is a special level.
inline constexpr IntKey SpecialLevel{"SPECIAL_LEVEL", 0};
// Number of the chosen special level.
inline constexpr IntKey SpecialLevelNum{"SPECIAL_LEVEL_NUM", 0};
// The chosen insect: its row in the insect table.
inline constexpr IntKey CurrentInsect{"InsectCurrentNum", 0};
// Highest normal level cleared in order.
inline constexpr IntKey LevelNum{"Insect_levelNum", 0};
// Stars of level n live under this prefix followed by n in decimal; see levelStarsKey().
inline constexpr const char* LevelDataPrefix = "Insect_LevelData_";
inline constexpr int LevelStarsDefault = 0;

// Coins collected in the last battle (won or lost).
inline constexpr IntKey CurrentGold{"Skarnel_CurrentGold", 0};
// Seconds of play of the last battle, for the star rating.
inline constexpr IntKey UserTime{"Skarnel_UserTime", 0};
// Time limits for two and three stars (nothing writes them).
inline constexpr IntKey Star2{"Skarnel_star2", 0};
inline constexpr IntKey Star3{"Skarnel_star3", 0};
// Stone balance before a win's stone reward (nothing reads it).
inline constexpr IntKey Stone{"Skarnel_Stone", 0};
// Written 0 at level build (nothing reads it).
inline constexpr IntKey SkillNum{"Skarnel_SkillNum", 0};
// Skill tree marker text (nothing reads it).
inline constexpr TextKey SkillTree{"Skarnel_Skill_Tree"};
// Bomb skill reach is 200 + 10 x this value.
inline constexpr IntKey BombLevel{"Skarnel_BombLevel", 0};
// Date of the last lottery spin (year x 1000 + day of the year); absent until the first spin.
// The first spin of each date is free.
inline constexpr IntKey Day{"Skarnel_Day", 0};
// Language choice of the settings toggles (1 becomes 2, anything else 1).
inline constexpr IntKey Language{"Skarnel_language", 0};
// Toggles of the settings panels; the effects follow Sound, not these.
inline constexpr BoolKey SoundToggle{"sound_key", false};
inline constexpr BoolKey MusicToggle{"music_key", false};
// Hand-mode marker of the settings panel (nothing writes it).
inline constexpr BoolKey Hand{"Insect_Hand", false};

inline std::string levelStarsKey(int level) {
    return std::string(LevelDataPrefix) + std::to_string(level);
}

// The store's table of the keys above and their types: a stored value of another type reads
// as its key's default, and an oversized file keeps only these.
inline std::vector<engine::UserDefault::KnownKey> knownKeys() {
    using Type = engine::UserDefault::ValueType;
    std::vector<engine::UserDefault::KnownKey> keys;
    for (const BoolKey* key : {&Sound, &Music, &SoundToggle, &MusicToggle, &Hand}) keys.push_back({key->name, Type::Boolean});
    for (const IntKey* key : {&OsIpad, &CurrentScene, &TopScene, &ShowRole, &ToShop, &ShopType, &ToUIScene, &CurrentLevel,
                              &SpecialLevel, &SpecialLevelNum, &CurrentInsect, &LevelNum, &CurrentGold, &UserTime, &Star2,
                              &Star3, &Stone, &SkillNum, &BombLevel, &Day, &Language})
        keys.push_back({key->name, Type::Integer});
    keys.push_back({SkillTree.name, Type::Text});
    keys.push_back({LevelDataPrefix, Type::Integer, true});
    return keys;
}

// The store, told the game's keys before the first value is read.
inline engine::UserDefault* store() {
    static const bool declared = [] {
        engine::UserDefault::setKnownKeys(knownKeys());
        return true;
    }();
    (void)declared;
    return engine::UserDefault::getInstance();
}

inline int getInt(const IntKey& key) {
    return store()->getIntegerForKey(key.name, key.defaultValue);
}
// For the one key read with another default in one place (CurrentLevel at battle set-up).
inline int getInt(const IntKey& key, int defaultValue) {
    return store()->getIntegerForKey(key.name, defaultValue);
}
inline void setInt(const IntKey& key, int value) {
    store()->setIntegerForKey(key.name, value);
}
inline bool getBool(const BoolKey& key) {
    return store()->getBoolForKey(key.name, key.defaultValue);
}
inline void setBool(const BoolKey& key, bool value) {
    store()->setBoolForKey(key.name, value);
}
inline void setText(const TextKey& key, const std::string& value) {
    store()->setStringForKey(key.name, value);
}
inline int getLevelStars(int level) {
    return store()->getIntegerForKey(levelStarsKey(level), LevelStarsDefault);
}
inline void setLevelStars(int level, int stars) {
    store()->setIntegerForKey(levelStarsKey(level), stars);
}

}  // namespace SettingsKeys
