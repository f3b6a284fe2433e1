/*
 * Checks how the program's arguments become options, how those become the engine's runtime and run
 * options, and that bad input is refused with a one-line message. Every test goes through one
 * helper that builds an argv the way main would get it, with paths pointing into a temporary
 * folder. The last tests compare the help text with a list of options and with the README.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "EngineTestEnv.h"

namespace fs = std::filesystem;
using engine::BackendKind;

namespace {

class HostCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testenv::makeTempDir();
        ASSERT_FALSE(m_dir.empty());
        fs::create_directory(m_dir + "res");
        // The first line is a comment and yields no touch, so this script holds two: down in frame
        // 2 and up in frame 5.
        std::ofstream(m_dir + "good.txt") << "# press and lift\n2 down 100 200\n5 up 100 200\n";
        std::ofstream(m_dir + "bad.txt") << "2 down 100 200\n5 lift 100 200\n";
        // A plain file, used where an option wants a folder.
        std::ofstream(m_dir + "afile") << "x";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // "@" in an argument stands for the temporary folder.
    bool parse(std::vector<std::string> args, HostOptions& options, std::string& error) {
        // The first entry is the program name, which the parser does not treat as an option.
        std::vector<std::string> storage{"insect-arena"};
        for (std::string& a : args) {
            // Only the first "@" is replaced, but it may stand anywhere, so
            // "--screenshot=@out.png" works as well as a separate "@out.png".
            std::size_t at = a.find('@');
            if (at != std::string::npos) a.replace(at, 1, m_dir);
            storage.push_back(a);
        }
        // Pointers are collected only after storage is complete. Adding a string later could move
        // the others and leave the pointers dangling.
        std::vector<const char*> argv;
        for (const std::string& s : storage) argv.push_back(s.c_str());
        return parseCommandLine(int(argv.size()), argv.data(), options, error);
    }
    std::string m_dir;
};

TEST_F(HostCommandLineTest, GoodCommandLines) {
    struct Case {
        std::vector<std::string> args;
        BackendKind backend;
        int frames, width, height;
        bool help;
    };
    // Each row lists every checked value, so options that are not given are held to their
    // defaults: the window, 0 frames and 960 x 640. The data folder in one row does not exist yet,
    // which is allowed; the resource folder has to exist.
    const Case cases[] = {
        {{}, BackendKind::Window, 0, 960, 640, false},
        {{"--help"}, BackendKind::Window, 0, 960, 640, true},
        {{"--headless"}, BackendKind::Headless, 0, 960, 640, false},
        {{"--offscreen", "--frames", "120", "--screenshot", "@out.png"}, BackendKind::Offscreen, 120, 960, 640, false},
        // A frame count alone runs in the window; only --headless and --offscreen leave it.
        {{"--frames", "3"}, BackendKind::Window, 3, 960, 640, false},
        {{"--frames=3", "--screenshot=@out.png"}, BackendKind::Window, 3, 960, 640, false},
        {{"--screenshot", "@out.png"}, BackendKind::Window, 0, 960, 640, false},
        {{"--size", "1136x640", "--headless", "--frames", "1"}, BackendKind::Headless, 1, 1136, 640, false},
        {{"--data-dir", "@new/deeper", "--resources", "@res"}, BackendKind::Window, 0, 960, 640, false},
        {{"--touches", "@good.txt", "--frames", "10", "--headless"}, BackendKind::Headless, 10, 960, 640, false},
        {{"--battle", "3"}, BackendKind::Window, 0, 960, 640, false},
    };
    for (const Case& c : cases) {
        // Options and error start fresh for each row, so nothing set by one command line carries
        // over to the next.
        HostOptions options;
        std::string error;
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        ASSERT_TRUE(parse(c.args, options, error)) << joined << ": " << error;
        EXPECT_EQ(options.backend, c.backend) << joined;
        EXPECT_EQ(options.frames, c.frames) << joined;
        EXPECT_EQ(options.width, c.width) << joined;
        EXPECT_EQ(options.height, c.height) << joined;
        EXPECT_EQ(options.help, c.help) << joined;
    }
}

TEST_F(HostCommandLineTest, ValuesReachTheRuntimeOptions) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--offscreen", "--frames", "7", "--screenshot", "@shot.png", "--size", "320x200",
                       "--data-dir", "@data", "--resources", "@res", "--touches", "@good.txt", "--battle", "12",
                       "--seed", "0", "--verbose"},
                      options, error))
        << error;
    EXPECT_EQ(options.battleLevel, 12);
    // Seed 0 is a valid choice, so the value alone cannot tell whether a seed was given; this flag
    // does.
    EXPECT_TRUE(options.seedGiven);
    EXPECT_EQ(options.seed, 0);
    EXPECT_TRUE(options.verbose);
    // Only part of the options goes to the runtime: backend, size, folders and log name. The frame
    // count, the screenshot and the touches go into the run options below.
    engine::RuntimeOptions runtime = toRuntimeOptions(options);
    EXPECT_EQ(runtime.backend, BackendKind::Offscreen);
    EXPECT_EQ(runtime.width, 320);
    EXPECT_EQ(runtime.height, 200);
    EXPECT_EQ(runtime.writablePath, m_dir + "data");
    EXPECT_EQ(runtime.resourceRoot, m_dir + "res");
    EXPECT_EQ(runtime.logFileName, "insect-arena.log");
    engine::RunOptions run = toRunOptions(options);
    EXPECT_EQ(run.frames, 7);
    EXPECT_EQ(run.screenshotPath, m_dir + "shot.png");
    // An ASSERT, because the next lines index the second element.
    ASSERT_EQ(run.touches.size(), 2u);
    EXPECT_EQ(run.touches[1].frame, 5);
    EXPECT_EQ(run.touches[1].phase, engine::EventDispatcher::TouchPhase::Ended);
}

TEST_F(HostCommandLineTest, BadCommandLinesGiveOneLineNamingTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The second string must appear in the message. Numbers have to be whole and in range: "12abc"
    // has a tail, 99999999999 does not fit a 32-bit int, and "0x640" means a width of zero, not a
    // hexadecimal number. Options that take no value refuse one, as in "--headless=yes".
    const Case cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"level1"}, "level1"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-4"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--frames", "1", "--frames", "2"}, "twice"},
        {{"--size", "960"}, "--size"},
        {{"--size", "960x"}, "--size"},
        {{"--size", "0x640"}, "--size"},
        {{"--size", "100000x640"}, "--size"},
        {{"--size", "-960x640"}, "--size"},
        {{"--headless", "--offscreen"}, "--offscreen"},
        {{"--headless", "--screenshot", "@out.png"}, "--headless"},
        {{"--screenshot", "@nofolder/out.png"}, "--screenshot"},
        {{"--resources", "@missing"}, "--resources"},
        {{"--resources", "@afile"}, "--resources"},
        {{"--data-dir", "@afile"}, "--data-dir"},
        {{"--touches", "@missing.txt"}, "--touches"},
        {{"--touches", "@bad.txt"}, "line 2"},
        {{"--headless=yes"}, "--headless"},
        {{"--verbose=1"}, "--verbose"},
        {{"--battle", "0"}, "--battle"},
        {{"--battle", "two"}, "--battle"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "7x"}, "--seed"},
    };
    for (const Case& c : cases) {
        HostOptions options;
        std::string error;
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        // EXPECT and not ASSERT, so one row that fails does not hide the rows after it.
        EXPECT_FALSE(parse(c.args, options, error)) << joined;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << joined << ": " << error;
        // The message must hold no line break at all, not even one at its end.
        EXPECT_EQ(error.find('\n'), std::string::npos) << joined << ": " << error;
    }
}

TEST(HostUsageTest, TheHelpNamesEveryOptionAndWhereTheDataAndTheLogLive) {
    std::string usage = commandLineUsage();
    for (const char* option : {"--headless", "--offscreen", "--frames", "--screenshot", "--size", "--data-dir",
                               "--resources", "--touches", "--battle", "--seed", "--verbose", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_NE(usage.find("~/.local/share/insect-arena/"), std::string::npos);
    EXPECT_NE(usage.find("insect-arena.log"), std::string::npos);
}

// The README shows the same option table as --help, line for line.
TEST(HostUsageTest, TheReadmeListsEveryOptionOfTheHelp) {
    std::ifstream in(IA_TEST_README);
    // Without the README each search below would fail, so the test stops here and shows the path.
    ASSERT_TRUE(in) << IA_TEST_README;
    std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream usage(commandLineUsage());
    int options = 0;
    for (std::string line; std::getline(usage, line);) {
        // rfind with position 0 can only match at the start, so this is a prefix test. Lines that
        // do not begin with two spaces and two dashes, such as headings, are passed over.
        if (line.rfind("  --", 0) != 0) continue;
        ++options;
        // The added line break ties the match to the end of the README line, so extra text after
        // the same description counts as a difference.
        EXPECT_NE(readme.find(line + "\n"), std::string::npos) << "README lacks: " << line;
    }
    // If the help changed its indentation, the loop would skip every line and pass without
    // comparing anything; this catches that.
    EXPECT_GT(options, 0);
}

}  // namespace
