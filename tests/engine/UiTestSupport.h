#pragma once
// Helpers for the widget tests: small PNG pictures written on the fly, a renderer that
// records what is drawn, and a running scene to put widgets in.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTestEnv.h"
#include "Renderer.h"
#include "Screenshot.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace uitest {

/// Writes a plain-coloured picture (RGBA, default a blue); returns the full path.
inline std::string writePng(const std::string& folder, const std::string& name, int width, int height,
                            engine::Color4B color = engine::Color4B(0xcc, 0x66, 0x33, 0xff)) {
    uint32_t rgba = uint32_t(color.r) | uint32_t(color.g) << 8 | uint32_t(color.b) << 16 | uint32_t(color.a) << 24;
    std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height), rgba);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    std::string path = folder + name;
    if (surface) {
        IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
    }
    return path;
}

inline std::string writeText(const std::string& folder, const std::string& name, const std::string& text) {
    std::string path = folder + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

class RecordingRenderer : public engine::Renderer {
public:
    struct Quad {
        const engine::Texture* texture = nullptr;  // nullptr for a filled quad
        engine::Rect source;
        bool rotated = false;
        engine::Vec2 corners[4];
        engine::Color4B color;
        float width() const { return corners[1].x - corners[0].x; }
        float height() const { return corners[3].y - corners[0].y; }
    };

    void beginFrame(const engine::Color4B&) override {}
    void drawTexture(const engine::Texture& texture, const engine::Rect& source, bool rotated,
                     const engine::Vec2 corners[4], const engine::Color4B& color) override {
        Quad q;
        q.texture = &texture;
        q.source = source;
        q.rotated = rotated;
        for (int i = 0; i < 4; ++i) q.corners[i] = corners[i];
        q.color = color;
        quads.push_back(q);
    }
    void fillQuad(const engine::Vec2 corners[4], const engine::Color4B& color) override {
        Quad q;
        for (int i = 0; i < 4; ++i) q.corners[i] = corners[i];
        q.color = color;
        quads.push_back(q);
    }
    void pushClip(const engine::Rect& rect) override { clips.push_back(rect); }
    void popClip() override {}
    void endFrame() override {}
    bool savePNG(const char*) override { return false; }

    std::vector<Quad> quads;
    std::vector<engine::Rect> clips;
};

/// A headless engine with a running scene that widgets can be added to.
class SceneTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        testenv::EngineTest::SetUp();
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        frames(1);
    }
    engine::Scene* m_scene = nullptr;
};

}  // namespace uitest
