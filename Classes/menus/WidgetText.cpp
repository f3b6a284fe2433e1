/*
 * Finds a widget by name on each call and writes to it if the lookup succeeds, holding no pointers
 * in between.
 */
#include "WidgetText.h"

#include "LayoutWidget.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"

namespace WidgetText {

void setLabel(engine::Node* root, const char* layout, const char* name, const std::string& text) {
    if (auto* label = LayoutWidget::findAs<engine::ui::TextBMFont>(root, layout, name)) label->setString(text);
}

void setImage(engine::Node* root, const char* layout, const char* name, const std::string& file) {
    if (auto* image = LayoutWidget::findAs<engine::ui::ImageView>(root, layout, name)) image->loadTexture(file);
}

void setShown(engine::Node* root, const char* layout, const char* name, bool shown) {
    // Any widget can be shown or hidden, so this lookup asks for no particular kind.
    if (engine::ui::Widget* widget = LayoutWidget::find(root, layout, name)) widget->setVisible(shown);
}

}  // namespace WidgetText
