#pragma once
// LoadingBar: a picture shown from one side up to a percentage of its width.

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0.f);
    bool init() override;

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    /// Clamped to [0, 100] for drawing; the value given is kept and returned.
    void setPercent(float percent) { m_percent = percent; }
    float getPercent() const { return m_percent; }
    /// LEFT grows from the left edge (default).
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;

protected:
    LoadingBar() = default;
    ~LoadingBar() override;
    Texture* m_texture = nullptr;
    Rect m_source;
    bool m_rotated = false;
    float m_percent = 0.f;
    Direction m_direction = Direction::LEFT;
};

}  // namespace engine::ui
