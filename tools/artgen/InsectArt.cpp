// Insect body sheets (two looks, four walking frames), blinking eyes, the stone look and
// the menu portraits.
#include <cstdio>
#include <string>

#include "ArtGroups.h"
#include "InsectPainter.h"
#include "SheetWriter.h"

namespace art {

namespace {

// Body frames are drawn head-up with the insect's centre here, so that after the game's
// quarter turn and half scale the centre lands on the insect picture's centre (45, 45).
constexpr double kBodyCentreX = 100;
constexpr double kBodyCentreY = 90;

std::string name(const char* pattern, int a, int b = 0, int c = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, a, b, c);
    return buf;
}

void bodyFrame(Canvas& c, int kind, int look, double phase, InsectStyle style, double cx, double cy) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    paintInsect(c.cr(), kind, look, phase, style);
    cairo_restore(c.cr());
}

void bodySheets(const Output& out) {
    const PictureSize& f = frameSize("insect");
    for (int kind = 1; kind <= kInsectKinds; ++kind) {
        SheetWriter sheet(name("insect%dA.plist", kind), name("insect%dA.png", kind));
        for (int look = 1; look <= 2; ++look)
            for (int i = 1; i <= 4; ++i) {
                Canvas& c = sheet.add(name("%d%d_%d.png", kind, look, i), f.width, f.height);
                bodyFrame(c, kind, look, (i - 1) * kPi / 2, InsectStyle::Normal, kBodyCentreX, kBodyCentreY);
            }
        sheet.write(out.dir);
    }
    // The body sprite's first picture, shown for no more than a frame.
    Canvas first = out.canvas("ball1.png");
    bodyFrame(first, 1, 1, 0, InsectStyle::Normal, kBodyCentreX, kBodyCentreY);
    out.save("ball1.png", first);
}

void stoneSheet(const Output& out) {
    // Centred at (50, 46) of the insect at half scale: the frame's centre is the body's.
    const PictureSize& f = frameSize("stoneInsect");
    SheetWriter sheet("StoneInsectP.plist", "StoneInsectP.png");
    for (int kind = 1; kind <= kInsectKinds; ++kind)
        for (int look = 1; look <= 2; ++look) {
            Canvas& c = sheet.add(name("stoneInsect%d_%d.png", kind, look), f.width, f.height);
            cairo_t* cr = c.cr();
            cairo_save(cr);
            cairo_translate(cr, f.width / 2.0, f.height / 2.0);
            cairo_scale(cr, 0.98, 0.98);
            paintInsect(cr, kind, look, 0, InsectStyle::Stone);
            cairo_save(cr);
            cairo_translate(cr, 0, -eyeAhead(kind));
            paintEyes(cr, kind, 1.0, InsectStyle::Stone);
            cairo_restore(cr);
            cairo_restore(cr);
        }
    sheet.write(out.dir);
}

void eyeSheets(const Output& out) {
    // Half shut, shut, half open, open: the last frame stays during the waits.
    const double closed[4] = {0.55, 1.0, 0.45, 0.0};
    const PictureSize& f = frameSize("eye");
    for (int kind = 1; kind <= kInsectKinds; ++kind) {
        SheetWriter sheet(name("eye0%d.plist", kind), name("eye0%d.png", kind));
        for (int i = 1; i <= 4; ++i) {
            Canvas& c = sheet.add(name("eye%d_%d.png", kind, i), f.width, f.height);
            cairo_translate(c.cr(), f.width / 2.0, f.height / 2.0);
            paintEyes(c.cr(), kind, closed[i - 1]);
        }
        sheet.write(out.dir);
    }
    // The eye sprite's first picture, shown for the first two seconds of every insect.
    Canvas first = out.canvas("particleTexture.png");
    cairo_translate(first.cr(), first.width() / 2.0, first.height() / 2.0);
    paintEyes(first.cr(), 1, 0.0);
    out.save("particleTexture.png", first);
}

void portraits(const Output& out) {
    const PictureSize& s = kCrawletSize;
    for (int kind = 1; kind <= kInsectKinds; ++kind)
        for (int look = 1; look <= 2; ++look) {
            Canvas c(s.width, s.height);
            cairo_t* cr = c.cr();
            double w = s.width, h = s.height;
            // A soft spotlight badge; gold ring for the grander look.
            circle(cr, w / 2, h / 2, w / 2 - 6);
            fillRadial(cr, w / 2, h / 2, w / 2, look == 2 ? hex(0xfff2c0) : hex(0xeaf6dc),
                       look == 2 ? hex(0xe0a83a) : hex(0x8cc06a));
            circle(cr, w / 2, h / 2, w / 2 - 6);
            stroke(cr, look == 2 ? hex(0xffd23a) : hex(0x4d7a34), 6);
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2 + 4);
            cairo_scale(cr, 0.92 * w / 200, 0.92 * h / 200);
            paintInsect(cr, kind, look, kPi / 4, InsectStyle::Normal);
            cairo_translate(cr, 0, -eyeAhead(kind));
            paintEyes(cr, kind, 0.0);
            cairo_restore(cr);
            out.save(look == 1 ? name("crawlet%d.png", kind) : name("crawlet%d_1.png", kind), c);
        }
}

}  // namespace

void drawInsectArt(const Output& out) {
    bodySheets(out);
    stoneSheet(out);
    eyeSheets(out);
    portraits(out);
}

}  // namespace art
