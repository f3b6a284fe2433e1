#pragma once
// The skill symbols, shared by the battle's pickup icons and the menus' skill icons.

#include <cairo.h>

namespace art {

enum class Skill { Freezing, Slime, Bomb, Stone, Supersonic, Reaction, MassDown, Silence, MassUp };

/// A round coloured badge of radius r centred on (cx, cy) holding the skill's symbol.
void paintSkillIcon(cairo_t* cr, Skill skill, double cx, double cy, double r);

/// The symbol alone, sized for a circle of radius r.
void paintSkillSymbol(cairo_t* cr, Skill skill, double cx, double cy, double r);

}  // namespace art
