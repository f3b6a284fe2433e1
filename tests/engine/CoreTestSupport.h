/*
 * Steps one shared director by hand, so timing in a test depends on frame counts and not on the
 * clock. SetUp installs the log sink, resets the director, starts an empty scene and draws once;
 * TearDown resets the director again and then removes the sink. Drawing reaches the recorder only
 * in tests that hand one to the director.
 */
#pragma once
// A bare engine for the core tests: the director driven frame by frame at 1/60 s with one
// running scene, a renderer that records what is drawn, and touch helpers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Renderer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace coretest {

constexpr float kFrame = 1.f / 60.f;

/// Every call the scene graph makes, in order.
class RecordingRenderer : public engine::Renderer {
public:
    struct Quad {
        bool textured = false;
        engine::Color4B color;
        engine::Vec2 corners[4];
        engine::Rect source;
        bool rotated = false;
    };
    void beginFrame(const engine::Color4B&) override { ++frames; }
    void drawTexture(const engine::Texture&, const engine::Rect& source, bool rotated, const engine::Vec2 corners[4],
                     const engine::Color4B& color) override {
        Quad& q = record(true, corners, color);
        q.source = source;
        q.rotated = rotated;
    }
    void fillQuad(const engine::Vec2 corners[4], const engine::Color4B& color) override { record(false, corners, color); }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
    void endFrame() override { ++ended; }
    bool savePNG(const char*) override { return false; }

    int frames = 0;
    int ended = 0;
    // In draw order, so back() is the quad drawn last, on top. beginFrame does not empty the list;
    // a test that wants only later frames clears it first.
    std::vector<Quad> quads;

private:
    Quad& record(bool textured, const engine::Vec2 corners[4], const engine::Color4B& color) {
        Quad q;
        q.textured = textured;
        q.color = color;
        for (int i = 0; i < 4; ++i) q.corners[i] = corners[i];
        quads.push_back(q);
        // The reference lasts only until the next push_back, which may move the elements, so
        // drawTexture fills in its extra fields at once.
        return quads.back();
    }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoEnabled(false);
        engine::Log::setSink([this](const std::string& line) { m_log.push_back(line); });
        m_director = engine::Director::getInstance();
        m_director->reset();
        m_scene = engine::Scene::create();
        m_director->runWithScene(m_scene);
        // Makes the scene the running one without advancing time or counting a frame, so the first
        // frames(1) of a test is frame 1.
        m_director->drawScene();
    }
    void TearDown() override {
        m_director->reset();
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        engine::Log::setSink(nullptr);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) m_director->mainLoop(kFrame);
    }
    /// The 1-based number of the frame now being run (valid inside callbacks).
    int currentFrame() const { return int(m_director->getTotalFrames()) + 1; }
    void touch(engine::EventDispatcher::TouchPhase phase, float x, float y, int id = 0) {
        m_director->getEventDispatcher()->dispatchTouch(phase, id, engine::Vec2(x, y));
    }
    // Counts lines, not matches: a text found twice in one line adds one.
    int logLinesContaining(const std::string& text) const {
        int n = 0;
        for (const auto& line : m_log)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    engine::Director* m_director = nullptr;
    engine::Scene* m_scene = nullptr;
    std::vector<std::string> m_log;
};

}  // namespace coretest
