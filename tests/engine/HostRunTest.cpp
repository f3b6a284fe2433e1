#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>


namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string err;
};

class HostRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ia-host-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern + "/";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Runs the host with `args`, without any display, and returns its exit code and stderr.
    Outcome run(const std::string& args) {
        const std::string errPath = m_dir + "stderr.txt";
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(IA_TEST_HOST) + "' --resources '" +
                              IA_TEST_RESOURCE_ROOT + "' " + args + " 2>'" + errPath + "' >/dev/null";
        int status = std::system(command.c_str());
        Outcome outcome;
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errPath);
        outcome.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return outcome;
    }
    std::string m_dir;
};

TEST_F(HostRunTest, OffscreenFramesWriteAScreenshotOfTheAskedSize) {
    const std::string shot = m_dir + "out.png";
    Outcome outcome = run("--offscreen --frames 5 --size 480x320 --data-dir '" + m_dir + "data' --screenshot '" + shot + "'");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 480);
    EXPECT_EQ(picture->h, 320);
    SDL_FreeSurface(picture);
    EXPECT_TRUE(fs::exists(m_dir + "data/settings.json"));
}

TEST_F(HostRunTest, ScriptedTouchesArriveOnTheirFrameInDesignPixels) {
    std::ofstream(m_dir + "touches.txt") << "# one tap\n4 down 480 320\n5 up 480 320\n";
    Outcome outcome = run("--headless --frames 50 --data-dir '" + m_dir + "data' --touches '" + m_dir + "touches.txt'");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("test app: touch at 480 320 on frame 4"), std::string::npos) << outcome.err;
}

TEST_F(HostRunTest, BadCommandLinesExitWithTwoAndOneLine) {
    for (const std::string& args : {std::string("--bogus"), std::string("--frames abc"),
                                    std::string("--touches '" + m_dir + "missing.txt'"),
                                    std::string("--headless --screenshot '" + m_dir + "x.png'")}) {
        Outcome outcome = run(args);
        EXPECT_EQ(outcome.exitCode, 2) << args;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << args << ": " << outcome.err;
    }
    Outcome help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
}

}  // namespace
