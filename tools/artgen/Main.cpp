// Draws one family of the game's pictures into a resource folder:
//   ia_artgen <family> <output folder>
#include <cstdio>
#include <cstring>
#include <exception>

#include "ArtGroups.h"

namespace {
// Looks the first argument up in a fixed table and calls the draw function found there with the
// second argument as its output. The exit status is 0 after a finished draw, 1 when a
// std::exception ends it, and 2 for a wrong argument count or a name that matches no row.
struct Family {
    const char* name;
    void (*draw)(const art::Output&);
};
constexpr Family kFamilies[] = {
    {"battle", art::drawBattleArt}, {"objects", art::drawObjectArt}, {"insects", art::drawInsectArt},
    {"effects", art::drawEffectArt}, {"menu", art::drawMenuArt},     {"ui", art::drawUiArt},
    {"bonus", art::drawBonusScreensArt},
    {"fonts", art::drawFonts},       {"rostershop", art::drawRosterShopArt},
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <family> <output folder>\n", argv[0]);
        return 2;
    }
    // strcmp needs an exact, case-sensitive match, so "Menu" does not select "menu".
    for (const Family& f : kFamilies) {
        if (std::strcmp(f.name, argv[1]) != 0) continue;
        try {
            f.draw(art::Output{argv[2]});
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ia_artgen %s: %s\n", argv[1], e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "ia_artgen: unknown family %s\n", argv[1]);
    return 2;
}
