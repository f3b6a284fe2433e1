// What a battle's set-up draws from is decoded on the engine's decoding threads while the
// set-up goes on, several pictures at once. What a battle may show later is decoded while its
// ready tip and countdown run: a picture decoded in the middle of play would stall the frame
// that first shows it, and decoding it all before the first frame would slow the start.
#include "GameScene.h"

#include <string>
#include <vector>

#include "Ball.h"
#include "ChosenInsect.h"
#include "VRN_Reader.h"
#include "engine/Texture.h"
#include "engine/ui/TextBMFont.h"

namespace {

// The pictures of the sheets of effects, hazards, pickups, coins and the countdown (each
// sheet is parsed, quickly, when first used).
const char* const SheetPictures[] = {
    "ReadRound.png",  "ghostP.png",     "newRiver.png",    "shotBoom.png",     "bombPlist.png",
    "coinPlist.png",  "CoinPlist.png",  "FloatZonePlist.png", "FloatN.png",    "defyCircleP.png",
    "freezingP.png",  "slimeSkillP.png", "supersonicP.png", "stromShock.png",  "smallSkill.png",
    "StoneInsectP.png", "fingerlist.png",
};

// Whole pictures that pieces, hazards and the overlays (with their fonts) show on the way.
const char* const Pictures[] = {
    "coin1.png",         "zd.png",           "star1.png",         "maskWrite.png",    "brokenWall.png",
    "oriWall.png",       "shield1.png",      "powerH.png",        "iceFreezing.png",  "mf.png",
    "ny.png",            "particleTexture.png", "timesup.png",    "again.png",        "store.png",
    "nextLevel.png",     "gameoverTip.png",  "toStoreTip.png",    "ui/panel.png",     "ui/panel_dark.png",
    "ui/button_blue.png", "ui/button_green.png", "ui/button_orange.png", "ui/lose_title.png", "ui/win_title.png",
    "ui/light.png",      "ui/tap_press.png", "ui/arrow_down.png", "fonts/ui24_0.png", "fonts/ui32_0.png",
    "fonts/ui48_0.png",
};

// The overlays' fonts: small text files, read at once (their pages are pictures above).
const char* const Fonts[] = {"fonts/ui24.fnt", "fonts/ui32.fnt", "fonts/ui48.fnt"};

}  // namespace

void GameScene::preloadLevelArt(VRN_Reader* reader) {
    // The insects' sheets first: they are the largest, and the threads start on them while
    // the set-up builds the floor, decoding its small pictures itself.
    std::vector<std::string> files;
    const int chosen = ChosenInsect::row();
    for (CItemData* item : reader->insectItems) {
        const bool isPlayer = item->isPlayer == 1;
        const std::vector<std::string> insect =
            Ball::pictureFiles(isPlayer ? chosen + 1 : item->itemType, isPlayer ? TypePlayer : TypeEnemy);
        files.insert(files.end(), insect.begin(), insect.end());
        if (!isPlayer) files.push_back("star1.png");
    }
    for (CItemData* item : reader->decorItems) files.push_back(pictureName(1, item->itemType));
    for (CItemData* item : reader->groundItems) files.push_back(pictureName(2, item->itemType));
    for (CItemData* item : reader->objectItems) {
        const bool river = item->itemType == 6 || item->itemType == 7;
        files.push_back(river ? "newRiver.png" : pictureName(3, item->itemType));
    }
    files.push_back("Ready.png");
    engine::TextureCache::getInstance()->preloadImages(files);
}

void GameScene::preloadBattleArt() {
    std::vector<std::string> files(std::begin(SheetPictures), std::end(SheetPictures));
    files.insert(files.end(), std::begin(Pictures), std::end(Pictures));
    engine::TextureCache::getInstance()->preloadImages(files);
}

void GameScene::preloadBattleFonts() {
    for (const char* font : Fonts) engine::ui::TextBMFont::preloadFont(font);
}
