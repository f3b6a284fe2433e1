// Bitmap fonts (AngelCode BMFont, XML form): white glyphs with a dark outline, so that a
// label's colour tints them, rendered from DejaVu Sans Bold.
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtGroups.h"

namespace art {

namespace {

// One character's cell on the sheet, in pixels, with the metrics its .fnt entry needs. writeFont
// fills these while measuring, then reads them twice, to draw the page and to write the char
// lines. A width of 0 marks the space, which has an advance but no ink.
struct Glyph {
    int id;
    int x = 0, y = 0, w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
};

void writeFont(const Output& out, int size) {
    const std::string base = "ui" + std::to_string(size);
    // At size 24 the outline is 24 / 14 = 1.71 and the pad 2 + 1 = 3 pixels. The 1.5 minimum takes
    // over below size 21.
    const double outline = std::max(1.5, size / 14.0);
    const int pad = int(std::ceil(outline)) + 1;
    const int sheetW = size <= 24 ? 256 : (size <= 32 ? 512 : 512);

    // The page's height is unknown until the glyphs are laid out, so they are measured on a
    // throwaway context with the same face and size. Nothing is drawn on it.
    Canvas probe(8, 8);
    cairo_t* pcr = probe.cr();
    cairo_set_font_face(pcr, boldFace());
    cairo_set_font_size(pcr, size);
    cairo_font_extents_t fe;
    cairo_font_extents(pcr, &fe);
    const int lineHeight = int(std::lround(size * 1.25));
    const double baseline = std::round((lineHeight - (fe.ascent + fe.descent)) / 2 + fe.ascent);

    // Lay the glyphs out in rows.
    std::vector<Glyph> glyphs;
    std::vector<cairo_text_extents_t> extents;
    int x = 0, y = 0, rowH = 0;
    for (int ch = 32; ch <= 126; ++ch) {
        char text[2] = {char(ch), 0};
        cairo_text_extents_t ext;
        cairo_text_extents(pcr, text, &ext);
        Glyph g{ch};
        // The extra pixel covers the fraction lost by flooring the bearing: ink 5.6 wide that
        // starts at 0.7 ends at 6.3, past ceil(5.6) = 6.
        g.w = ch == ' ' ? 0 : int(std::ceil(ext.width)) + 2 * pad + 1;
        g.h = ch == ' ' ? 0 : int(std::ceil(ext.height)) + 2 * pad + 1;
        if (x + g.w > sheetW) {
            x = 0;
            y += rowH + 1;
            rowH = 0;
        }
        g.x = x;
        g.y = y;
        g.xoffset = int(std::floor(ext.x_bearing)) - pad;
        g.yoffset = int(baseline + std::floor(ext.y_bearing)) - pad;
        g.xadvance = int(std::lround(ext.x_advance + outline * 0.5));
        x += g.w + 1;
        rowH = std::max(rowH, g.h);
        glyphs.push_back(g);
        // Kept in step with glyphs: the drawing loop pairs the two vectors by index.
        extents.push_back(ext);
    }
    // Doubles up to a power of two, so rows ending at 130 give a height of 256.
    int sheetH = 1;
    while (sheetH < y + rowH) sheetH *= 2;

    Canvas page(sheetW, sheetH);
    cairo_t* cr = page.cr();
    cairo_set_font_face(cr, boldFace());
    cairo_set_font_size(cr, size);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.w == 0) continue;
        char text[2] = {char(g.id), 0};
        // Pen position so that the ink's left/top edge sits `pad` inside the cell.
        double px = g.x - std::floor(extents[i].x_bearing) + pad;
        double py = g.y - std::floor(extents[i].y_bearing) + pad;
        cairo_move_to(cr, px, py);
        cairo_text_path(cr, text);
        // Half of a stroke lies inside the path, so it is made twice as wide as the outline that
        // stays visible after the white fill. It must come first and keep the path for that fill.
        stroke(cr, hex(0x1a1208, 0.95), outline * 2, true);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    page.save(out.dir + "/fonts/" + base + "_0.png");

    std::ofstream f(out.dir + "/fonts/" + base + ".fnt");
    f << "<?xml version=\"1.0\"?>\n<font>\n"
      << "  <info face=\"DejaVu Sans Bold\" size=\"" << size
      << "\" bold=\"1\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
         "padding=\"0,0,0,0\" spacing=\"1,1\" outline=\""
      << int(std::lround(outline)) << "\"/>\n"
      << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << int(baseline) << "\" scaleW=\"" << sheetW
      << "\" scaleH=\"" << sheetH << "\" pages=\"1\" packed=\"0\"/>\n"
      << "  <pages>\n    <page id=\"0\" file=\"" << base << "_0.png\"/>\n  </pages>\n"
      << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& g : glyphs)
        f << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.w
          << "\" height=\"" << g.h << "\" xoffset=\"" << g.xoffset << "\" yoffset=\"" << g.yoffset
          << "\" xadvance=\"" << g.xadvance << "\" page=\"0\" chnl=\"15\"/>\n";
    f << "  </chars>\n</font>\n";
    // A failed open stays recorded in the stream, so this one test covers it too. The fonts
    // directory must already exist, as ofstream does not create it.
    if (!f) throw std::runtime_error("cannot write " + base + ".fnt");
}

}  // namespace

void drawFonts(const Output& out) {
    for (int size : {24, 32, 48}) writeFont(out, size);
}

}  // namespace art
