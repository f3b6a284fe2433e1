/*
 * Walks a fixed list of screens one step a frame and hands their pictures to the texture cache
 * ahead of use. Fonts named by the layouts are gathered on the way and loaded after the last
 * screen, when the list can no longer grow. The scheduled callback owns the object that remembers
 * the position, and it unschedules itself once a step finds nothing left.
 */
#include "MenuWarmUp.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "InsectLook.h"
#include "SceneManager.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/ui/LayoutFiles.h"
#include "engine/ui/TextBMFont.h"

namespace {

// A screen's layouts, the fixed pictures its code shows besides them, and those it picks from
// the game data.
struct ScreenParts {
    std::vector<const char*> layouts;
    std::vector<const char*> pictures;
    // A function and not a list, so that the game data is read when the screen's turn comes, not
    // when the table is built; null when the screen takes no pictures from the data.
    std::vector<std::string> (*dataPictures)() = nullptr;
};

// Every insect as it looks now, and every skill's icon.
std::vector<std::string> insectPictures() {
    SceneManager* data = SceneManager::getInstance();
    std::vector<std::string> pictures;
    const SInsectInfo* insects = data->getInsectInfo();
    for (int row = 0; row < SceneManager::kInsectInfoCapacity; ++row)
        pictures.push_back(InsectLook::pictureFile(row, insects[row].gotNum));
    const SSkillInfo* skills = data->getSkillInfo();
    // The loop runs over the whole capacity, so rows without an icon have to be skipped here.
    for (int row = 0; row < SceneManager::kSkillInfoCapacity; ++row)
        if (!skills[row].png.empty()) pictures.push_back(skills[row].png);
    return pictures;
}

// The pictures of the shop's entries, the pre-game panel's items among them.
std::vector<std::string> bankPictures() {
    std::vector<std::string> pictures;
    const SBankInfo* bank = SceneManager::getInstance()->getBankInfo();
    // Rows with id 0 name no picture; id 7 gives "bank/shop7.png".
    for (int row = 0; row < SceneManager::kBankInfoCapacity; ++row)
        if (bank[row].itemId != 0) pictures.push_back("bank/shop" + std::to_string(bank[row].itemId) + ".png");
    return pictures;
}

std::vector<std::string> preGamePictures() {
    std::vector<std::string> pictures = insectPictures();
    std::vector<std::string> items = bankPictures();
    pictures.insert(pictures.end(), items.begin(), items.end());
    return pictures;
}

// The screens the home screen leads to, the likeliest first, then what opens over them.
const std::vector<ScreenParts>& screens() {
    // Built on the first call and kept, so that step can hold a reference into it without copying
    // the lists.
    static const std::vector<ScreenParts> parts = {
        {{"TopBar.json", "BottomBar.json", "MapPanel.json", "MapNode.json", "MapNode2.json"},
         {"whiteOne.png", "outTip.png", "gold.png", "stone.png"}},
        {{"PreGame.json", "PreShopNode.json"}, {}, preGamePictures},
        {{"RolePanel.json", "RoleNode.json"}, {}, insectPictures},
        {{"SkillPanel.json"}, {}},
        {{"BankPanel.json", "ShopNode.json", "ShopNode2.json"}, {}, bankPictures},
        {{"Lottery.json", "LotteryGot.json"}, {}},
        {{"AchievementPanel.json", "AchieveNode.json"}, {"wc.png", "getBtn.png", "zs.png"}},
        {{"SettingPanel.json"}, {}},
    };
    return parts;
}

// The callback is scheduled and unscheduled under this one name; with two different names it would
// never stop.
constexpr const char* Key = "menuWarmUp";

class WarmUp {
public:
    // One step a frame: a layout's pictures, a screen's other pictures or a font; false once
    // there is nothing left to do.
    bool step() {
        // The first screen has five layouts, so steps 1 to 5 queue one each, and step 6 queues its
        // four other pictures and moves on. A screen without other pictures still uses that extra
        // step. The eight screens with their 18 layouts take 26 steps before the first font.
        if (m_screen < screens().size()) {
            const ScreenParts& parts = screens()[m_screen];
            if (m_layout < parts.layouts.size()) {
                queueLayout(parts.layouts[m_layout++]);
            } else {
                queueCodePictures(parts);
                ++m_screen;
                m_layout = 0;
            }
            return true;
        }
        if (m_font < m_fonts.size()) {
            engine::ui::TextBMFont::preloadFont(m_fonts[m_font++]);
            return true;
        }
        return false;
    }

private:
    void queueLayout(const char* layout) {
        engine::ui::LayoutFiles files = engine::ui::layoutFiles(layout);
        engine::TextureCache::getInstance()->preloadImages(files.pictures);
        // Layouts may share a font; keeping each name once saves a frame spent on loading it
        // again.
        for (const std::string& font : files.fonts)
            if (std::find(m_fonts.begin(), m_fonts.end(), font) == m_fonts.end()) m_fonts.push_back(font);
    }

    static void queueCodePictures(const ScreenParts& parts) {
        std::vector<std::string> pictures(parts.pictures.begin(), parts.pictures.end());
        // The pictures from the game data join the fixed ones, so the whole group goes to the
        // cache in one call.
        if (parts.dataPictures) {
            std::vector<std::string> fromData = parts.dataPictures();
            pictures.insert(pictures.end(), fromData.begin(), fromData.end());
        }
        engine::TextureCache::getInstance()->preloadImages(pictures);
    }

    std::size_t m_screen = 0;
    std::size_t m_layout = 0;
    std::size_t m_font = 0;
    std::vector<std::string> m_fonts;
};

}  // namespace

namespace MenuWarmUp {

void startOn(engine::Node* home) {
    // Shared ownership lets every copy of the callback advance the same position, and the object
    // goes when the last copy does.
    auto warmUp = std::make_shared<WarmUp>();
    home->schedule(
        [home, warmUp](float) {
            // Nothing may follow the unschedule here, since it can drop the callback and with it
            // the last hold on warmUp.
            if (!warmUp->step()) home->unschedule(Key);
        },
        Key);
}

}  // namespace MenuWarmUp
