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
void drawBonusScreensArt(const Output& out);  // the prize wheel, its pointer and backdrop, settings marks
void drawFonts(const Output& out);       // bitmap fonts
void drawRosterShopArt(const Output& out);  // roster and shop backgrounds, markers, stat bars
void drawMapPages(const Output& out);    // the level map's 8 pages (part of the UI kit)

}  // namespace art

namespace art {
/// A big outlined title word with a gradient face, filling the named picture.
void paintTitle(const Output& out, const char* name, const char* text, const Rgb& top, const Rgb& bottom);
/// The UI kit's light panel (wooden frame, cream face) and dark panel, filling w x h.
void paintPanel(cairo_t* cr, double w, double h);
void paintDarkPanel(cairo_t* cr, double w, double h);
/// A garden floor with grass tufts covering w x h (the home, map and menu backgrounds).
void gardenFloor(cairo_t* cr, double w, double h, uint32_t seed);
/// A shaded leaf from (x, y) along `angle` (radians), `len` long and `wid` wide.
void leaf(cairo_t* cr, double x, double y, double len, double wid, double angle, const Rgb& c);
/// The glossy fill of a 200 x 24 stat bar, from `light` at its top to `dark` at its bottom.
void paintBarFill(cairo_t* cr, const Rgb& light, const Rgb& dark);
}  // namespace art
