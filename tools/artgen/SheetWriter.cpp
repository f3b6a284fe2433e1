/*
 * Collects drawn frames, packs them into one texture and describes their places in a property
 * list. Callers add frames and draw into the canvases they get back; write, called last, sorts
 * pointers to the frames, places them in rows, copies their pixels and writes the list from the
 * same positions.
 */
#include "SheetWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace art {

namespace {
// Added to the right of and below a frame only, so neighbours never touch; the list gives sizes
// without it.
constexpr int kPadding = 2;

std::string pair(int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; }
}  // namespace

SheetWriter::SheetWriter(std::string plistName, std::string textureName)
    : m_plistName(std::move(plistName)), m_textureName(std::move(textureName)) {}

// The returned reference points into m_frames, which may move when it grows, so finish drawing a
// frame before adding the next.
Canvas& SheetWriter::add(const std::string& frameName, int width, int height) {
    for (const Frame& f : m_frames)
        if (f.name == frameName) throw std::runtime_error("duplicate frame " + frameName);
    m_frames.push_back(Frame{frameName, Canvas(width, height)});
    return m_frames.back().canvas;
}

void SheetWriter::write(const std::string& outDir) const {
    // Shelf packing, tallest first, into a width near the square root of the total area.
    std::vector<const Frame*> order;
    double area = 0;
    int widest = 0;
    for (const Frame& f : m_frames) {
        order.push_back(&f);
        area += double(f.canvas.width() + kPadding) * (f.canvas.height() + kPadding);
        widest = std::max(widest, f.canvas.width() + kPadding);
    }
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) {
        return a->canvas.height() > b->canvas.height();
    });
    // Never narrower than the widest frame, so one always fits on an empty shelf. Four 62x62
    // frames take 64x64 each: area 16384, root 128, width 141, hence two per shelf and a 128x128
    // sheet.
    int sheetW = std::max(widest, int(std::ceil(std::sqrt(area) * 1.1)));
    std::vector<std::pair<int, int>> pos(order.size());
    int x = 0, y = 0, shelf = 0, usedW = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        int w = order[i]->canvas.width() + kPadding, h = order[i]->canvas.height() + kPadding;
        if (x + w > sheetW) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        pos[i] = {x, y};
        x += w;
        usedW = std::max(usedW, x);
        shelf = std::max(shelf, h);
    }
    int sheetH = y + shelf;

    Canvas sheet(usedW, sheetH);
    for (size_t i = 0; i < order.size(); ++i) {
        cairo_set_source_surface(sheet.cr(), order[i]->canvas.surface(), pos[i].first, pos[i].second);
        cairo_paint(sheet.cr());
    }
    sheet.save(outDir + "/" + m_textureName);

    std::ofstream out(outDir + "/" + m_plistName);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const Frame& f : m_frames) {
        // order is sorted by height while this loop follows the order of adding, so the frame's
        // address finds its position.
        size_t i = size_t(std::find(order.begin(), order.end(), &f) - order.begin());
        int w = f.canvas.width(), h = f.canvas.height();
        out << "    <key>" << f.name << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{" << pair(pos[i].first, pos[i].second) << ","
            << pair(w, h) << "}</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>rotated</key><false/>\n"
            << "      <key>sourceColorRect</key><string>{{0,0}," << pair(w, h) << "}</string>\n"
            << "      <key>sourceSize</key><string>" << pair(w, h) << "</string>\n"
            << "    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>realTextureFileName</key><string>" << m_textureName << "</string>\n"
        << "    <key>size</key><string>" << pair(usedW, sheetH) << "</string>\n"
        << "    <key>textureFileName</key><string>" << m_textureName << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    // A stream that failed to open ignores the writes above, so this check catches that too.
    if (!out) throw std::runtime_error("cannot write " + m_plistName);
}

}  // namespace art
