/*
 * Turns a layout's JSON into a widget tree. loadLayout() finds and reads the file,
 * loadLayoutFromString() checks the document, and a Builder made for that one document creates the
 * widgets recursively. For each widget, build() creates the object, reads the fields of its type,
 * then the common ones, then its children. The Builder carries the current widget's name and depth
 * along the walk, for log lines and the nesting limit. A document that can't be used yields an
 * empty panel, while a bad field costs only that field.
 */
#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

using Json = nlohmann::json;

// Deeper than any screen needs; a file that nests further is refused there rather than
// building a tree whose walks could exhaust the stack.
constexpr int kMaxDepth = 64;

// Builds widgets from one file's JSON; every problem with a field is one log line naming the
// file, the widget and the field, and the field keeps its default.
class Builder {
public:
    explicit Builder(const std::string& source) : m_source(source) {}

    Widget* build(const Json& spec);

private:
    Widget* createOfType(const Json& spec);
    void readCommon(Widget& widget, const Json& spec);
    void readPanel(Layout& panel, const Json& spec, bool clipByDefault);
    void readScrollView(ScrollView& view, const Json& spec);
    void readButton(Button& button, const Json& spec);
    void readImageView(ImageView& image, const Json& spec);
    void readLabel(TextBMFont& label, const Json& spec);
    void readLoadingBar(LoadingBar& bar, const Json& spec);
    void readChildren(Widget& parent, const Json& spec);

    void wrongType(const char* field, const char* expected);
    const Json* field(const Json& spec, const char* name) const;
    template <class T, class IsType>
    T read(const Json& spec, const char* name, T fallback, IsType isType, const char* expected);
    bool getBool(const Json& spec, const char* name, bool fallback);
    float getNumber(const Json& spec, const char* name, float fallback);
    int getInt(const Json& spec, const char* name, int fallback);
    std::string getText(const Json& spec, const char* name, const std::string& fallback = std::string());
    /// Reads an array of `count` numbers into `out`; false (logged when present) otherwise.
    bool getNumbers(const Json& spec, const char* name, std::size_t countMin, std::size_t countMax, float* out);
    TextureResType getResType(const Json& spec);

    std::string m_source;
    std::string m_widget;  // the widget being read, for log lines
    int m_depth = 0;       // of the widget being read; the root is 1
    // Kept for the whole document, so many branches that nest too deep give one log line.
    bool m_tooDeepLogged = false;
};

// The result points into the parsed document and is valid only as long as that lives;
// loadLayoutFromString keeps it until the build is done.
const Json* Builder::field(const Json& spec, const char* name) const {
    auto it = spec.find(name);
    return it == spec.end() ? nullptr : &*it;
}

// Names the widget through m_widget, so that must already be set to the widget whose field is
// being read.
void Builder::wrongType(const char* name, const char* expected) {
    logWarning("layout %s: widget '%s': field '%s' should be %s; using its default", m_source.c_str(), m_widget.c_str(),
               name, expected);
}

// A missing field silently gives the fallback; only a present one of the wrong type is logged. The
// isType check must come first, because get<T>() throws on a mismatched type.
template <class T, class IsType>
T Builder::read(const Json& spec, const char* name, T fallback, IsType isType, const char* expected) {
    const Json* value = field(spec, name);
    if (!value) return fallback;
    if (isType(*value)) return value->get<T>();
    wrongType(name, expected);
    return fallback;
}

bool Builder::getBool(const Json& spec, const char* name, bool fallback) {
    return read(spec, name, fallback, [](const Json& j) { return j.is_boolean(); }, "true or false");
}

float Builder::getNumber(const Json& spec, const char* name, float fallback) {
    return read(spec, name, fallback, [](const Json& j) { return j.is_number(); }, "a number");
}

int Builder::getInt(const Json& spec, const char* name, int fallback) {
    const Json* value = field(spec, name);
    if (!value) return fallback;
    if (value->is_number_integer()) return value->get<int>();
    if (value->is_number_float()) {
        double d = value->get<double>();
        // Accepts whole numbers written as floats: 3.0 reads as 3, while 3.5 is logged and
        // refused. The 2e9 bound keeps the cast within the range of int.
        if (std::floor(d) == d && std::fabs(d) < 2e9) return int(d);
    }
    wrongType(name, "a whole number");
    return fallback;
}

std::string Builder::getText(const Json& spec, const char* name, const std::string& fallback) {
    return read(spec, name, fallback, [](const Json& j) { return j.is_string(); }, "a text");
}

// `out` must have room for countMax numbers. It is written only after the whole array has passed,
// so on failure the caller's values stay, and a shorter array leaves the tail untouched.
bool Builder::getNumbers(const Json& spec, const char* name, std::size_t countMin, std::size_t countMax, float* out) {
    const Json* value = field(spec, name);
    if (!value) return false;
    bool ok = value->is_array() && value->size() >= countMin && value->size() <= countMax;
    // `ok` in the loop condition keeps a value that isn't an array, or has the wrong length, from
    // being indexed.
    for (std::size_t i = 0; ok && i < value->size(); ++i) ok = (*value)[i].is_number();
    if (!ok) {
        wrongType(name, countMin == countMax ? "an array of numbers of the documented length"
                                             : "an array of numbers of one of the documented lengths");
        return false;
    }
    for (std::size_t i = 0; i < value->size(); ++i) out[i] = (*value)[i].get<float>();
    return true;
}

uint8_t toByte(float v) {
    // Clamped before rounding, so 300 gives 255 and -5 gives 0 instead of wrapping; 127.5 rounds
    // to 128.
    return uint8_t(std::lround(std::clamp(v, 0.f, 255.f)));
}

TextureResType Builder::getResType(const Json& spec) {
    // A value that isn't a string is logged by getText and comes back as "local", so it isn't
    // reported a second time below.
    std::string type = getText(spec, "resType", "local");
    if (type == "plist") return TextureResType::PLIST;
    if (type != "local") wrongType("resType", "\"local\" or \"plist\"");
    return TextureResType::LOCAL;
}

Widget* Builder::createOfType(const Json& spec) {
    std::string type = getText(spec, "type");
    // True for a missing type, an empty one and one that isn't a string.
    if (type.empty()) {
        logWarning("layout %s: widget '%s' has no type; read as a plain Widget", m_source.c_str(), m_widget.c_str());
        return Widget::create();
    }
    if (type == "Panel") return Layout::create();
    if (type == "Widget") return Widget::create();
    if (type == "Button") return Button::create();
    if (type == "ImageView") return ImageView::create();
    if (type == "Label") return TextBMFont::create();
    if (type == "LoadingBar") return LoadingBar::create();
    if (type == "ScrollView") return ScrollView::create();
    logWarning("layout %s: widget '%s': unknown type '%s'; read as a plain Widget", m_source.c_str(), m_widget.c_str(),
               type.c_str());
    return Widget::create();
}

Widget* Builder::build(const Json& spec) {
    const Json* name = field(spec, "name");
    const Json* type = field(spec, "type");
    if (name && name->is_string())
        m_widget = name->get<std::string>();
    else
        m_widget = "(unnamed " + (type && type->is_string() ? type->get<std::string>() : std::string("widget")) + ")";
    Widget* widget = createOfType(spec);
    if (!widget) return nullptr;
    // From here until the matching decrement m_depth is this widget's level, which readChildren
    // compares with the limit.
    ++m_depth;
    // ScrollView is tested before Layout because it is a Layout too; the other way round it would
    // be read as a plain panel and lose its default clipping.
    if (auto* view = dynamic_cast<ScrollView*>(widget))
        readPanel(*view, spec, true);
    else if (auto* panel = dynamic_cast<Layout*>(widget))
        readPanel(*panel, spec, false);
    else if (auto* button = dynamic_cast<Button*>(widget))
        readButton(*button, spec);
    else if (auto* image = dynamic_cast<ImageView*>(widget))
        readImageView(*image, spec);
    else if (auto* label = dynamic_cast<TextBMFont*>(widget))
        readLabel(*label, spec);
    else if (auto* bar = dynamic_cast<LoadingBar*>(widget))
        readLoadingBar(*bar, spec);
    // Runs after the type's own fields because loading a picture can resize the widget. A button
    // with a 40 x 40 picture and "size" [200, 60] ends up 200 x 60; in the reverse order an
    // unsliced one would fall back to 40 x 40.
    readCommon(*widget, spec);
    // Left until after the common fields, so the view has its size before its direction and inner
    // size are set.
    if (auto* view = dynamic_cast<ScrollView*>(widget)) readScrollView(*view, spec);
    readChildren(*widget, spec);
    --m_depth;
    return widget;
}

void Builder::readCommon(Widget& widget, const Json& spec) {
    widget.setName(getText(spec, "name"));
    widget.setTag(getInt(spec, "tag", Node::INVALID_TAG));
    float v[2];
    // A label's size always follows its text.
    if (!dynamic_cast<TextBMFont*>(&widget) && getNumbers(spec, "size", 2, 2, v))
        widget.setContentSize(Size(std::max(0.f, v[0]), std::max(0.f, v[1])));
    if (getNumbers(spec, "anchor", 2, 2, v)) widget.setAnchorPoint(Vec2(v[0], v[1]));
    if (getNumbers(spec, "position", 2, 2, v)) widget.setPosition(Vec2(v[0], v[1]));
    // "scale" may be one number or a pair. The single number is tried first, as getNumbers would
    // log it as a wrong type.
    if (const Json* scale = field(spec, "scale"); scale && scale->is_number())
        widget.setScale(scale->get<float>());
    else if (getNumbers(spec, "scale", 2, 2, v))
        widget.setScale(v[0], v[1]);
    widget.setRotation(getNumber(spec, "rotation", 0.f));
    widget.setVisible(getBool(spec, "visible", true));
    widget.setOpacity(toByte(getNumber(spec, "opacity", 255.f)));
    float c[3];
    if (getNumbers(spec, "color", 3, 3, c)) widget.setColor(Color3B(toByte(c[0]), toByte(c[1]), toByte(c[2])));
    // The fallback is the widget's current state, not a fixed value: a Button turns touch on in
    // init() and must keep it when the field is missing.
    widget.setTouchEnabled(getBool(spec, "touchEnabled", widget.isTouchEnabled()));
    widget.setEnabled(getBool(spec, "enabled", true));
    widget.setBright(getBool(spec, "bright", true));
}

void Builder::readPanel(Layout& panel, const Json& spec, bool clipByDefault) {
    // Alpha is preset to opaque, so [255, 0, 0] gives a solid red and a fourth number replaces the
    // 255.
    float c[4] = {0.f, 0.f, 0.f, 255.f};
    if (getNumbers(spec, "backgroundColor", 3, 4, c))
        panel.setBackGroundColor(Color4B(toByte(c[0]), toByte(c[1]), toByte(c[2]), toByte(c[3])));
    std::string image = getText(spec, "backgroundImage");
    // Slicing and insets are read only along with a picture, so a panel without one doesn't get a
    // picture holder.
    if (!image.empty()) {
        panel.setBackGroundImage(image, getResType(spec));
        panel.setBackGroundImageScale9Enabled(getBool(spec, "scale9", false));
        float r[4];
        if (getNumbers(spec, "capInsets", 4, 4, r)) panel.setBackGroundImageCapInsets(Rect(r[0], r[1], r[2], r[3]));
    }
    // A missing "clip" means true for scroll views and false for plain panels, as passed in by
    // build().
    panel.setClippingEnabled(getBool(spec, "clip", clipByDefault));
}

void Builder::readScrollView(ScrollView& view, const Json& spec) {
    // A missing direction reads as vertical. An unknown word is logged and leaves the view's
    // direction as it was.
    std::string direction = getText(spec, "direction", "vertical");
    if (direction == "horizontal")
        view.setDirection(ScrollView::Direction::HORIZONTAL);
    else if (direction == "both")
        view.setDirection(ScrollView::Direction::BOTH);
    else if (direction == "vertical")
        view.setDirection(ScrollView::Direction::VERTICAL);
    else
        wrongType("direction", "\"horizontal\", \"vertical\" or \"both\"");
    float v[2];
    if (getNumbers(spec, "innerSize", 2, 2, v)) view.setInnerContainerSize(Size(v[0], v[1]));
    view.setBounceEnabled(getBool(spec, "bounce", false));
}

void Builder::readButton(Button& button, const Json& spec) {
    TextureResType type = getResType(spec);
    // Comes before the loading, which looks at the flag: a sliced button that is still 0 x 0 takes
    // the normal picture's size, and the pressed and disabled holders copy the flag.
    button.setScale9Enabled(getBool(spec, "scale9", false));
    button.loadTextures(getText(spec, "normal"), getText(spec, "pressed"), getText(spec, "disabled"), type);
    float r[4];
    if (getNumbers(spec, "capInsets", 4, 4, r)) button.setCapInsets(Rect(r[0], r[1], r[2], r[3]));
    std::string font = getText(spec, "titleFont");
    std::string title = getText(spec, "title");
    // The title setters create the title object, so they are skipped for empty texts and a button
    // without font and title gets none.
    if (!font.empty()) button.setTitleFontFile(font);
    if (!title.empty()) button.setTitleText(title);
}

void Builder::readImageView(ImageView& image, const Json& spec) {
    // Set before loading, as the view decides from this flag whether a new picture may change its
    // size. An explicit "size" is applied later by readCommon.
    image.setScale9Enabled(getBool(spec, "scale9", false));
    image.loadTexture(getText(spec, "image"), getResType(spec));
    float r[4];
    if (getNumbers(spec, "capInsets", 4, 4, r)) image.setCapInsets(Rect(r[0], r[1], r[2], r[3]));
}

void Builder::readLabel(TextBMFont& label, const Json& spec) {
    // Both setters are called even when the fields are missing; the label then gets empty strings.
    label.setFntFile(getText(spec, "font"));
    label.setString(getText(spec, "text"));
}

void Builder::readLoadingBar(LoadingBar& bar, const Json& spec) {
    bar.loadTexture(getText(spec, "image"), getResType(spec));
    bar.setPercent(getNumber(spec, "percent", 0.f));
    // A missing direction reads as "left", which sets nothing and leaves the bar's own default in
    // place; an unknown word does the same after a log line.
    std::string direction = getText(spec, "direction", "left");
    if (direction == "right")
        bar.setDirection(LoadingBar::Direction::RIGHT);
    else if (direction != "left")
        wrongType("direction", "\"left\" or \"right\"");
}

void Builder::readChildren(Widget& parent, const Json& spec) {
    const Json* children = field(spec, "children");
    if (!children) return;
    if (!children->is_array()) {
        wrongType("children", "an array");
        return;
    }
    // m_depth is the parent's level, so a widget at level 64 is still built but its children are
    // not. This also bounds the recursion between build() and readChildren().
    if (m_depth >= kMaxDepth) {
        if (!m_tooDeepLogged)
            logWarning("layout %s: widgets nested deeper than %d levels are left out", m_source.c_str(), kMaxDepth);
        m_tooDeepLogged = true;
        return;
    }
    // Copied because build() overwrites m_widget with the child's name and those of its
    // descendants; it is put back after each child so that later lines name this widget again.
    std::string parentName = m_widget;
    for (std::size_t i = 0; i < children->size(); ++i) {
        const Json& childSpec = (*children)[i];
        if (!childSpec.is_object()) {
            logWarning("layout %s: widget '%s': child %zu is not an object; skipped", m_source.c_str(),
                       parentName.c_str(), i);
            continue;
        }
        Widget* child = build(childSpec);
        m_widget = parentName;
        // A child that could not be created is skipped together with its subtree, and its siblings
        // are still read.
        if (!child) continue;
        parent.addChild(child, getInt(childSpec, "zOrder", 0));
    }
}

Widget* emptyPanel() {
    return Layout::create();
}

}  // namespace

// `sourceName` is used just for log lines. Each failed check logs its reason and returns an empty
// panel, so the caller has a widget to show.
Widget* loadLayoutFromString(const std::string& json, const std::string& sourceName) {
    Json document;
    try {
        // Parsed with exceptions on, unlike in layoutFiles(), so that the parser's message can go
        // into the log.
        document = Json::parse(json);
    } catch (const Json::exception& e) {
        logWarning("layout %s: not valid JSON (%s)", sourceName.c_str(), e.what());
        return emptyPanel();
    }
    // The order matters: the document must be an object that contains "root" before
    // document["root"] is looked at.
    if (!document.is_object() || !document.contains("root") || !document["root"].is_object()) {
        logWarning("layout %s: no \"root\" widget object", sourceName.c_str());
        return emptyPanel();
    }
    // The version may be left out; when present it must equal 1, so "1" as a string is refused.
    if (document.contains("version") && document["version"] != 1) {
        logWarning("layout %s: unsupported version %s", sourceName.c_str(), document["version"].dump().c_str());
        return emptyPanel();
    }
    Builder builder(sourceName);
    Widget* root = builder.build(document["root"]);
    // build() gives nullptr only when the root widget itself could not be created.
    return root ? root : emptyPanel();
}

Widget* loadLayout(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        logWarning("layout %s: file not found", file.c_str());
        return emptyPanel();
    }
    std::string text = files->getStringFromFile(path);
    if (text.empty()) {
        logWarning("layout %s: file is empty or unreadable", file.c_str());
        return emptyPanel();
    }
    // Passes the name that was asked for, not the resolved path, so log lines show the file as the
    // caller wrote it.
    return loadLayoutFromString(text, file);
}

}  // namespace engine::ui
