/*
 * Shows a single picture through one Scale9Image holder that init() makes and the destructor
 * releases. Loading a picture or turning slicing off can resize the widget, and draw() stretches
 * or slices the picture to the current content size.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/Scale9Image.h"
#include "ui/ImageDraw.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return detail::finishCreate(new ImageView());
}

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(file, type);
    return view;
}

ImageView::~ImageView() {
    detail::releaseHolder(m_image);
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    detail::ensureImage(m_image);
    return true;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    m_image->setImage(file, type);
    // A sliced view that already has a size keeps it; otherwise the view becomes as large as the
    // picture.
    if (!m_scale9 || m_contentSize == Size()) setContentSize(m_image->getImageSize());
}

void ImageView::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    m_image->setScale9Enabled(enabled);
    if (!enabled) setContentSize(m_image->getImageSize());
}

void ImageView::setCapInsets(const Rect& insets) {
    m_image->setCapInsets(insets);
}

Size ImageView::getVirtualRendererSize() const {
    // The picture's own size, whatever size the view is stretched to.
    return m_image->getImageSize();
}

void ImageView::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    detail::drawPicture(m_image, renderer, transform, m_contentSize, displayColor(displayedOpacity));
}

}  // namespace engine::ui
