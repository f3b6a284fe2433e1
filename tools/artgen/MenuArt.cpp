// Menu pictures: alert and claim buttons, map node art, skill icons, currency icons,
// shop cards and flags.
#include <cmath>
#include <string>

#include "ArtGroups.h"
#include "Icons.h"
#include "Props.h"
#include "SkillSymbols.h"

namespace art {

namespace {

// Paints each picture on a canvas of its own through that canvas's cairo context, then saves it
// under a fixed file name. drawMenuArt calls the helpers in turn, and none of them uses a picture
// made by another. Within a picture later shapes cover earlier ones, so backgrounds and shadows
// have to come first. Where a fill or stroke ends in true, the path is kept for the stroke that
// follows.
const Rgb kWhite = hex(0xffffff);

void mapPieces(const Output& out) {
    // The place of a map node: a soft pale stepping stone.
    Canvas place = out.canvas("whiteOne.png");
    cairo_t* cr = place.cr();
    ellipse(cr, 50, 56, 46, 38);
    setColor(cr, hex(0x000000, 0.25));
    cairo_fill(cr);
    // The same ellipse 6 pixels higher covers the shadow except for a crescent below: the shadow
    // ends at y 94, the stone at 88.
    ellipse(cr, 50, 50, 46, 38);
    fillShaded(cr, 50, 50, 46, hex(0xf4f0e6), true);
    stroke(cr, hex(0x9a8a6a), 3);
    out.save("whiteOne.png", place);

    // The next-level arrow bobbing above a node.
    Canvas tip = out.canvas("outTip.png");
    // cr still points at the canvas already saved, so it must be switched before the arrow is
    // painted.
    cr = tip.cr();
    paintDownArrow(cr, tip.width(), tip.height(), hex(0xff7a5a), hex(0xd0201a), hex(0xffffff));
    out.save("outTip.png", tip);
}

void skillIcons(const Output& out) {
    // The position in this array is the skill id minus 205: 205 gives Freezing and 212 gives
    // Silence. Reordering it puts the wrong symbol in a file, and a longer id range needs more
    // entries here.
    const Skill bySkillId[] = {Skill::Freezing,   Skill::Slime,    Skill::Bomb,     Skill::Stone,
                               Skill::Supersonic, Skill::Reaction, Skill::MassDown, Skill::Silence};
    const PictureSize& s = kSkillIconSize;
    for (int id = 205; id <= 212; ++id) {
        Canvas c(s.width, s.height);
        paintSkillIcon(c.cr(), bySkillId[id - 205], s.width / 2.0, s.height / 2.0, s.width / 2.0 - 3);
        out.save("skill" + std::to_string(id) + ".png", c);
    }
}

void currencies(const Output& out) {
    Canvas gold = out.canvas("gold.png");
    paintCoin(gold.cr(), 24, 24, 21, 0);
    out.save("gold.png", gold);

    // The lottery and the achievements name their stone "zs.png": the same diamond.
    for (const char* name : {"stone.png", "zs.png"}) {
        Canvas stone = out.canvas(name);
        paintGem(stone.cr(), 24, 24, 21);
        out.save(name, stone);
    }

    Canvas dollar = out.canvas("dollar.png");
    cairo_t* cr = dollar.cr();
    roundedRect(cr, 3, 10, 42, 28, 5);
    fillLinear(cr, 0, 10, 0, 38, hex(0x8ad87a), hex(0x3a8a2a), true);
    stroke(cr, hex(0x1a4a12), 2.5);
    outlinedText(cr, "$", 24, 24, 24, kWhite, hex(0x1a4a12), 2);
    out.save("dollar.png", dollar);
}

void cardBase(cairo_t* cr, double w, double h, const Rgb& tint) {
    roundedRect(cr, 2, 2, w - 4, h - 4, 16);
    setColor(cr, darker(tint, 0.5));
    cairo_fill(cr);
    // The lighter panel is inset 4 pixels more than the dark one, which leaves an even border. Its
    // corner radius is smaller by the same 4, so the two curves stay concentric.
    roundedRect(cr, 6, 6, w - 12, h - 12, 12);
    fillRadial(cr, w / 2, h / 2, w * 0.6, lighter(tint, 0.7), lighter(tint, 0.2));
}

void shopCards(const Output& out) {
    const PictureSize& s = kShopCardSize;
    const double w = s.width, h = s.height;
    // Gold packs 101-105 and stone packs 106-110: bigger piles for bigger packs.
    for (int i = 0; i < 10; ++i) {
        int id = 101 + i;
        bool stone = i >= 5;
        // Size runs from 0 to 4 within each currency. For i = 7 the id is 108, a stone pack of
        // size 2, which holds 1 + 2 * 2 = 5 gems.
        int size = i % 5;
        Canvas c(s.width, s.height);
        cairo_t* cr = c.cr();
        cardBase(cr, w, h, stone ? hex(0x3a8ef5) : hex(0xf5b01a));
        int count = 1 + size * 2;
        // The seed is the pack id, so the height jitter depends on the pack alone.
        Random rnd{uint32_t(id)};
        for (int k = 0; k < count; ++k) {
            // Piles of two or more span 70 pixels whatever their count: 5 pieces stand 17.5 apart,
            // from -35 to +35 around the middle. std::max keeps the divisor from being 0 for a
            // single piece, which lands exactly in the middle.
            double x = w / 2 + (k - (count - 1) / 2.0) * (70.0 / std::max(1, count - 1)) * (count > 1);
            // Every third piece starts again at the lowest level, the two after it sitting 8 and
            // 16 pixels higher before the jitter.
            double y = h / 2 + 12 - (k % 3) * 8 + rnd.range(-4, 4);
            if (stone)
                paintGem(cr, x, y, 18 + size);
            else
                paintCoin(cr, x, y, 18 + size, 0);
        }
        if (size >= 3) glow(cr, w / 2, h / 2, 60, hex(0xffffff, 0.35));
        out.save("bank/shop" + std::to_string(id) + ".png", c);
    }
    // Items: magnet, ankh, double coins, pearl.
    {
        Canvas c(s.width, s.height);
        cairo_t* cr = c.cr();
        cardBase(cr, w, h, hex(0xe0402a));
        // A new subpath stops cairo_arc from joining its start to an earlier point with a line.
        cairo_new_sub_path(cr);
        // With y pointing down, 0 to pi is the lower half circle. It ends at the left, so the left
        // leg continues from there and the right leg needs its own move.
        cairo_arc(cr, w / 2, h / 2 - 4, 30, 0, kPi);
        cairo_line_to(cr, w / 2 - 30, h / 2 - 34);
        cairo_move_to(cr, w / 2 + 30, h / 2 - 4);
        cairo_line_to(cr, w / 2 + 30, h / 2 - 34);
        stroke(cr, hex(0x3a0a04), 24, true);
        // The narrower stroke runs along the same path, leaving (24 - 18) / 2 = 3 pixels of dark
        // edge on both sides.
        stroke(cr, hex(0xe0302a), 18);
        for (int s2 = -1; s2 <= 1; s2 += 2) {
            // The tips are as wide as the red stroke and reach down to h / 2 - 30, past the leg
            // ends at h / 2 - 34, so no red shows above them.
            cairo_rectangle(cr, w / 2 + s2 * 30 - 9, h / 2 - 44, 18, 14);
            fillStroke(cr, hex(0xd8d8e0), hex(0x3a3a44), 2);
        }
        out.save("bank/shop301.png", c);
    }
    {
        Canvas c(s.width, s.height);
        cairo_t* cr = c.cr();
        cardBase(cr, w, h, hex(0x9b5de5));
        ellipse(cr, w / 2, h / 2 - 24, 14, 18);
        cairo_move_to(cr, w / 2, h / 2 - 6);
        cairo_line_to(cr, w / 2, h / 2 + 44);
        cairo_move_to(cr, w / 2 - 28, h / 2 + 4);
        cairo_line_to(cr, w / 2 + 28, h / 2 + 4);
        stroke(cr, hex(0x5a3a00), 15, true);
        stroke(cr, hex(0xffd23a), 9);
        out.save("bank/shop302.png", c);
    }
    {
        Canvas c(s.width, s.height);
        cairo_t* cr = c.cr();
        cardBase(cr, w, h, hex(0xf5b01a));
        paintCoin(cr, w / 2 - 22, h / 2 + 4, 26, 0);
        paintCoin(cr, w / 2 + 4, h / 2 - 4, 26, 0);
        outlinedText(cr, "x2", w / 2 + 40, h / 2 + 28, 30, kWhite, hex(0x8a3a00), 3);
        out.save("bank/shop303.png", c);
    }
    {
        Canvas c(s.width, s.height);
        cairo_t* cr = c.cr();
        cardBase(cr, w, h, hex(0x2ec4b6));
        cairo_move_to(cr, w / 2 - 44, h / 2 + 10);
        cairo_curve_to(cr, w / 2 - 40, h / 2 - 40, w / 2 + 40, h / 2 - 40, w / 2 + 44, h / 2 + 10);
        cairo_close_path(cr);
        fillStroke(cr, hex(0xe8c8a8), hex(0x5a3a2a), 3);
        circle(cr, w / 2, h / 2 + 6, 22);
        // The gradient centre lies 7 pixels left of and 8 above the pearl's centre, which puts the
        // highlight at the upper left.
        fillRadial(cr, w / 2 - 7, h / 2 - 2, 26, hex(0xffffff), hex(0xc8d0e0), true);
        stroke(cr, hex(0x6a7a9a), 2);
        out.save("bank/shop304.png", c);
    }
}

void flags(const Output& out) {
    Canvas cn = out.canvas("chinese.png");
    cairo_t* cr = cn.cr();
    cairo_rectangle(cr, 0, 0, 72, 48);
    setColor(cr, hex(0xde2910));
    cairo_fill(cr);
    starPath(cr, 14, 14, 8, 3.2, 5);
    const double small[][2] = {{26, 6}, {30, 11}, {30, 18}, {26, 23}};
    for (const auto& p : small) starPath(cr, p[0], p[1], 2.8, 1.1, 5);
    setColor(cr, hex(0xffde00));
    cairo_fill(cr);
    out.save("chinese.png", cn);

    Canvas us = out.canvas("us.png");
    cr = us.cr();
    for (int i = 0; i < 13; ++i) {
        // A stripe is about 3.69 pixels high. The extra 0.5 runs under the next stripe, painted
        // later, so no gap shows at the fractional edges.
        cairo_rectangle(cr, 0, i * 48.0 / 13, 72, 48.0 / 13 + 0.5);
        setColor(cr, i % 2 ? hex(0xffffff) : hex(0xb22234));
        cairo_fill(cr);
    }
    // The height of 26 just covers seven stripes, 7 * 48 / 13 = 25.85.
    cairo_rectangle(cr, 0, 0, 30, 26);
    setColor(cr, hex(0x3c3b6e));
    cairo_fill(cr);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k) {
            // Odd rows shift by 2.5 pixels. The last star of such a row ends at 4 + 22 + 2.5 + 1.2
            // = 29.7, just inside the 30 pixel field.
            circle(cr, 4 + k * 5.5 + (r % 2) * 2.5, 4 + r * 6, 1.2);
            setColor(cr, hex(0xffffff));
            cairo_fill(cr);
        }
    out.save("us.png", us);
}

void particle(const Output& out) {
    Canvas c = out.canvas("point.png");
    glow(c.cr(), 8, 8, 8, hex(0xffffff));
    out.save("point.png", c);
}

}  // namespace

void drawMenuArt(const Output& out) {
    saveCaptionButtons(out, {{"a_1.png", 0x4caf3a, Glyph::Bag, "Get more"},
                             {"OKBtn.png", 0x3a8ef5, Glyph::Bag, "Get more"},
                             {"getBtn.png", 0xf59a1a, Glyph::Trophy, "Claim"},
                             {"wc.png", 0x8a8a8a, Glyph::Trophy, "Done"}});
    mapPieces(out);
    skillIcons(out);
    currencies(out);
    shopCards(out);
    flags(out);
    particle(out);
}

}  // namespace art
