/*
 * Checks which lines reach the terminal, the sink and the log file. The settings of Log are static
 * and shared by all tests, so the fixture points them at a temporary file and a vector in SetUp
 * and resets them in TearDown. The tests then log lines of each kind and compare what arrived at
 * each place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "EngineTestEnv.h"
#include "engine/Log.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A file that cannot be opened reads as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The terminal is a temporary file; the sink collects what tests elsewhere read.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testenv::makeTempDir();
        ASSERT_FALSE(m_dir.empty());
        m_terminal = std::tmpfile();
        ASSERT_NE(m_terminal, nullptr);
        Log::setTerminal(m_terminal);
        Log::setEchoEnabled(true);
        Log::setSink([this](const std::string& line) { m_sink.push_back(line); });
    }
    // Log must let go of the sink and the terminal here: the sink captures this fixture, and the
    // terminal's stream is closed a few lines further down.
    void TearDown() override {
        Log::closeFile();
        Log::setVerbose(false);
        Log::setEchoEnabled(false);
        Log::setTerminal(nullptr);
        Log::setSink(nullptr);
        std::fclose(m_terminal);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Returns everything written since the start of the test, not just the newest lines. Reading
    // up to the end of the file also matters for the stream, since C allows a write straight after
    // a read only there.
    std::string terminal() {
        std::fflush(m_terminal);
        std::rewind(m_terminal);
        std::string text;
        for (int c; (c = std::fgetc(m_terminal)) != EOF;) text += char(c);
        return text;
    }
    void writeOneOfEach() {
        log("used  time :%d ", 3);
        logWarning("picture not found: %s", "a.png");
        logError("cannot write the settings file %s", "s.json");
    }

    std::string m_dir;
    std::FILE* m_terminal = nullptr;
    std::vector<std::string> m_sink;
};

TEST_F(LogTest, TheTerminalShowsWarningsAndErrorsAndDebugLinesOnlyWhenVerbose) {
    writeOneOfEach();
    EXPECT_EQ(terminal(), "warning: picture not found: a.png\nerror: cannot write the settings file s.json\n");
    EXPECT_EQ(m_sink, (std::vector<std::string>{"used  time :3 ", "picture not found: a.png",
                                                "cannot write the settings file s.json"}));

    Log::setVerbose(true);
    log("delete %d ", -1);
    // The newline in front of the text shows that a debug line has no prefix such as "warning: ".
    EXPECT_NE(terminal().find("\ndelete -1 \n"), std::string::npos);

    Log::setEchoEnabled(false);
    const std::string before = terminal();
    writeOneOfEach();
    EXPECT_EQ(terminal(), before);
    // Three lines, then one, then three more: the sink receives lines even while the echo is off.
    EXPECT_EQ(m_sink.size(), 7u);
}

TEST_F(LogTest, TheFileTakesEveryLineAndKeepsOneOldFileOnceFull) {
    const std::string path = m_dir + "game.log";
    ASSERT_TRUE(Log::openFile(path, 400));
    writeOneOfEach();
    // The log is still open here, so its lines must reach the disk without waiting for closeFile.
    std::string text = readAll(path);
    EXPECT_NE(text.find("--- log opened "), std::string::npos);
    EXPECT_NE(text.find("\nused  time :3 \nwarning: picture not found: a.png\nerror: cannot write"), std::string::npos)
        << text;

    // A later start appends; past the limit the file moves aside once and starts again.
    Log::closeFile();
    ASSERT_TRUE(Log::openFile(path, 400));
    for (int i = 0; i < 40; ++i) log("line %02d of a long battle", i);
    Log::closeFile();
    // Forty lines of 25 bytes make 1000, more than two files of at most 440 bytes can hold, so the
    // oldest lines are lost. The 40 bytes leave room for the line that crosses the limit.
    EXPECT_LE(fs::file_size(path), 400u + 40u);
    EXPECT_LE(fs::file_size(path + ".1"), 400u + 40u);
    EXPECT_FALSE(fs::exists(path + ".2"));
    EXPECT_NE(readAll(path).find("line 39 of a long battle"), std::string::npos);
    EXPECT_EQ(readAll(path).find("line 00"), std::string::npos);

    log("after closing");
    EXPECT_EQ(readAll(path).find("after closing"), std::string::npos);
}

TEST_F(LogTest, AFileThatCannotBeWrittenIsOneWarningAndTheLogGoesOn) {
    EXPECT_FALSE(Log::openFile(m_dir + "no-such-folder/game.log"));
    logError("still shown");
    EXPECT_EQ(terminal(), "warning: cannot write the log file " + m_dir + "no-such-folder/game.log\nerror: still shown\n");
}

}  // namespace
