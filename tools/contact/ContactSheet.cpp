// Draws every generated picture and every sheet frame with its name on review pages:
//   ia_contact_sheet <resource folder> <output folder>
#include <cairo.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kPageW = 1600, kPageH = 1200, kCell = 160, kLabel = 30;

struct Item {
    std::string label;
    cairo_surface_t* source;  // not owned
    int x, y, w, h;           // the part of the source to show
};

// Reads "{{x,y},{w,h}}".
bool parseRect(const std::string& s, int& x, int& y, int& w, int& h) {
    return std::sscanf(s.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) == 4;
}

class Pages {
public:
    explicit Pages(std::string outDir) : m_outDir(std::move(outDir)) { fs::create_directories(m_outDir); }

    void add(const Item& item) {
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
        double scale = std::min({1.0, double(kCell - 8) / item.w, double(kCell - 8) / item.h});
        cairo_save(cr);
        cairo_rectangle(cr, m_x, m_y, kCell, kCell);
        cairo_clip(cr);
        cairo_translate(cr, m_x + (kCell - item.w * scale) / 2, m_y + (kCell - item.h * scale) / 2);
        cairo_scale(cr, scale, scale);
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
        cairo_show_text(cr, label.substr(0, 26).c_str());
        cairo_move_to(cr, m_x + 2, m_y + kCell + 25);
        cairo_show_text(cr, (label.size() > 26 ? label.substr(26, 12) + " " : "") .append(size).c_str());
        m_x += kCell + 8;
        if (m_x + kCell > kPageW) {
            m_x = 8;
            m_y += kCell + kLabel + 6;
        }
    }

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
    std::sort(pngs.begin(), pngs.end());
    std::sort(plists.begin(), plists.end());

    std::vector<cairo_surface_t*> surfaces;
    auto load = [&](const fs::path& p) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
        surfaces.push_back(s);
        return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS ? s : nullptr;
    };

    Pages pages(argv[2]);
    std::set<fs::path> textures;
    for (const fs::path& plist : plists) {
        pugi::xml_document doc;
        if (!doc.load_file(plist.c_str())) continue;
        pugi::xml_node top = doc.child("plist").child("dict");
        pugi::xml_node frames, meta;
        for (pugi::xml_node k = top.child("key"); k; k = k.next_sibling("key")) {
            if (std::string(k.text().get()) == "frames") frames = k.next_sibling("dict");
            if (std::string(k.text().get()) == "metadata") meta = k.next_sibling("dict");
        }
        std::string texture;
        for (pugi::xml_node k = meta.child("key"); k; k = k.next_sibling("key"))
            if (std::string(k.text().get()) == "textureFileName") texture = k.next_sibling().text().get();
        fs::path texPath = plist.parent_path() / texture;
        textures.insert(texPath);
        cairo_surface_t* tex = load(texPath);
        if (!tex) continue;
        for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
            pugi::xml_node d = k.next_sibling("dict");
            for (pugi::xml_node f = d.child("key"); f; f = f.next_sibling("key")) {
                int x, y, w, h;
                if (std::string(f.text().get()) == "frame" && parseRect(f.next_sibling().text().get(), x, y, w, h))
                    pages.add({plist.filename().string() + ":" + k.text().get(), tex, x, y, w, h});
            }
        }
    }
    for (const fs::path& png : pngs) {
        if (textures.count(png)) continue;
        cairo_surface_t* s = load(png);
        if (!s) continue;
        pages.add({fs::relative(png, root).string(), s, 0, 0, cairo_image_surface_get_width(s),
                   cairo_image_surface_get_height(s)});
    }
    pages.finish();
    for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
    return 0;
}
