#pragma once
// The sizes of the generated pictures and frames. Collision shapes and layouts are derived
// from several of them, so a size is changed here, in one line, and nowhere else.
//   - ballAll.png: half its width is every insect's collision radius (45 px).
//   - insect body frames are shown at scale 0.5 turned a quarter turn with their bottom-left
//     corner at (0, 95) of the insect, so 190 x 180 covers the 90 x 90 insect.
//   - a_objects1/2/3.png, zd.png, coin1.png: half the width is the collision radius.
//   - a_objects4/5/8/9/10.png: the collision box is the picture's size.
//   - brokenWall.png keeps the circle of a_objects1.png; maskWrite.png must cover
//     a_battleground7.png; skill pickup icons match the 32 px pickup radius.
//   - floor tiles are laid at steps two pixels shorter than the pictures (a bleed of one
//     pixel on every side), so that no seam opens at a fractional camera offset.

#include <cstring>
#include <stdexcept>
#include <string>

namespace art {

struct PictureSize {
    const char* name;
    int width;
    int height;
};

inline constexpr PictureSize kPictureSizes[] = {
    // Insect and its overlays.
    {"ballAll.png", 90, 90},
    {"ball1.png", 190, 180},
    {"particleTexture.png", 80, 40},
    {"arrow.png", 40, 36},
    {"mf.png", 96, 96},
    {"yz.png", 200, 200},
    {"iceFreezing.png", 150, 150},
    {"ny.png", 130, 130},
    // Map objects, bombs, coins, pickups.
    {"a_objects1.png", 80, 80},
    {"brokenWall.png", 80, 80},
    {"a_objects2.png", 64, 64},
    {"a_objects3.png", 100, 100},
    {"a_objects4.png", 200, 40},
    {"a_objects5.png", 40, 200},
    {"a_objects8.png", 80, 80},
    {"a_objects9.png", 90, 90},
    {"a_objects10.png", 80, 80},
    {"shield1.png", 64, 64},
    {"ball.png", 64, 64},
    {"oriWall.png", 80, 80},
    {"zd.png", 48, 48},
    {"coin1.png", 40, 40},
    {"powerH.png", 64, 64},
    // Floors, laid at 480 x 320 (and 160 x 160) steps; one pixel of bleed on every side.
    {"a_battleground1.png", 482, 322},
    {"a_battleground2.png", 482, 322},
    {"a_battleground3.png", 482, 322},
    {"a_battleground4.png", 482, 322},
    {"a_battleground5.png", 482, 322},
    {"a_battleground6.png", 482, 322},
    {"a_battleground7.png", 162, 162},
    {"a_battleground8.png", 162, 162},
    {"maskWrite.png", 162, 162},
    // The same floors with a clearing in the middle, for the decor below.
    {"a_battleground11.png", 482, 322},
    {"a_battleground12.png", 482, 322},
    {"a_battleground13.png", 482, 322},
    {"a_battleground14.png", 482, 322},
    {"a_battleground15.png", 482, 322},
    {"a_battleground16.png", 482, 322},
    // The rim along the map's edge: bottom, top, left, right strips, then the corners
    // bottom-left, bottom-right, top-left, top-right.
    {"a_battleground21.png", 482, 56},
    {"a_battleground22.png", 482, 56},
    {"a_battleground23.png", 56, 322},
    {"a_battleground24.png", 56, 322},
    {"a_battleground25.png", 56, 56},
    {"a_battleground26.png", 56, 56},
    {"a_battleground27.png", 56, 56},
    {"a_battleground28.png", 56, 56},
    // Decor of the levels' first block.
    {"1.png", 110, 90},
    {"2.png", 120, 100},
    {"3.png", 110, 110},
    {"4.png", 90, 90},
    {"5.png", 160, 60},
    {"6.png", 150, 110},
    {"7.png", 80, 70},
    {"8.png", 100, 100},
    {"9.png", 64, 72},
    {"10.png", 130, 110},
    {"11.png", 70, 90},
    {"12.png", 80, 80},
    {"13.png", 240, 180},  // soil under a floor clearing
    {"14.png", 162, 162},  // the pit under a trap tile
    // Battle tips and tutorial pictures.
    {"star1.png", 48, 48},
    {"Ready.png", 400, 140},
    {"again.png", 200, 80},
    {"store.png", 200, 80},
    {"nextLevel.png", 200, 80},
    {"toStoreTip.png", 320, 110},
    {"gameoverTip.png", 320, 110},
    {"timesup.png", 420, 120},
    // Menu pictures.
    {"a_1.png", 200, 80},
    {"OKBtn.png", 200, 80},
    {"whiteOne.png", 100, 100},
    {"outTip.png", 48, 56},
    {"gold.png", 48, 48},
    {"stone.png", 48, 48},
    {"dollar.png", 48, 48},
    {"zs.png", 48, 48},
    {"getBtn.png", 160, 64},
    {"wc.png", 160, 64},
    {"chinese.png", 72, 48},
    {"us.png", 72, 48},
    {"point.png", 16, 16},
    // UI kit.
    {"ui/panel.png", 128, 128},
    {"ui/panel_dark.png", 128, 128},
    {"ui/button_green.png", 200, 80},
    {"ui/button_orange.png", 200, 80},
    {"ui/button_blue.png", 200, 80},
    {"ui/button_red.png", 200, 80},
    {"ui/button_round.png", 96, 96},
    {"ui/close.png", 64, 64},
    {"ui/bar_bg.png", 200, 24},
    {"ui/bar_fill.png", 200, 24},
    {"ui/bar_mass.png", 200, 24},
    {"ui/bar_speed.png", 200, 24},
    {"ui/menu_bg.png", 960, 640},
    {"ui/out_flag.png", 64, 64},
    {"ui/skill_marker.png", 120, 120},
    {"ui/card_bg.png", 224, 392},
    {"ui/shop_card.png", 225, 332},
    {"ui/item_card.png", 350, 72},
    {"ui/skill_strip.png", 210, 54},
    {"ui/buy_button.png", 180, 60},
    {"ui/icon_home.png", 72, 72},
    {"ui/icon_role.png", 72, 72},
    {"ui/icon_shop.png", 72, 72},
    {"ui/icon_map.png", 72, 72},
    {"ui/icon_lottery.png", 72, 72},
    {"ui/icon_achieve.png", 72, 72},
    {"ui/icon_setting.png", 72, 72},
    {"ui/icon_back.png", 72, 72},
    {"ui/icon_again.png", 72, 72},
    {"ui/icon_next.png", 72, 72},
    {"ui/skill_slot.png", 96, 96},
    {"ui/attack.png", 140, 140},
    {"ui/home_bg.png", 960, 640},
    {"ui/logo.png", 520, 180},
    {"ui/corner_left.png", 240, 200},
    {"ui/corner_right.png", 240, 200},
    {"ui/bottom_bar.png", 960, 110},
    {"ui/light.png", 420, 420},
    {"ui/star_on.png", 80, 80},
    {"ui/star_off.png", 80, 80},
    {"ui/win_title.png", 420, 120},
    {"ui/lose_title.png", 420, 120},
    {"ui/fruit.png", 64, 64},
    {"ui/tap_press.png", 220, 220},
    {"ui/arrow_down.png", 64, 64},
    {"ui/wheel.png", 420, 420},
    {"ui/wheel_pointer.png", 60, 90},
    {"ui/lottery_bg.png", 960, 640},
    {"ui/tick.png", 56, 56},
    {"ui/hand_right.png", 96, 96},
    {"ui/hand_left.png", 96, 96},
    {"ui/map_bg.png", 960, 640},
    {"ui/map_node.png", 96, 96},
    {"ui/map_node_special.png", 96, 96},
};

// Per-family sizes of pictures drawn many times.
inline constexpr PictureSize kCrawletSize{"crawlet%d.png", 200, 200};
inline constexpr PictureSize kSkillIconSize{"skill%d.png", 96, 96};
inline constexpr PictureSize kShopCardSize{"bank/shop%d.png", 160, 120};
inline constexpr PictureSize kMapPageSize{"ui/map_page%d.png", 960, 640};

// Sheet frames.
inline constexpr PictureSize kFrameSizes[] = {
    {"insect", 190, 180},     // %d%d_%d.png, head up
    {"stoneInsect", 180, 180},
    {"eye", 80, 40},
    {"dizzy", 96, 56},
    {"strom", 110, 110},
    {"defyCircleS", 200, 200},
    {"supersonic", 220, 220},
    {"slime", 160, 160},
    {"freezing", 160, 160},
    {"floatN", 160, 160},
    {"zd", 200, 200},         // blast frames zd1..4.png
    {"coin", 40, 40},         // coin1..4.png, as large as coin1.png
    {"smallSkill", 64, 64},   // pickup icons for the 32 px pickup radius
    {"newRiver", 320, 160},
    {"ghost", 110, 130},
    {"second", 200, 200},
    {"shotBoom", 100, 100},
    {"finger", 110, 130},
    {"indexFly", 120, 100},
};

namespace detail {
template <size_t N>
const PictureSize& find(const PictureSize (&table)[N], const char* name) {
    for (const PictureSize& s : table)
        if (std::strcmp(s.name, name) == 0) return s;
    throw std::runtime_error(std::string("no size for ") + name);
}
}  // namespace detail

inline const PictureSize& pictureSize(const char* name) { return detail::find(kPictureSizes, name); }
inline const PictureSize& frameSize(const char* family) { return detail::find(kFrameSizes, family); }

}  // namespace art
