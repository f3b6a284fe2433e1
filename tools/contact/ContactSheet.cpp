// Draws every generated picture and every sheet frame with its name on review pages:
//   ia_contact_sheet <resource folder> <output folder>
#include <cairo.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// With cells starting at x = 8 and stepping by 168, a row holds 9 of them. Rows step by 196 from y
// = 8, so 6 fit and a full page shows 54 pictures.
constexpr int kPageW = 1600, kPageH = 1200, kCell = 160, kLabel = 30;

// One picture for Pages::add to draw. The surface is only borrowed and must stay alive until add
// returns; after that its pixels are already on the page.
struct Item {
    std::string label;
    cairo_surface_t* source;  // not owned
    int x, y, w, h;           // the part of the source to show
};

// Reads "{{x,y},{w,h}}".
bool parseRect(const std::string& s, int& x, int& y, int& w, int& h) {
    // sscanf returns how many numbers it stored, so a string with fewer than four is refused. The
    // outputs may then be partly set or untouched, and callers must use them only after a true
    // result.
    return std::sscanf(s.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) == 4;
}

// Lays items out left to right and top to bottom, opening a page when one is needed and saving it
// when the next one opens. The last page has no successor, so the caller must end with finish() to
// get it onto disk.
class Pages {
public:
    // The folder is created here, before anything is written; the Preview page that main saves
    // later relies on it too.
    explicit Pages(std::string outDir) : m_outDir(std::move(outDir)) { fs::create_directories(m_outDir); }

    void add(const Item& item) {
        // The page is opened just before drawing, not when the previous one fills up, so no empty
        // page is left at the end.
        if (!m_page || m_y + kCell + kLabel > kPageH) newPage();
        cairo_t* cr = m_cr;
        // Checkerboard so that transparency and white art both show.
        for (int j = 0; j < kCell / 16; ++j)
            for (int i = 0; i < kCell / 16; ++i) {
                cairo_rectangle(cr, m_x + i * 16, m_y + j * 16, 16, 16);
                double g = (i + j) % 2 ? 0.78 : 0.62;
                cairo_set_source_rgb(cr, g, g, g);
                cairo_fill(cr);
            }
        // Large pictures shrink to leave at least 4 pixels around them, and small ones stay at
        // 1:1. For example, 304x100 gets scale 0.5, is drawn as 152x50 and starts 4 right of and
        // 55 below the cell's corner.
        double scale = std::min({1.0, double(kCell - 8) / item.w, double(kCell - 8) / item.h});
        cairo_save(cr);
        cairo_rectangle(cr, m_x, m_y, kCell, kCell);
        cairo_clip(cr);
        cairo_translate(cr, m_x + (kCell - item.w * scale) / 2, m_y + (kCell - item.h * scale) / 2);
        cairo_scale(cr, scale, scale);
        // The negative offset brings the item's corner of the source to the origin, and the
        // rectangle then limits the fill to the item, so neighbouring frames of the same sheet
        // stay hidden.
        cairo_set_source_surface(cr, item.source, -item.x, -item.y);
        cairo_rectangle(cr, 0, 0, item.w, item.h);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 11);
        std::string label = item.label;
        std::string size = std::to_string(item.w) + "x" + std::to_string(item.h);
        cairo_move_to(cr, m_x + 2, m_y + kCell + 12);
        // A label is split over two lines: 26 characters here, then up to 12 more in front of the
        // size. Anything past 38 is dropped.
        cairo_show_text(cr, label.substr(0, 26).c_str());
        cairo_move_to(cr, m_x + 2, m_y + kCell + 25);
        cairo_show_text(cr, (label.size() > 26 ? label.substr(26, 12) + " " : "") .append(size).c_str());
        m_x += kCell + 8;
        if (m_x + kCell > kPageW) {
            m_x = 8;
            m_y += kCell + kLabel + 6;
        }
    }

    // Clearing m_page makes a second call harmless and lets newPage() call this even when no page
    // is open yet.
    void finish() {
        if (!m_page) return;
        std::string path = m_outDir + "/contact" + std::to_string(m_count) + ".png";
        cairo_surface_write_to_png(m_page, path.c_str());
        std::printf("%s\n", path.c_str());
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_page);
        m_page = nullptr;
    }

private:
    void newPage() {
        finish();
        // Counting up before the page is drawn makes the first file contact1.png, which leaves
        // contact0.png free for the Preview.
        ++m_count;
        m_page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageW, kPageH);
        m_cr = cairo_create(m_page);
        cairo_set_source_rgb(m_cr, 1, 1, 1);
        cairo_paint(m_cr);
        m_x = 8;
        m_y = 8;
    }

    std::string m_outDir;
    cairo_surface_t* m_page = nullptr;
    cairo_t* m_cr = nullptr;
    int m_count = 0, m_x = 0, m_y = 0;
};

// A named rectangle of a texture, kept for the Preview. The texture is borrowed from main's list
// of surfaces, which must outlive every use of the frame.
struct Frame {
    cairo_surface_t* texture;
    int x, y, w, h;
};

// Draws a picture or frame the way the game's sprites place it: in the parent's own
// coordinates (y up), position, anchor, scale and clockwise rotation in degrees.
void place(cairo_t* cr, const Frame& f, double px, double py, double ax, double ay, double scale,
           double rotation, double alpha = 1.0) {
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // The caller has already flipped y to point up, where a positive cairo angle turns
    // anticlockwise on screen; the minus sign makes it clockwise.
    cairo_rotate(cr, -rotation * 3.14159265358979 / 180);
    cairo_scale(cr, scale, scale);
    // The anchor is a fraction of the picture's size and is applied inside the scaling, in
    // unscaled pixels: 0.5 of a 90 pixel width shifts by 45.
    cairo_translate(cr, -ax * f.w, -ay * f.h);
    // Cairo stores pictures with y down. Moving to the top edge and flipping again keeps the
    // picture upright in the y-up space.
    cairo_translate(cr, 0, f.h);
    cairo_scale(cr, 1, -1);
    cairo_set_source_surface(cr, f.texture, -f.x, -f.y);
    // Clip and paint are used in place of a fill because cairo_paint_with_alpha takes an opacity,
    // and paint alone would cover the whole clip of the view.
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A battle scene at the game's own scale: floor, insects of both looks with shadow, marker,
// arrow, body frames and eyes placed as the game places them, effects and map objects.
class Preview {
public:
    Preview(std::map<std::string, Frame> frames) : m_frames(std::move(frames)) {}

    void draw(const std::string& path) {
        const int w = 1600, h = 1200;
        cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(page);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // The arena at 1:1 (960 x 640), then parts of it enlarged beside and below.
        view(cr, 0, 0, 960, 640, 1, 0, 0);
        // At zoom 2 this 1600x550 area shows 800x275 points of the arena, starting at (20, 20)
        // from its top left.
        view(cr, 0, 650, 1600, 550, 2, 20, 20);
        view(cr, 970, 0, 630, 640, 1.5, 0, 280);
        cairo_surface_write_to_png(page, path.c_str());
        std::printf("%s\n", path.c_str());
        cairo_destroy(cr);
        cairo_surface_destroy(page);
    }

private:
    // The arena drawn into the page rectangle (x, y, w, h), enlarged by `zoom`, from arena
    // screen point (fromX, fromY).
    void view(cairo_t* cr, double x, double y, double w, double h, double zoom, double fromX, double fromY) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        // Read together, these steps put an arena point at x + zoom * (point - from). In the view
        // at (0, 650) with zoom 2 and start (20, 20), arena point (60, 60) lands on page point
        // (80, 730).
        cairo_translate(cr, x, y);
        cairo_scale(cr, zoom, zoom);
        cairo_translate(cr, -fromX, -fromY);
        arena(cr);
        cairo_restore(cr);
    }

    bool has(const std::string& n) const { return m_frames.count(n) > 0; }
    // Throws for an unknown name, so callers check has() first; that is how a missing picture is
    // skipped instead of ending the run.
    const Frame& f(const std::string& n) const { return m_frames.at(n); }

    // Screen position of the arena point (x, y), y up from the bottom of a 640 high arena.
    static double sx(double x) { return x; }
    static double sy(double y) { return 640 - y; }

    void sprite(cairo_t* cr, const std::string& name, double x, double y, double scale = 1, double rotation = 0,
                double alpha = 1) {
        if (!has(name)) return;
        // Puts the origin at the arena's bottom left with y up, the space that place() expects.
        cairo_save(cr);
        cairo_translate(cr, sx(0), sy(0));
        cairo_scale(cr, 1, -1);
        place(cr, f(name), x, y, 0.5, 0.5, scale, rotation, alpha);
        cairo_restore(cr);
    }

    void insect(cairo_t* cr, int kind, int look, int step, double x, double y, double rotation, bool player,
                bool stone) {
        // Eye centres in the insect's own coordinates, indexed by kind - 1, so kind must be 1 to
        // 8.
        static const double eyes[8][2] = {{80, 45}, {84, 45}, {78, 46}, {83, 46},
                                          {64, 46}, {89, 45}, {68, 45}, {86, 45}};
        cairo_save(cr);
        // Into the insect picture's own coordinates: origin at its bottom-left, y up.
        cairo_translate(cr, sx(x), sy(y));
        // This turn comes before the y flip, so a positive angle is clockwise on screen without
        // the minus sign that place() needs.
        cairo_rotate(cr, rotation * 3.14159265358979 / 180);
        // Makes (45, 45) of the insect's coordinates the pivot: after the flip that point lies
        // exactly on (x, y), whatever the rotation.
        cairo_translate(cr, -45, 45);
        cairo_scale(cr, 1, -1);
        // Drawing runs from back to front, so each later picture covers the earlier ones.
        if (has("yz.png")) place(cr, f("yz.png"), 48, 45, 0.5, 0.5, 0.5, 0);
        if (player && has("mf.png")) place(cr, f("mf.png"), 48, 45, 0.5, 0.5, 1.2, step * 3);
        if (has("ballAll.png")) place(cr, f("ballAll.png"), 45, 45, 0.5, 0.5, 1, 0);
        if (player && has("arrow.png")) place(cr, f("arrow.png"), 115, 45, 0.5, 0.5, 1, 0);
        // Steps wrap over four frames: kind 3, look 1, step 5 gives 31_2.png.
        std::string body = std::to_string(kind) + std::to_string(look) + "_" + std::to_string(step % 4 + 1) + ".png";
        std::string stoneName = "stoneInsect" + std::to_string(kind) + "_" + std::to_string(look) + ".png";
        // If the stone picture is absent, the ordinary body and eye are drawn instead.
        if (stone && has(stoneName)) {
            place(cr, f(stoneName), 50, 46, 0.5, 0.5, 0.5, 90);
        } else {
            // Anchored at its bottom-left corner and turned a quarter clockwise, the frame reaches
            // right and down from (0, 95), so its height runs along the insect's length.
            if (has(body)) place(cr, f(body), 0, 95, 0, 0, 0.5, 90);
            std::string eye = "eye" + std::to_string(kind) + "_4.png";
            if (has(eye)) place(cr, f(eye), eyes[kind - 1][0], eyes[kind - 1][1], 0.5, 0.5, 0.5, 90);
        }
        cairo_restore(cr);
    }

    void arena(cairo_t* cr) {
        if (has("a_battleground1.png")) {
            const Frame& g = f("a_battleground1.png");
            // Tiles start at the top left. sprite() centres what it draws, hence the half sizes,
            // and 640 - ty converts to y up.
            for (int ty = 0; ty < 640; ty += g.h)
                for (int tx = 0; tx < 960; tx += g.w) sprite(cr, "a_battleground1.png", tx + g.w / 2.0, 640 - ty - g.h / 2.0);
        }
        sprite(cr, "a_battleground7.png", 880, 80);
        sprite(cr, "maskWrite.png", 880, 80, 1, 0, 0.4);
        sprite(cr, "a_battleground8.png", 880, 240);
        sprite(cr, "newRiver1.png", 160, 60);
        sprite(cr, "6.png", 330, 60);
        sprite(cr, "3.png", 450, 60);
        sprite(cr, "4.png", 560, 60);
        for (int kind = 1; kind <= 8; ++kind) {
            double x = 60 + (kind - 1) * 105;
            insect(cr, kind, 1, kind, x, 580, 0, kind == 1, false);
            insect(cr, kind, 2, kind + 1, x, 470, 0, false, false);
            // The third row tests turning in 45 degree steps, with the stone look asked for on
            // kinds 3 and 6.
            insect(cr, kind, 1 + kind % 2, 0, x, 360, kind * 45, false, kind % 3 == 0);
        }
        // These three go over insects of the third row (kinds 2, 4 and 5) and so must be drawn
        // after the loop.
        sprite(cr, "iceFreezing.png", 60 + 105, 360, 0.7);
        sprite(cr, "dizzy1.png", 60 + 3 * 105 + 30, 360);
        sprite(cr, "slime3.png", 60 + 4 * 105, 360);
        const char* objects[] = {"a_objects1.png", "brokenWall.png", "a_objects2.png", "a_objects3.png",
                                 "a_objects8.png", "a_objects9.png", "a_objects10.png", "zd.png", "coin1.png",
                                 "coin3.png", "frozenS.png", "timedBombS.png"};
        double x = 50;
        for (const char* o : objects) {
            if (!has(o)) continue;
            sprite(cr, o, x, 230);
            // Advances by the width of the object just drawn, so equal widths sit 16 apart and
            // absent objects take no room.
            x += f(o).w + 16;
        }
        sprite(cr, "a_objects4.png", 130, 150);
        sprite(cr, "a_objects5.png", 280, 150);
        sprite(cr, "zd3.png", 420, 150, 0.8);
        sprite(cr, "shotBoom2.png", 560, 150);
        sprite(cr, "ghost2.png", 660, 150);
        sprite(cr, "defyCircleS4.png", 770, 150);
    }

    std::map<std::string, Frame> m_frames;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <resource folder> <output folder>\n", argv[0]);
        return 2;
    }
    fs::path root = argv[1];
    std::vector<fs::path> pngs, plists;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        if (e.path().extension() == ".png") pngs.push_back(e.path());
        if (e.path().extension() == ".plist") plists.push_back(e.path());
    }
    // Directory order is unspecified; sorting keeps the pages the same from run to run and settles
    // which sheet comes first when frame names repeat.
    std::sort(pngs.begin(), pngs.end());
    std::sort(plists.begin(), plists.end());

    std::vector<cairo_surface_t*> surfaces;
    auto load = [&](const fs::path& p) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
        // Cairo returns a surface object even on failure, so it is recorded for destruction either
        // way, while the caller gets null and skips it.
        surfaces.push_back(s);
        return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS ? s : nullptr;
    };

    Pages pages(argv[2]);
    std::set<fs::path> textures;
    std::map<std::string, Frame> named;
    for (const fs::path& plist : plists) {
        pugi::xml_document doc;
        if (!doc.load_file(plist.c_str())) continue;
        pugi::xml_node top = doc.child("plist").child("dict");
        pugi::xml_node frames, meta;
        // A plist dict is a flat run of key and value siblings, so each value is found as the
        // sibling after its key.
        for (pugi::xml_node k = top.child("key"); k; k = k.next_sibling("key")) {
            if (std::string(k.text().get()) == "frames") frames = k.next_sibling("dict");
            if (std::string(k.text().get()) == "metadata") meta = k.next_sibling("dict");
        }
        std::string texture;
        for (pugi::xml_node k = meta.child("key"); k; k = k.next_sibling("key"))
            if (std::string(k.text().get()) == "textureFileName") texture = k.next_sibling().text().get();
        fs::path texPath = plist.parent_path() / texture;
        // Noted before loading, so the loop over loose pictures leaves out sheet textures, even
        // ones that failed to load.
        textures.insert(texPath);
        cairo_surface_t* tex = load(texPath);
        if (!tex) continue;
        for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
            pugi::xml_node d = k.next_sibling("dict");
            for (pugi::xml_node f = d.child("key"); f; f = f.next_sibling("key")) {
                int x, y, w, h;
                if (std::string(f.text().get()) == "frame" && parseRect(f.next_sibling().text().get(), x, y, w, h)) {
                    pages.add({plist.filename().string() + ":" + k.text().get(), tex, x, y, w, h});
                    // emplace keeps the first frame of a given name; the loose pictures below use
                    // assignment and replace a frame of the same name.
                    named.emplace(k.text().get(), Frame{tex, x, y, w, h});
                }
            }
        }
    }
    for (const fs::path& png : pngs) {
        if (textures.count(png)) continue;
        cairo_surface_t* s = load(png);
        if (!s) continue;
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        pages.add({fs::relative(png, root).string(), s, 0, 0, w, h});
        named[fs::relative(png, root).string()] = Frame{s, 0, 0, w, h};
    }
    pages.finish();
    Preview(named).draw(std::string(argv[2]) + "/contact0.png");
    // Only now can the surfaces go, since the Preview's frames still pointed at them.
    for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
    return 0;
}
