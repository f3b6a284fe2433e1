// What a battle may show is decoded during its set-up: a picture, sheet or font loaded in the
// middle of play would stall the frame that first shows it.
#include "GameScene.h"

#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/ui/LayoutReader.h"

namespace {

// Sheets of effects, hazards, pickups, coins and the countdown.
const char* const BattleSheets[] = {
    "ReadRound.plist",  "ghostP.plist",    "newRiver.plist",    "shotBoom.plist",   "bombPlist.plist",
    "coinPlist.plist",  "CoinPlist.plist", "FloatZonePlist.plist", "FloatN.plist", "defyCircleP.plist",
    "freezingP.plist",  "slimeSkillP.plist", "supersonicP.plist", "stromShock.plist", "smallSkill.plist",
    "StoneInsectP.plist", "fingerlist.plist",
};

// Whole pictures that pieces, hazards and overlays create on the way.
const char* const BattlePictures[] = {
    "coin1.png",  "zd.png",     "star1.png",          "maskWrite.png", "brokenWall.png", "oriWall.png",
    "shield1.png", "powerH.png", "iceFreezing.png",   "mf.png",        "ny.png",         "particleTexture.png",
    "timesup.png", "again.png",  "store.png",         "nextLevel.png", "gameoverTip.png", "toStoreTip.png",
};

// The overlays' layouts: building one once loads its pictures and fonts.
const char* const BattleLayouts[] = {"TapScene.json", "FailedPanel2.json", "CourseTip.json", "WinPanel2.json"};

}  // namespace

void GameScene::preloadBattleArt() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : BattleSheets) frames->addSpriteFramesWithFile(sheet);
    engine::TextureCache* pictures = engine::TextureCache::getInstance();
    for (const char* picture : BattlePictures) pictures->addImage(picture);
    // The widgets themselves are thrown away with the frame's autorelease pool.
    for (const char* layout : BattleLayouts) engine::ui::loadLayout(layout);
}
