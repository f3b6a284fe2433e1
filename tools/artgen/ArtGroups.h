#pragma once
// The picture families, each drawn by one generator run into the resource folder.

#include <string>

#include "ArtSizes.h"
#include "Draw.h"

namespace art {

/// Where one run writes, with the size table at hand.
struct Output {
    std::string dir;

    /// A blank canvas of the table's size for `name`.
    Canvas canvas(const char* name) const {
        const PictureSize& s = pictureSize(name);
        return Canvas(s.width, s.height);
    }
    void save(const std::string& name, const Canvas& c) const { c.save(dir + "/" + name); }
};

void drawBattleArt(const Output& out);   // insect overlays, tips, countdown, tutorial
void drawObjectArt(const Output& out);   // map objects, bombs, coins, decor (and the floors)
void drawFloorArt(const Output& out);    // floor tiles, their rims and clearings, the trap tile
void drawInsectArt(const Output& out);   // body, eye and stone sheets, portraits
void drawEffectArt(const Output& out);   // animated effect sheets and pickup icons
void drawMenuArt(const Output& out);     // menu pictures, skill icons, shop cards
void drawUiArt(const Output& out);       // the UI kit
void drawFonts(const Output& out);       // bitmap fonts

}  // namespace art

namespace art {
/// A big outlined title word with a gradient face, filling the named picture.
void paintTitle(const Output& out, const char* name, const char* text, const Rgb& top, const Rgb& bottom);
}  // namespace art
