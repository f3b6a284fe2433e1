#pragma once
// How menu buttons react: a handler takes (sender, kind) and acts only on the ended touch
// (the finger lifted over the widget); began, moved and cancelled do nothing.

#include "engine/ui/Widget.h"

namespace MenuTouch {

using Kind = engine::ui::Widget::TouchEventType;

inline bool ended(Kind kind) { return kind == Kind::ENDED; }

// The usual button: on the ended touch plays the button effect first and returns true.
bool endedWithClick(Kind kind);

// Binds `widget`'s touch callback to a member handler of `screen`; makes the widget touchable
// (image views used as buttons are not by default). A null widget binds nothing.
template <class Screen>
void bind(engine::ui::Widget* widget, Screen* screen, void (Screen::*handler)(engine::Ref*, Kind)) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([screen, handler](engine::Ref* sender, Kind kind) { (screen->*handler)(sender, kind); });
}

}  // namespace MenuTouch
