/*
 * Draws a push button from up to three picture holders and an optional title, retained by the
 * button and released in its destructor. init() makes the normal holder, so the other methods use
 * it unchecked, while the pressed and disabled holders and the title are made on first use. Size
 * changes pass through setContentSize, which re-centres the title. draw() then picks one picture
 * from the enabled, highlighted and bright flags and lays the title over it with the same
 * transform.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Scale9Image.h"
#include "engine/ui/TextBMFont.h"
#include "ui/ImageDraw.h"

#include <initializer_list>

namespace engine::ui {

namespace {

// How much the normal picture grows while pressed when there is no pressed picture.
constexpr float kPressedZoom = 1.1f;

TextBMFont& ensureTitle(TextBMFont*& title) {
    // Takes the member pointer by reference so the new title is stored in the button itself; the
    // retain is balanced by the release in ~Button.
    if (!title) {
        title = TextBMFont::create();
        title->retain();
    }
    return *title;
}

}  // namespace

Button* Button::create() {
    return detail::finishCreate(new Button());
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

Button::~Button() {
    detail::releaseHolder(m_normal);
    detail::releaseHolder(m_pressed);
    detail::releaseHolder(m_disabled);
    if (m_title) m_title->release();
}

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    detail::ensureImage(m_normal);
    return true;
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    m_normal->setImage(file, type);
    // A plain button takes its picture's size; a 9-sliced one keeps the size it was given and
    // takes the picture's only while still 0 x 0. Sliced and set to 200 x 60, it stays so when a
    // 40 x 40 picture is loaded.
    if (!m_scale9 || m_contentSize == Size()) setContentSize(m_normal->getImageSize());
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
    detail::ensureImage(m_pressed).setImage(file, type);
    // The holder may have been made just now, after setScale9Enabled ran, so the flag is passed on
    // again here.
    m_pressed->setScale9Enabled(m_scale9);
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    detail::ensureImage(m_disabled).setImage(file, type);
    m_disabled->setScale9Enabled(m_scale9);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    for (Scale9Image* picture : {m_normal, m_pressed, m_disabled})
        if (picture) picture->setScale9Enabled(enabled);
    // Without slicing the button goes back to its picture's size, so a size set earlier is lost.
    if (!enabled) setContentSize(m_normal->getImageSize());
}

void Button::setCapInsets(const Rect& insets) {
    for (Scale9Image* picture : {m_normal, m_pressed, m_disabled})
        if (picture) picture->setCapInsets(insets);
}

void Button::setTitleText(const std::string& text) {
    ensureTitle(m_title).setString(text);
    layoutRenderers();
}

void Button::setTitleFontFile(const std::string& fnt) {
    ensureTitle(m_title).setFntFile(fnt);
    layoutRenderers();
}

std::string Button::getTitleText() const {
    return m_title ? m_title->getString() : std::string();
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutRenderers();
}

void Button::layoutRenderers() {
    if (m_title) m_title->setPosition(Vec2(m_contentSize.width * 0.5f, m_contentSize.height * 0.5f));
}

void Button::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    Scale9Image* picture = m_normal;
    bool dimmed = !m_bright;
    AffineTransform look = transform;
    // Disabled wins over highlighted. With no disabled picture the normal one is drawn dimmed
    // instead.
    if (!m_enabled) {
        if (m_disabled && m_disabled->hasImage())
            picture = m_disabled;
        else
            dimmed = true;
    } else if (m_highlighted) {
        if (m_pressed && m_pressed->hasImage()) {
            picture = m_pressed;
        } else if (m_pressedZoom) {
            Vec2 c(m_contentSize.width * 0.5f, m_contentSize.height * 0.5f);
            // Scales about the centre rather than the origin: for a width of 100, c.x is 50 and
            // the shift is -5, so the edges 0 and 100 land on -5 and 105.
            AffineTransform zoom{kPressedZoom, 0.f, 0.f, kPressedZoom, c.x * (1.f - kPressedZoom),
                                 c.y * (1.f - kPressedZoom)};
            look = transform.concat(zoom);
        }
    }
    detail::drawPicture(picture, renderer, look, m_contentSize,
                        detail::displayColor(m_color, !dimmed, displayedOpacity));
    if (m_title && m_title->isVisible()) {
        // The title is drawn from here, so its visibility, opacity and own transform are applied
        // by hand; 128 over 128 gives 64. Using `look` makes it grow with the pressed picture.
        auto opacity = uint8_t(unsigned(displayedOpacity) * m_title->getOpacity() / 255u);
        m_title->draw(renderer, look.concat(m_title->getNodeToParentTransform()), opacity);
    }
}

}  // namespace engine::ui
