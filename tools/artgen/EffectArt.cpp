// Animated effect sheets: dizzy stars, storm, defy circle, shock rings, slime, ice, float,
// blasts, coins, pickup icons, rivers, ghost, countdown, hit star, tutorial finger, fly.
#include <cmath>
#include <cstdio>
#include <string>

#include "ArtGroups.h"
#include "InsectPainter.h"
#include "Props.h"
#include "SheetWriter.h"
#include "SkillSymbols.h"

namespace art {

namespace {

const Rgb kWhite = hex(0xffffff);

std::string numbered(const char* prefix, int i) { return prefix + std::to_string(i) + ".png"; }

// Adds frames prefix1..count of the family's size, each drawn by draw(cr, w, h, t), t in [0, 1).
template <typename Draw>
void frames(SheetWriter& sheet, const char* family, const char* prefix, int first, int count, Draw draw) {
    const PictureSize& s = frameSize(family);
    for (int i = 0; i < count; ++i) {
        Canvas& c = sheet.add(numbered(prefix, first + i), s.width, s.height);
        // t stops short of 1: four frames get 0, 0.25, 0.5 and 0.75, so a motion that closes at t
        // = 1 loops without showing its first picture twice. i starts at 0 whatever `first` is.
        draw(c.cr(), double(s.width), double(s.height), count > 1 ? double(i) / count : 0.0, i);
    }
}

void dizzyAndStorm(const Output& out) {
    SheetWriter sheet("stromShock.plist", "stromShock.png");
    frames(sheet, "dizzy", "dizzy", 1, 2, [](cairo_t* cr, double w, double h, double t, int) {
        // Three stars circling on a flat orbit.
        ellipse(cr, w / 2, h / 2, w / 2 - 10, h / 2 - 14);
        stroke(cr, hex(0xffffff, 0.5), 2);
        for (int k = 0; k < 3; ++k) {
            double a = 2 * kPi * (k / 3.0 + t * 0.5);
            double x = w / 2 + (w / 2 - 12) * std::cos(a), y = h / 2 + (h / 2 - 14) * std::sin(a);
            starPath(cr, x, y, 11, 5, 5, t * 36);
            fillStroke(cr, hex(0xfff27a), hex(0x8a5a00), 2);
        }
    });
    frames(sheet, "strom", "strom", 1, 6, [](cairo_t* cr, double w, double h, double t, int) {
        for (int arm = 0; arm < 3; ++arm) {
            cairo_move_to(cr, w / 2, h / 2);
            for (double s = 0; s < 1; s += 0.05) {
                // t / 3 carries each arm to the place of the next one over a full cycle, 20
                // degrees in each of the six frames, so the spin loops without a jump. s * 4 winds
                // the arm by up to 4 radians on its way out.
                double a = 2 * kPi * (arm / 3.0 + t / 3.0) + s * 4;
                cairo_line_to(cr, w / 2 + s * (w / 2 - 6) * std::cos(a), h / 2 + s * (h / 2 - 6) * std::sin(a));
            }
            // The trailing true keeps the path for the next stroke, which lays a thin light line
            // over this wide dark one.
            stroke(cr, hex(0x5a8ab0, 0.9), 9, true);
            stroke(cr, hex(0xd8f0ff, 0.95), 4);
        }
    });
    sheet.write(out.dir);
}

void ring(cairo_t* cr, double cx, double cy, double r, double width, const Rgb& c) {
    circle(cr, cx, cy, r);
    // The halo goes first so that the sharp ring lies on top: a width of 5 gives a halo 11 wide at
    // 35% of the colour's alpha.
    stroke(cr, withAlpha(c, c.a * 0.35), width * 2.2, true);
    stroke(cr, c, width);
}

void defyCircle(const Output& out) {
    SheetWriter sheet("defyCircleP.plist", "defyCircleP.png");
    frames(sheet, "defyCircleS", "defyCircleS", 1, 7, [](cairo_t* cr, double w, double, double t, int i) {
        // The last of the seven frames has t = 6/7, which the factor 7 / 6 cancels, so the radius
        // runs from 40 to m - 10. Another frame count needs another factor.
        double m = w / 2, r = 40 + t * (m - 50) * 7 / 6;
        glow(cr, m, m, r + 8, hex(0xffb43a, 0.35));
        ring(cr, m, m, r, 5, hex(0xffd23a, 0.95));
        for (int k = 0; k < 8; ++k) {
            double a = rad(k * 45 + i * 8);
            starPath(cr, m + r * std::cos(a), m + r * std::sin(a), 7, 3, 4, i * 10);
            setColor(cr, hex(0xfff6c0));
            cairo_fill(cr);
        }
    });
    sheet.write(out.dir);
}

void supersonic(const Output& out) {
    SheetWriter sheet("supersonicP.plist", "supersonicP.png");
    frames(sheet, "supersonic", "supersonic", 1, 4, [](cairo_t* cr, double w, double, double t, int) {
        double m = w / 2;
        for (int k = 0; k < 3; ++k) {
            // Three rings a third of a cycle apart. fmod sends a ring that has reached the outside
            // back to radius 30: at t = 0.75 the ring k = 1 has phase 1.083, which becomes 0.083.
            // At t = 1 the phases are the same set again, so the loop closes.
            double r = 30 + std::fmod(t + k / 3.0, 1.0) * (m - 36);
            double alpha = 1 - std::fmod(t + k / 3.0, 1.0) * 0.8;
            ring(cr, m, m, r, 6, hex(0xc8a0ff, alpha));
        }
    });
    sheet.write(out.dir);
}

void slime(const Output& out) {
    SheetWriter sheet("slimeSkillP.plist", "slimeSkillP.png");
    frames(sheet, "slime", "slime", 1, 4, [](cairo_t* cr, double w, double, double t, int) {
        double m = w / 2;
        // Seeded afresh in every frame, so each drop keeps its angle, reach and size and only t
        // moves it. The draws must keep the same number and order in all frames.
        Random rnd(9);
        for (int k = 0; k < 10; ++k) {
            // The 18 px held back from the edge leave room for a drop radius of up to 14 and its
            // outline.
            double a = rnd.range(0, 2 * kPi), d = (0.25 + t * 0.75) * (m - 18) * rnd.range(0.6, 1.0);
            double r = rnd.range(8, 14) * (1 - t * 0.3);
            circle(cr, m + d * std::cos(a), m + d * std::sin(a), r);
            fillShaded(cr, m + d * std::cos(a), m + d * std::sin(a), r, hex(0x7ad83a), true);
            stroke(cr, hex(0x2a6a10), 2);
        }
        circle(cr, m, m, 22 * (1 - t * 0.5));
        fillShaded(cr, m, m, 22, hex(0x8be04a, 0.9));
    });
    sheet.write(out.dir);
}

void freezing(const Output& out) {
    SheetWriter sheet("freezingP.plist", "freezingP.png");
    frames(sheet, "freezing", "freezing", 1, 4, [](cairo_t* cr, double w, double, double t, int) {
        double m = w / 2, r = 24 + t * (m - 30);
        glow(cr, m, m, r, hex(0xbfe6ff, 0.6));
        for (int k = 0; k < 8; ++k) {
            double a = rad(k * 45 + 22);
            // Each shard is drawn in its own axes, x pointing outwards, so its long tip at 14
            // faces away from the centre. Without the restore the turns would pile up from shard
            // to shard.
            cairo_save(cr);
            cairo_translate(cr, m + r * 0.8 * std::cos(a), m + r * 0.8 * std::sin(a));
            cairo_rotate(cr, a);
            cairo_move_to(cr, -10, 0);
            cairo_line_to(cr, 0, -6);
            cairo_line_to(cr, 14, 0);
            cairo_line_to(cr, 0, 6);
            cairo_close_path(cr);
            fillStroke(cr, hex(0xe8f8ff, 0.95), hex(0x3a8ac0), 2);
            cairo_restore(cr);
        }
        paintSkillSymbol(cr, Skill::Freezing, m, m, 22 + t * 8);
    });
    sheet.write(out.dir);
}

void floatDown(const Output& out) {
    SheetWriter sheet("FloatN.plist", "FloatN.png");
    frames(sheet, "floatN", "floatN", 1, 4, [](cairo_t* cr, double w, double, double t, int) {
        double m = w / 2;
        ring(cr, m, m, 40 + t * 30, 4, hex(0x7ae8dc, 0.9 - t * 0.4));
        for (int k = 0; k < 6; ++k) {
            double a = rad(k * 60 + t * 60), r = 46 + t * 12;
            double x = m + r * std::cos(a), y = m + r * std::sin(a) - t * 14;
            // Shaft and head are open pieces of one path, so the dark outline and the light line
            // each cover the whole arrow. y grows downwards, which puts the tip, y - 10, at the
            // top.
            cairo_move_to(cr, x, y + 10);
            cairo_line_to(cr, x, y - 10);
            cairo_move_to(cr, x - 6, y - 4);
            cairo_line_to(cr, x, y - 10);
            cairo_line_to(cr, x + 6, y - 4);
            stroke(cr, hex(0x0d5c55), 6, true);
            stroke(cr, hex(0xd8fff8), 3);
        }
    });
    sheet.write(out.dir);
}

void blast(SheetWriter& sheet) {
    frames(sheet, "zd", "zd", 1, 4, [](cairo_t* cr, double w, double, double t, int i) {
        // i + 1 makes the last of the four frames reach m - 4: (i + 1) / 4 is 1 there, while t is
        // only 0.75.
        double m = w / 2, r = 30 + (i + 1) * (m - 34) / 4;
        double fade = 1 - t * 0.6;
        starPath(cr, m, m, r, r * 0.6, 12, i * 11);
        fillRadial(cr, m, m, r, hex(0xfff6c0, fade), hex(0xf5501a, fade * 0.9), true);
        stroke(cr, hex(0x8a1a00, fade), 3);
        circle(cr, m, m, r * 0.5);
        fillRadial(cr, m, m, r * 0.5, hex(0xffffff, fade), hex(0xffd23a, fade * 0.6));
        // The seed changes with the frame, so the puffs jump about instead of drifting, yet a
        // given frame gets the same puffs in both sheets.
        Random rnd(uint32_t(i + 3));
        for (int k = 0; k < 6; ++k) {
            double a = rnd.range(0, 2 * kPi), d = r * rnd.range(0.6, 1.0);
            circle(cr, m + d * std::cos(a), m + d * std::sin(a), rnd.range(6, 12) * (1 + t));
            setColor(cr, hex(0x5a5a5a, 0.55 * (0.4 + t)));
            cairo_fill(cr);
        }
    });
}

void blasts(const Output& out) {
    // The same blast frames in the reached sheet and in the unreached one.
    for (const char* name : {"bombPlist", "FloatZonePlist"}) {
        SheetWriter sheet(std::string(name) + ".plist", std::string(name) + ".png");
        blast(sheet);
        sheet.write(out.dir);
    }
}

void coins(const Output& out) {
    for (const char* name : {"coinPlist", "CoinPlist"}) {
        SheetWriter sheet(std::string(name) + ".plist", std::string(name) + ".png");
        frames(sheet, "coin", "coin", 1, 4, [](cairo_t* cr, double w, double, double t, int) {
            // A triangle wave: the four frames get 0, 0.5, 1 and 0.5, there and back without a
            // jump.
            paintCoin(cr, w / 2, w / 2, w / 2 - 2, t * 2 < 1 ? t * 2 : 2 - t * 2);
        });
        sheet.write(out.dir);
    }
}

void pickupIcons(const Output& out) {
    // The picture names do not follow the enumerators (floatS is MassDown, defyCircleS is
    // Reaction), so this table is what ties them together.
    const std::pair<const char*, Skill> icons[] = {
        {"floatS.png", Skill::MassDown},      {"frozenS.png", Skill::Freezing},
        {"silentTimeS.png", Skill::Silence},  {"supersonicS.png", Skill::Supersonic},
        {"slimeSkillS.png", Skill::Slime},    {"timedBombS.png", Skill::Bomb},
        {"defyCircleS.png", Skill::Reaction}, {"stonedS.png", Skill::Stone},
        {"addMS.png", Skill::MassUp},
    };
    const PictureSize& s = frameSize("smallSkill");
    SheetWriter sheet("smallSkill.plist", "smallSkill.png");
    for (const auto& icon : icons) {
        Canvas& c = sheet.add(icon.first, s.width, s.height);
        glow(c.cr(), s.width / 2.0, s.height / 2.0, s.width / 2.0, hex(0xfff6a0, 0.8));
        paintSkillIcon(c.cr(), icon.second, s.width / 2.0, s.height / 2.0, s.width / 2.0 - 6);
    }
    sheet.write(out.dir);
}

void rivers(const Output& out) {
    // Water flowing toward -x; the right-pushing river is the same picture turned round.
    SheetWriter sheet("newRiver.plist", "newRiver.png");
    frames(sheet, "newRiver", "newRiver", 1, 2, [](cairo_t* cr, double w, double h, double t, int) {
        roundedRect(cr, 0, 4, w, h - 8, 24);
        fillLinear(cr, 0, 0, 0, h, hex(0x5ab8e8, 0.9), hex(0x2a78c0, 0.9), true);
        stroke(cr, hex(0x8a6a3a), 5);
        // The clip keeps ripples and arrows off the bank's outline. A clip can only shrink, so
        // this save and its restore are what lift it again.
        cairo_save(cr);
        roundedRect(cr, 3, 7, w - 6, h - 14, 22);
        cairo_clip(cr);
        for (int row = 0; row < 4; ++row)
            for (int k = -1; k < 5; ++k) {
                // Ripples repeat every 80 px and move 80 px over a full cycle, so the loop closes.
                // k starts at -1 because in the odd rows the ripple before the left edge shows,
                // from x = -40 to 10 in the first frame.
                double y = 26 + row * 36, x = k * 80 - t * 80 + (row % 2) * 40;
                cairo_move_to(cr, x + 50, y);
                cairo_curve_to(cr, x + 35, y - 8, x + 20, y + 8, x, y);
                stroke(cr, hex(0xe8f8ff, 0.8), 4);
            }
        for (int k = 0; k < 3; ++k) {
            double x = 60 + k * 100 - t * 50, y = h / 2;
            cairo_move_to(cr, x + 20, y - 16);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + 20, y + 16);
            stroke(cr, hex(0xffffff, 0.9), 6);
        }
        cairo_restore(cr);
    });
    sheet.write(out.dir);
}

void ghosts(const Output& out) {
    SheetWriter sheet("ghostP.plist", "ghostP.png");
    frames(sheet, "ghost", "ghost", 1, 4, [](cairo_t* cr, double w, double h, double t, int) {
        // The ghost rises as it fades: from the first frame to the last, top goes from 30 to 19.5
        // and alpha from 0.95 to 0.575.
        double cx = w / 2, top = 16 + (1 - t) * 14, alpha = 0.95 - t * 0.5;
        cairo_move_to(cr, cx - 36, top + 44);
        // With y downwards, the angles from pi to 2 pi run over the top of the head, from left to
        // right.
        cairo_arc(cr, cx, top + 40, 36, kPi, 2 * kPi);
        cairo_line_to(cr, cx + 36, top + 88);
        // The hem runs back to the left in four waves of 18 px, which together make the body's
        // width of 72; count and step must change with the arc's radius of 36.
        for (int k = 0; k < 4; ++k) {
            double x = cx + 36 - (k + 1) * 18;
            cairo_curve_to(cr, x + 12, top + 80 + (k % 2 ? 0 : 10), x + 6, top + 98, x, top + 88);
        }
        cairo_close_path(cr);
        setColor(cr, hex(0xffffff, alpha));
        cairo_fill_preserve(cr);
        stroke(cr, hex(0x5a6a8a, alpha), 3);
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, cx + s * 13, top + 40, 6, 9);
            setColor(cr, hex(0x1a1a2a, alpha));
            cairo_fill(cr);
        }
        ellipse(cr, cx, top + 62, 7, 5);
        setColor(cr, hex(0x1a1a2a, alpha));
        cairo_fill(cr);
        (void)h;
    });
    sheet.write(out.dir);
}

void countdown(const Output& out) {
    SheetWriter sheet("ReadRound.plist", "ReadRound.png");
    // One colour for each frame, indexed by i, so it needs as many entries as the frame count
    // below.
    const uint32_t colours[] = {0x4caf3a, 0xf5a623, 0xe8503a};
    frames(sheet, "second", "second", 1, 3, [&](cairo_t* cr, double w, double, double, int i) {
        double m = w / 2;
        glow(cr, m, m, m, withAlpha(lighter(hex(colours[i]), 0.4), 0.7));
        circle(cr, m, m, m * 0.7);
        fillShaded(cr, m, m, m * 0.7, hex(colours[i]), true);
        stroke(cr, hex(0xffffff), 6);
        outlinedText(cr, std::to_string(i + 1), m, m + 4, m * 1.1, kWhite, hex(0x2a1606), 6);
    });
    sheet.write(out.dir);
}

void hitStar(const Output& out) {
    SheetWriter sheet("shotBoom.plist", "shotBoom.png");
    frames(sheet, "shotBoom", "shotBoom", 1, 3, [](cairo_t* cr, double w, double, double, int i) {
        double m = w / 2, r = m * (0.5 + i * 0.22);
        starPath(cr, m, m, r, r * 0.45, 8, i * 12);
        fillRadial(cr, m, m, r, hex(0xffffff, 1 - i * 0.2), hex(0xffd23a, 1 - i * 0.25), true);
        stroke(cr, hex(0xf5501a, 1 - i * 0.25), 3);
    });
    sheet.write(out.dir);
}

void finger(const Output& out) {
    SheetWriter sheet("fingerlist.plist", "fingerlist.png");
    const PictureSize& s = frameSize("finger");
    // Frame 1 is the raised finger, frame 0 the pressed one, 10 px lower. The hand is drawn in
    // fixed pixels and reaches about x = 92 and y = 122, so a smaller picture size would cut it.
    for (int frame : {1, 0}) {
        Canvas& c = sheet.add("finger" + std::to_string(frame) + ".png", s.width, s.height);
        cairo_t* cr = c.cr();
        double press = frame == 1 ? 0 : 10;
        // Drawn before the hand and outside its shift, so the ring stays put and the finger covers
        // part of it.
        if (frame == 0) ring(cr, 40, 26, 18, 4, hex(0xffffff, 0.9));
        cairo_save(cr);
        cairo_translate(cr, 0, press);
        // A pointing hand: the index finger up, the fist below.
        roundedRect(cr, 28, 10, 24, 64, 12);
        fillStroke(cr, hex(0xffd8b8), hex(0x6a3a1a), 3);
        roundedRect(cr, 22, 56, 70, 56, 20);
        fillStroke(cr, hex(0xffd8b8), hex(0x6a3a1a), 3);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 52 + k * 13, 58);
            cairo_line_to(cr, 52 + k * 13, 74);
            stroke(cr, hex(0x6a3a1a), 2.5);
        }
        roundedRect(cr, 30, 14, 10, 14, 5);
        setColor(cr, hex(0xffffff, 0.6));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    sheet.write(out.dir);
}

void homeFly(const Output& out) {
    SheetWriter sheet("IndexFly.plist", "IndexFly.png");
    frames(sheet, "indexFly", "indexFly", 1, 4, [](cairo_t* cr, double w, double h, double t, int) {
        // A bee flapping its wings, seen from above and flying to the right.
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // The bee is drawn head up, with the head at y = -16; the quarter turn makes it face
        // right.
        cairo_rotate(cr, rad(90));
        // Gives 0, 1, 0 and -1 over the four frames, which puts the wings at 50, 80, 50 and 20
        // degrees.
        double flap = std::sin(t * 2 * kPi);
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, s * 8, -6);
            cairo_rotate(cr, s * rad(50 + 30 * flap));
            ellipse(cr, 0, -20, 12, 24);
            // cairo's path is not part of the saved state: the ellipse keeps its turned shape
            // after the restore, and the fill and outline below still find it.
            cairo_restore(cr);
            setColor(cr, hex(0xe8f6ff, 0.75));
            cairo_fill_preserve(cr);
            stroke(cr, hex(0x5a6a8a), 2);
        }
        ellipse(cr, 0, 10, 14, 22);
        fillShaded(cr, 0, 10, 22, hex(0xf5c52e), true);
        stroke(cr, hex(0x1e1e1e), 2.5);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, -13, 4 + k * 10);
            cairo_line_to(cr, 13, 4 + k * 10);
            stroke(cr, hex(0x1e1e1e), 4);
        }
        circle(cr, 0, -16, 10);
        fillShaded(cr, 0, -16, 10, hex(0x2a2a2a), true);
        stroke(cr, hex(0x101010), 2);
        cairo_restore(cr);
    });
    sheet.write(out.dir);
}

}  // namespace

// The calls share no state here but `out`, and each writes its own sheets, so their order is free.
// A new sheet needs its call here.
void drawEffectArt(const Output& out) {
    dizzyAndStorm(out);
    defyCircle(out);
    supersonic(out);
    slime(out);
    freezing(out);
    floatDown(out);
    blasts(out);
    coins(out);
    pickupIcons(out);
    rivers(out);
    ghosts(out);
    countdown(out);
    hitStar(out);
    finger(out);
    homeFly(out);
}

}  // namespace art
