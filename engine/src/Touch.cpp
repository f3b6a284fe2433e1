/*
 * Creates autoreleased touches and touch listeners; a touch starts with its start, previous and
 * current locations equal, and each setLocation moves the current one into the previous.
 */
#include "engine/Touch.h"

#include "CreateUtil.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch();
    touch->m_id = id;
    touch->m_location = touch->m_previous = touch->m_start = location;
    return detail::autoreleased(touch);
}

void Touch::setLocation(const Vec2& location) {
    m_previous = m_location;
    m_location = location;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return detail::autoreleased(new EventListenerTouchOneByOne());
}

}  // namespace engine
