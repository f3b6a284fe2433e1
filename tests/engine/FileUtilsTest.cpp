/*
 * Checks how file names turn into full paths, how files are read and written whole, and where the
 * writable folder ends up. The first group builds a small tree in a fresh temporary folder and
 * points the shared FileUtils at it before each test. The last group instead sets environment
 * variables before it touches FileUtils at all, since the default folder follows from them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EngineTestEnv.h"
#include "engine/FileUtils.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read right after.
    std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = testenv::makeTempDir();
        // Stops before anything is written: with an empty root the paths below would be relative
        // and land in the working directory.
        ASSERT_FALSE(m_root.empty());
        // root/height_960/a.txt, root/extra/a.txt and b.txt, root/a.txt, root/c.txt
        writeFile(m_root + "height_960/a.txt", "search path 1");
        writeFile(m_root + "extra/a.txt", "search path 2");
        writeFile(m_root + "extra/b.txt", "only in 2");
        writeFile(m_root + "a.txt", "root");
        writeFile(m_root + "c.txt", "root only");
        fs::create_directories(m_root + "height_960/music");
        FileUtils::getInstance()->setResourceRoot(m_root);
        FileUtils::getInstance()->setSearchPaths({"height_960", "extra"});
    }
    void TearDown() override {
        // With an error code remove_all reports a file system failure there and does not throw out
        // of the teardown.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    std::string m_root;
};

TEST_F(FileUtilsTest, NamesResolveThroughTheSearchPathsInOrderThenTheRoot) {
    FileUtils* files = FileUtils::getInstance();
    struct Case {
        const char* name;
        std::string expected;
    };
    // a.txt exists in all three places and must come from the first search path, b.txt only in the
    // second, and c.txt only in the root, which is tried last.
    const Case cases[] = {
        {"a.txt", m_root + "height_960/a.txt"},
        {"b.txt", m_root + "extra/b.txt"},
        {"c.txt", m_root + "c.txt"},
        {"missing.txt", ""},
        {"music", ""},  // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(files->fullPathForFilename(c.name), c.expected) << c.name;

    EXPECT_TRUE(files->isFileExist("b.txt"));
    EXPECT_FALSE(files->isFileExist("missing.txt"));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "search path 1");
    // A missing file reads as an empty string, so a caller that must tell it from an empty file
    // has to ask isFileExist.
    EXPECT_EQ(files->getStringFromFile("missing.txt"), "");

    // An existing absolute path is used as it is; an absolute search path is not put under the root.
    EXPECT_EQ(files->fullPathForFilename(m_root + "c.txt"), m_root + "c.txt");
    EXPECT_EQ(files->fullPathForFilename(m_root + "nothing.txt"), "");
    files->setSearchPaths({m_root + "extra"});
    EXPECT_EQ(files->fullPathForFilename("a.txt"), m_root + "extra/a.txt");
    // With no search paths only the root is left, so the same name now finds the root's own copy.
    files->setSearchPaths({});
    EXPECT_EQ(files->fullPathForFilename("a.txt"), m_root + "a.txt");
}

TEST_F(FileUtilsTest, ARelativeRootGivesFullPathsThatResolveAgain) {
    FileUtils* files = FileUtils::getInstance();
    // The root ends in a slash and parent_path takes off just that: "/tmp/x/" becomes "/tmp/x".
    // Its parent "/tmp" is then the working directory and "x" the relative root.
    const fs::path root = fs::path(m_root).parent_path();
    ASSERT_EQ(::chdir(root.parent_path().c_str()), 0);
    files->setResourceRoot(root.filename().string());
    files->setSearchPaths({});
    const std::string full = files->fullPathForFilename("c.txt");
    ASSERT_FALSE(full.empty());
    // A relative result would be put under the root a second time, as in "x/x/c.txt", and not be
    // found.
    EXPECT_EQ(files->fullPathForFilename(full), full);
    EXPECT_EQ(files->getStringFromFile(full), "root only");
}

TEST_F(FileUtilsTest, WritesReplaceTheWholeFileAndReadBackByteForByte) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = m_root + "out.bin";
    // The length is given because the data holds a zero byte, where a plain C string would end: 6
    // + 1 + 4 + 1 = 12 bytes.
    std::string data("binary\0data\xff", 12);
    ASSERT_TRUE(files->writeStringToFile(data, path));
    std::vector<unsigned char> back = files->getDataFromFile(path);
    EXPECT_EQ(std::string(back.begin(), back.end()), data);
    // Five bytes over twelve: if the old content were not dropped, its tail would show up in the
    // next read.
    ASSERT_TRUE(files->writeStringToFile("short", path));
    EXPECT_EQ(files->getStringFromFile(path), "short");
    // Writing does not create folders, and a failed write leaves none behind.
    EXPECT_FALSE(files->writeStringToFile("x", m_root + "no/such/folder/out.bin"));
    EXPECT_FALSE(fs::exists(m_root + "no"));
    // No file with a temporary name may remain next to the target, neither after the good writes
    // nor after the failed one.
    for (const auto& entry : fs::directory_iterator(m_root))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(FileUtilsTest, TheWritableFolderIsCreatedWhenSet) {
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(m_root + "data/deeper");
    // The path comes back with a slash at its end, so a file name can be appended directly.
    EXPECT_EQ(files->getWritablePath(), m_root + "data/deeper/");
    EXPECT_TRUE(fs::is_directory(m_root + "data/deeper"));
}

// The default is computed when FileUtils is first used, so this relies on every test case
// running in its own process (as CTest runs them).
struct WritableDefaultCase {
    const char* name;
    const char* xdg;  // nullptr: unset; "@" stands for the temporary folder
    const char* expected;  // under the temporary folder
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the case name and not the raw bytes.
void PrintTo(const WritableDefaultCase& c, std::ostream* os) { *os << c.name; }

class WritableDefaultTest : public ::testing::TestWithParam<WritableDefaultCase> {};

TEST_P(WritableDefaultTest, FollowsXdgDataHomeElseHome) {
    const WritableDefaultCase& c = GetParam();
    const std::string temp = testenv::makeTempDir();
    ASSERT_FALSE(temp.empty());
    // Must come before the first getInstance call below, which fixes the default.
    setenv("HOME", (temp + "home").c_str(), 1);
    std::string xdg = c.xdg ? c.xdg : "";
    // "@xdg" becomes the temporary folder followed by "xdg", which makes it an absolute path.
    if (!xdg.empty() && xdg[0] == '@') xdg = temp + xdg.substr(1);
    // Tests the original pointer, not the string, because unset and set to an empty value are
    // separate cases that look alike in xdg.
    if (c.xdg)
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");

    std::string path = FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(path, temp + c.expected);
    EXPECT_TRUE(fs::is_directory(path));
    std::error_code ec;
    fs::remove_all(temp, ec);
}

// Only an absolute XDG_DATA_HOME counts. When it is unset, empty or relative, the folder goes
// under HOME.
INSTANTIATE_TEST_SUITE_P(
    Cases, WritableDefaultTest,
    ::testing::Values(WritableDefaultCase{"Unset", nullptr, "home/.local/share/insect-arena/"},
                      WritableDefaultCase{"Empty", "", "home/.local/share/insect-arena/"},
                      WritableDefaultCase{"Relative", "data", "home/.local/share/insect-arena/"},
                      WritableDefaultCase{"Absolute", "@xdg", "xdg/insect-arena/"}),
    [](const ::testing::TestParamInfo<WritableDefaultCase>& info) { return std::string(info.param.name); });

}  // namespace
