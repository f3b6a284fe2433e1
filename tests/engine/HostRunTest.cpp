#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>


namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string err;
    double seconds = 0.0;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
    // Runs the host with `args`, without any display unless `launcher` brings one, and
    // returns its exit code, stderr and wall time.
    Outcome run(const std::string& args, const std::string& launcher = "env -u DISPLAY -u WAYLAND_DISPLAY") {
        const std::string errPath = m_dir + "stderr.txt";
        std::string command = launcher + " '" + std::string(IA_TEST_HOST) + "' --resources '" +
                              IA_TEST_RESOURCE_ROOT + "' " + args + " 2>'" + errPath + "' >/dev/null";
        auto start = std::chrono::steady_clock::now();
        int status = std::system(command.c_str());
        Outcome outcome;
        outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.err = readAll(errPath);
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

// The process leaves its memory to the system at exit, but its settings reach the disk first,
// even a change of its last frame (the test app counts its launches as it starts).
TEST_F(HostRunTest, EachRunsSettingsAreOnDiskWhenItExits) {
    for (int launch = 1; launch <= 3; ++launch) {
        Outcome outcome = run("--offscreen --frames 1 --data-dir '" + m_dir + "data'");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_NE(readAll(m_dir + "data/settings.json").find("\"launches\": " + std::to_string(launch)), std::string::npos)
            << readAll(m_dir + "data/settings.json");
    }
}

TEST_F(HostRunTest, ScriptedTouchesArriveOnTheirFrameAndDebugLinesGoToTheLogFile) {
    // The test app ends the program on its first touch.
    std::ofstream(m_dir + "touches.txt") << "# one touch\n4 down 480 320\n";
    const std::string args =
        "--headless --frames 50 --data-dir '" + m_dir + "data' --touches '" + m_dir + "touches.txt'";
    Outcome quiet = run(args);
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    const std::string logFile = readAll(m_dir + "data/insect-arena.log");
    EXPECT_NE(logFile.find("insect-arena starting"), std::string::npos) << logFile;
    EXPECT_NE(logFile.find("test app: touch at 480 320 on frame 4"), std::string::npos) << logFile;

    Outcome verbose = run(args + " --verbose");
    EXPECT_EQ(verbose.exitCode, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("test app: touch at 480 320 on frame 4"), std::string::npos) << verbose.err;
}

TEST_F(HostRunTest, AWindowRunsItsFramesInRealTimeAndSavesItsLastFrame) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xvfb-run (and xauth) to give the window a display";
    const std::string shot = m_dir + "window.png";
    Outcome outcome = run("--frames 60 --size 480x320 --data-dir '" + m_dir + "data' --screenshot '" + shot + "'",
                          // The X11, GL and D-Bus libraries keep some allocations until the process ends.
                          "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x768x24'");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // 60 frames of the 1/60 s interval: a second, not the few milliseconds of a headless run.
    EXPECT_GE(outcome.seconds, 0.9);
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 480);
    EXPECT_EQ(picture->h, 320);
    // The test app fills its scene with (0, 128, 255).
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const Uint8* centre = static_cast<const Uint8*>(rgba->pixels) + 160 * rgba->pitch + 240 * 4;
    EXPECT_EQ(int(centre[0]), 0);
    EXPECT_EQ(int(centre[1]), 128);
    EXPECT_EQ(int(centre[2]), 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);
}

// Without a display the window mode neither falls back to drawing nowhere nor hangs: one
// line names the options that need none.
TEST_F(HostRunTest, AWindowWithoutADisplayIsOneLineAndExitCodeTwo) {
    Outcome outcome = run("--frames 100000 --data-dir '" + m_dir + "data'",
                          "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err, "insect-arena: no display could be opened; --offscreen or --headless run without one\n");
    EXPECT_NE(readAll(m_dir + "data/insect-arena.log").find("no display: "), std::string::npos);
}

// A sound device that cannot be opened: ALSA's own error lines reach the log file; the
// terminal shows the game's one warning.
TEST_F(HostRunTest, TheSoundLibrariesComplaintsGoToTheLogFile) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xvfb-run (and xauth) to give the window a display";
    Outcome outcome = run("--frames 2 --size 480x320 --data-dir '" + m_dir + "data'",
                          "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=alsa AUDIODEV=ia-no-such-device "
                          "xvfb-run -a -s '-screen 0 1024x768x24'");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err.rfind("warning: no sound: ", 0), 0u) << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_NE(readAll(m_dir + "data/insect-arena.log").find("sound library: ALSA lib"), std::string::npos)
        << readAll(m_dir + "data/insect-arena.log");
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
