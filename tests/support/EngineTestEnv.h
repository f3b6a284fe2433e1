/*
 * Each test starts the engine in SetUp and stops it in TearDown, and between the two the test body
 * advances time only by calling the frame helper. Touches go straight to the director's
 * dispatcher, and log lines gather in a list that tests can search.
 */
#pragma once
// A headless engine for one test: a fresh temporary writable folder, the build's resources,
// and helpers to run frames at the fixed 1/60 s.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace testenv {

// Returns the path with a trailing slash, or an empty string on failure, which SetUp turns into a
// failed assertion.
inline std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ia-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp rewrites the X's in place, so it needs a writable, null-terminated copy.
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? std::string(made) + "/" : std::string();
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dataDir = makeTempDir();
        ASSERT_FALSE(m_dataDir.empty());
        engine::Log::setEchoEnabled(getenv("IA_TEST_ECHO") != nullptr);
        // Installed before init so that lines logged during startup are caught too.
        engine::Log::setSink([this](const std::string& line) { m_log.push_back(line); });
        engine::RuntimeOptions options;
        options.backend = backendKind();
        options.resourceRoot = IA_TEST_RESOURCE_ROOT;
        options.writablePath = m_dataDir;
        ASSERT_TRUE(engine::Runtime::init(options));
    }
    void TearDown() override {
        engine::Runtime::shutdown();
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        engine::Log::setSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dataDir, ec);
    }
    // Called from SetUp, not a constructor, so a derived fixture's override takes effect.
    virtual engine::BackendKind backendKind() const { return engine::BackendKind::Headless; }

    /// Runs `count` frames of 1/60 s.
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::stepFrame(1.f / 60.f);
    }
    void touch(engine::EventDispatcher::TouchPhase phase, float x, float y, int id = 0) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, engine::Vec2(x, y));
    }
    void touchDown(float x, float y) { touch(engine::EventDispatcher::TouchPhase::Began, x, y); }
    void touchMove(float x, float y) { touch(engine::EventDispatcher::TouchPhase::Moved, x, y); }
    void touchUp(float x, float y) { touch(engine::EventDispatcher::TouchPhase::Ended, x, y); }
    /// True when some log line contains `text`.
    bool logContains(const std::string& text) const {
        for (const auto& line : m_log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::string m_dataDir;
    std::vector<std::string> m_log;
};

}  // namespace testenv
