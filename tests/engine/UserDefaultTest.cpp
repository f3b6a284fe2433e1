/*
 * Checks that the settings store answers from memory, writes settings.json only as a whole
 * document, and recovers what it can from a damaged file. Destroying the shared instance and
 * fetching it again stands for a restart, so a test that needs a prepared file writes it before
 * fetching the instance that is to read it. Some tests run the engine, whose frame ends pass
 * changes to a writer thread; they wait for that thread before expecting exact contents. The known
 * keys, the log sink and the writable path are shared by the process as well.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include <nlohmann/json.hpp>

#include "EngineTestEnv.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/UserDefault.h"

namespace fs = std::filesystem;
using engine::UserDefault;

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Directory order is unspecified, so the names are sorted. Tests rely on it: "settings.json" sorts
// before "settings.json.corrupt-...", which puts the copy kept aside at index 1.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testenv::makeTempDir();
        ASSERT_FALSE(m_dir.empty());
        engine::Log::setEchoEnabled(false);
        engine::Log::setSink([this](const std::string& line) { m_log.push_back(line); });
        // Must come before the first getInstance() of a test, as the store takes its file from
        // this folder.
        engine::FileUtils::getInstance()->setWritablePath(m_dir);
    }
    void TearDown() override {
        // Destroying the store can still write pending changes, so it goes before the folder is
        // removed; the next test then starts with a new instance in its own folder.
        UserDefault::destroyInstance();
        // Known keys are set on the class and not on the instance, so they would otherwise carry
        // over into the next test.
        UserDefault::setKnownKeys({});
        engine::Log::setSink(nullptr);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string settingsPath() const { return m_dir + "settings.json"; }

    std::string m_dir;
    std::vector<std::string> m_log;
};

TEST_F(UserDefaultTest, ValuesSurviveARestartAndMissingKeysGiveTheirDefaults) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFilePath(), settingsPath());
    store->setIntegerForKey("InsectCurrentLevel", 7);
    // The smallest 32-bit int, written as a difference because 2147483648 does not fit an int
    // literal.
    store->setIntegerForKey("negative", -2147483647 - 1);
    store->setBoolForKey("Skarnel_bSound", false);
    store->setFloatForKey("volume", 0.25f);
    store->setStringForKey("Skarnel_Skill_Tree", "011111111");
    // Quotes, a line break and a backslash all need escaping in JSON, so this value checks the way
    // out and back.
    store->setStringForKey("quoted", "a \"b\"\n\\c");

    // There was no flush, so destroying the instance has to save the pending changes by itself.
    UserDefault::destroyInstance();
    store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("InsectCurrentLevel"), 7);
    EXPECT_EQ(store->getIntegerForKey("negative"), -2147483647 - 1);
    // The default is the opposite of the stored value; a lost key would show up as true.
    EXPECT_FALSE(store->getBoolForKey("Skarnel_bSound", true));
    EXPECT_FLOAT_EQ(store->getFloatForKey("volume"), 0.25f);
    EXPECT_EQ(store->getStringForKey("Skarnel_Skill_Tree"), "011111111");
    EXPECT_EQ(store->getStringForKey("quoted"), "a \"b\"\n\\c");
    EXPECT_EQ(store->getIntegerForKey("never written", 1), 1);
    EXPECT_EQ(store->getIntegerForKey("never written"), 0);
    EXPECT_TRUE(store->getBoolForKey("never written", true));
    // Reading with a default must not create the key.
    EXPECT_FALSE(store->hasKey("never written"));

    // A deletion is a change like any other and has to reach the disk on its own.
    store->deleteValueForKey("InsectCurrentLevel");
    UserDefault::destroyInstance();
    EXPECT_FALSE(UserDefault::getInstance()->hasKey("InsectCurrentLevel"));
    EXPECT_TRUE(m_log.empty());
}

// A batch of changes is read back from memory at once and reaches the disk in one write.
TEST_F(UserDefaultTest, ABatchOfWritesIsReadBackAtOnceAndOnDiskAfterOneFlush) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("Skarnel_Day", 12);
    store->setIntegerForKey("Skarnel_Day", 13);
    store->setStringForKey("Skarnel_Skill_Tree", "011111111");
    EXPECT_EQ(store->getIntegerForKey("Skarnel_Day"), 13);
    EXPECT_TRUE(store->hasPendingChanges());
    // Setters change memory only; no file exists until the flush.
    EXPECT_FALSE(fs::exists(settingsPath()));

    store->flush();
    EXPECT_FALSE(store->hasPendingChanges());
    auto onDisk = nlohmann::json::parse(readFile(settingsPath()));
    EXPECT_EQ(onDisk["Skarnel_Day"], 13);
    EXPECT_EQ(onDisk["Skarnel_Skill_Tree"], "011111111");
    // Anything else in the folder would be a leftover of the write.
    EXPECT_EQ(filesIn(m_dir), std::vector<std::string>{"settings.json"});

    // Nothing changed: no write (the file is not even touched).
    fs::remove(settingsPath());
    // The file has just been deleted, so a write would bring it back. Setting 13 over 13 does not
    // count as a change.
    store->setIntegerForKey("Skarnel_Day", 13);
    store->flush();
    EXPECT_FALSE(fs::exists(settingsPath()));
}

// The director hands each frame's changes to the writer thread without waiting;
// flushPending() and a shutdown wait for them. However fast the frames come, the file is
// always one whole document, never older than one seen before, and ends as the last one.
TEST_F(UserDefaultTest, ChangesOfEachFrameReachTheDiskWholeAndInOrder) {
    engine::RuntimeOptions options;
    options.writablePath = m_dir;
    ASSERT_TRUE(engine::Runtime::init(options));
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("InsectCurrentLevel", 4);
    engine::Runtime::stepFrame();
    // Pending changes count as handed over once the frame has ended, which may be before they are
    // on disk; hence the wait in the next step.
    EXPECT_FALSE(store->hasPendingChanges());
    UserDefault::flushPending();
    EXPECT_EQ(nlohmann::json::parse(readFile(settingsPath()))["InsectCurrentLevel"], 4);

    // Length and letter both depend on the frame, so text from two writes cannot pass for one.
    // Frame 27, for example, gives 20027 times the letter b, as 27 % 26 is 1.
    const auto bigText = [](int frame) { return std::string(20000 + frame, char('a' + frame % 26)); };
    int lastSeen = -1;
    for (int frame = 0; frame < 40; ++frame) {
        store->setIntegerForKey("frame", frame);
        store->setStringForKey("big", bigText(frame));
        engine::Runtime::stepFrame();
        // With exceptions turned off, a half-written file parses to a discarded value, which is
        // not an object and fails the assertion with the frame number.
        auto seen = nlohmann::json::parse(readFile(settingsPath()), nullptr, false);
        ASSERT_TRUE(seen.is_object()) << "frame " << frame;
        // Until the first write of this loop lands, the file is still the earlier document, which
        // has no frame key.
        if (!seen.contains("frame")) continue;
        const int written = seen["frame"].get<int>();
        // Equal is allowed: the writer may lag behind and the same document may be seen in several
        // frames.
        EXPECT_GE(written, lastSeen) << "frame " << frame;
        EXPECT_EQ(seen["big"], bigText(written));
        lastSeen = written;
    }
    UserDefault::flushPending();
    auto last = nlohmann::json::parse(readFile(settingsPath()));
    EXPECT_EQ(last["frame"], 39);
    EXPECT_EQ(last["big"], bigText(39));
    EXPECT_EQ(filesIn(m_dir), std::vector<std::string>{"settings.json"});

    store->setIntegerForKey("InsectCurrentLevel", 5);
    engine::Runtime::stepFrame();
    // No flushPending() here: shutdown itself has to get the last frame's change onto the disk.
    engine::Runtime::shutdown();
    EXPECT_EQ(nlohmann::json::parse(readFile(settingsPath()))["InsectCurrentLevel"], 5);
}

// What a damaged file keeps: every value that can still be read, each lost key in its own
// log line; the file as it was is kept aside and the values read are written back at once.
struct DamagedCase {
    const char* what;
    std::string text;
    // The full set of values expected to survive. The rewritten document must have exactly this
    // many keys.
    std::map<std::string, int> kept;
    // Keys that were recognised but whose value was lost; each needs exactly one log line saying
    // so.
    std::vector<std::string> droppedKeys;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.what; }

class DamagedSettingsTest : public UserDefaultTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, KeepsWhatCanBeRead) {
    const DamagedCase& c = GetParam();
    writeFile(settingsPath(), c.text);
    UserDefault* store = UserDefault::getInstance();
    // No case stores -1, so a key that was lost cannot be taken for one that was kept.
    for (const auto& [key, value] : c.kept) EXPECT_EQ(store->getIntegerForKey(key, -1), value) << key;
    for (const std::string& key : c.droppedKeys) {
        EXPECT_FALSE(store->hasKey(key)) << key;
        int lines = 0;
        // Adds 1 for each matching line. The quotes around the key keep a short one such as "a"
        // from matching inside a longer name.
        for (const std::string& line : m_log) lines += line.find("\"" + key + "\" dropped") != std::string::npos;
        EXPECT_EQ(lines, 1) << key;
    }
    std::vector<std::string> files = filesIn(m_dir);
    ASSERT_EQ(files.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests for the prefix; what
    // follows it in the name is left open.
    EXPECT_EQ(files[1].rfind("settings.json.corrupt-", 0), 0u) << files[1];
    // The copy has to equal the damaged file byte for byte, so nothing the recovery gave up is
    // lost.
    EXPECT_EQ(readFile(m_dir + files[1]), c.text);
    // Written back: the next start reads the same values from a whole file, with no word.
    auto document = nlohmann::json::parse(readFile(settingsPath()), nullptr, false);
    ASSERT_TRUE(document.is_object());
    // Dropped keys must be absent from the new document, not present with a null or a default.
    EXPECT_EQ(document.size(), c.kept.size());
    UserDefault::destroyInstance();
    // The recovery's own lines were expected; from here on any line means that the rewritten file
    // was found damaged again.
    m_log.clear();
    for (const auto& [key, value] : c.kept) EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(key, -1), value);
    EXPECT_TRUE(m_log.empty());
}

// Text cut off after a complete value loses nothing, while text cut inside a value loses that key.
// Garbage between lines or a missing comma costs no value. The random bytes hold a zero byte, so
// their length of 6 is given explicitly. An empty file counts as damaged too and is kept aside.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsTest,
    ::testing::Values(
        DamagedCase{"cut short in a value", "{\n  \"a\": 1,\n  \"b\": 2,\n  \"c\": \"tex", {{"a", 1}, {"b", 2}}, {"c"}},
        DamagedCase{"cut short after a value", "{\"keldor\": 500, \"Insect_levelNum\": 3", {{"keldor", 500}, {"Insect_levelNum", 3}}, {}},
        DamagedCase{"nested values", "{\n  \"a\": {\"x\": [1, {\"y\": 2}]},\n  \"b\": 2,\n  \"c\": [3]\n}\n", {{"b", 2}}, {"a", "c"}},
        DamagedCase{"a null", "{\"a\": null, \"b\": 2}", {{"b", 2}}, {"a"}},
        DamagedCase{"a garbled line", "{\n  \"a\": 1,\n  \"b\": tru e,\n  \"c\": 3\n}\n", {{"a", 1}, {"c", 3}}, {"b"}},
        DamagedCase{"a missing comma", "{\n  \"a\": 1\n  \"b\": 2\n}\n", {{"a", 1}, {"b", 2}}, {}},
        DamagedCase{"garbage lines", "{\n  \"a\": 1,\n@@@@\n  \"b\": 2\n}\n", {{"a", 1}, {"b", 2}}, {}},
        DamagedCase{"random bytes", std::string("\x89\x01\xff{\0\x13", 6), {}, {}},
        DamagedCase{"not an object", "[1, 2, 3]", {}, {}},
        DamagedCase{"empty", "", {}, {}}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) {
        // Test names may hold only letters, digits and underscores, so "a null" becomes "a_null".
        // The names in the list must still differ after this.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Found by the settings fuzz target: a garbled line that is read again from its start after
// a later line was reached once overran the line count.
TEST_F(UserDefaultTest, ALineReadAgainAfterALaterOneFailedIsCountedBackwards) {
    // The text contains zero bytes, so its length is passed explicitly. The literal is split after
    // \x00 because the e that follows is a hex digit and would be read as part of the escape.
    const std::string text(
        "{\n  \"CURRENT_SCENCE\": 103,\n  \"InsectCurren\xda\x00" "evel\": 150,\n  \"Insect_LevelData_14,\" \n:19  "
        "\"SPECIAL_LEVEL\": 0,\n  \"Skarnel_CurrentGold\": 3,\n  \"Skarnel_OS_I \"CURRENT_SCENCE\": 102,PAD\": 0,\n"
        "  \"\": 0,\n  \"Skarnel_Skill\": true\n}\n_Skill\": true\n}\xb0\x14\x03\x00p`\x00\x00\n",
        241);
    writeFile(settingsPath(), text);
    UserDefault* store = UserDefault::getInstance();
    // Both values stand after the first garbled line, so reading must have picked up again behind
    // it.
    EXPECT_EQ(store->getIntegerForKey("Skarnel_CurrentGold"), 3);
    EXPECT_TRUE(store->getBoolForKey("Skarnel_Skill"));
    EXPECT_EQ(filesIn(m_dir).size(), 2u);
}

TEST_F(UserDefaultTest, ValuesOfTheWrongTypeForAKnownKeyReadAsTheirDefaultAndAreReported) {
    // The last entry, with its extra true, stands for each key that begins with "stars_", as the
    // numbered keys below show.
    UserDefault::setKnownKeys({{"level", UserDefault::ValueType::Integer},
                               {"sound", UserDefault::ValueType::Boolean},
                               {"tree", UserDefault::ValueType::Text},
                               {"stars_", UserDefault::ValueType::Integer, true}});
    // Mismatches of several kinds: a number in quotes, 1 for a boolean, a number for a text, a
    // fraction, and an integer too large for int. "other" is not a known key and has no type to
    // violate, so it is kept.
    writeFile(settingsPath(),
              "{\"level\": \"3\", \"sound\": 1, \"tree\": 5, \"stars_4\": 2.5, \"stars_5\": 3,"
              " \"stars_6\": 99999999999, \"other\": \"kept\"}");
    UserDefault* store = UserDefault::getInstance();
    // The stored "3" is not converted; the caller's default comes back.
    EXPECT_EQ(store->getIntegerForKey("level", 1), 1);
    EXPECT_TRUE(store->getBoolForKey("sound", true));
    EXPECT_EQ(store->getStringForKey("tree", "d"), "d");
    EXPECT_EQ(store->getIntegerForKey("stars_4"), 0);
    EXPECT_EQ(store->getIntegerForKey("stars_5"), 3);
    EXPECT_EQ(store->getIntegerForKey("stars_6"), 0);
    EXPECT_EQ(store->getStringForKey("other"), "kept");
    for (const char* key : {"level", "sound", "tree", "stars_4", "stars_6"}) {
        int lines = 0;
        // Matches only at the start of a line. The space after the key ends it, so that one key
        // cannot match a longer one.
        for (const std::string& line : m_log) lines += line.find(std::string("setting ") + key + " ") == 0;
        EXPECT_EQ(lines, 1) << key;
    }
    // Wrong types alone are enough for the original file to be kept aside.
    EXPECT_EQ(filesIn(m_dir).size(), 2u);
}

TEST_F(UserDefaultTest, AnOversizedFileIsTrimmedToTheKnownKeysSoWritesStayCheap) {
    UserDefault::setKnownKeys({{"level", UserDefault::ValueType::Integer}});
    nlohmann::json big = {{"level", 7}};
    // Each entry takes at least 51 bytes as JSON, so 40000 of them come to more than 2,000,000
    // bytes.
    for (int i = 0; i < 40000; ++i) big["junk" + std::to_string(i)] = std::string(40, 'x');
    writeFile(settingsPath(), big.dump());
    // Guards the test's own premise: if the limit were raised above this size, the checks below
    // would no longer test trimming.
    ASSERT_GT(fs::file_size(settingsPath()), UserDefault::kMaxFileBytes);
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("level"), 7);
    EXPECT_FALSE(store->hasKey("junk1"));
    // There was no setter and no flush, so the trimmed file was written by the start itself.
    EXPECT_LT(fs::file_size(settingsPath()), 100u);
    int trimmed = 0;
    for (const std::string& line : m_log) trimmed += line.find("trimmed to the keys the game knows") != std::string::npos;
    EXPECT_EQ(trimmed, 1);
    // The whole file is kept aside.
    std::vector<std::string> files = filesIn(m_dir);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_GT(fs::file_size(m_dir + files[1]), UserDefault::kMaxFileBytes);
}

TEST_F(UserDefaultTest, ASecondDamagedFileNeverReplacesTheFirstOneKeptAside) {
    for (const char* text : {"not json", "[1, 2, 3]", "{\"nested\": {\"a\": 1}}"}) {
        writeFile(settingsPath(), text);
        // The new text is already in place when the previous round's instance is destroyed. That
        // instance has nothing pending and must not write over it.
        UserDefault::destroyInstance();
        EXPECT_FALSE(UserDefault::getInstance()->hasKey("nested"));
    }
    std::vector<std::string> files = filesIn(m_dir);
    // One settings.json and a separate copy for each of the three damaged files.
    ASSERT_EQ(files.size(), 4u);
    std::vector<std::string> contents;
    for (const auto& name : files)
        if (name != "settings.json") contents.push_back(readFile(m_dir + name));
    // The names of the copies say nothing here about which text they hold, so the contents are
    // compared in sorted order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"[1, 2, 3]", "not json", "{\"nested\": {\"a\": 1}}"}));
}

// A process killed at any moment of a write leaves the old or the new file, whole.
TEST_F(UserDefaultTest, AKilledWriterLeavesAWholeFile) {
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefault* store = UserDefault::getInstance();
            // The child never leaves this loop by itself, so it cannot run on into the rest of the
            // test; only the kill ends it.
            for (int i = 0;; ++i) {
                // One letter repeated, with letter and length changing from write to write, so
                // that a mix of two writes can be told from a whole one.
                store->setStringForKey("big", std::string(200000 + i % 7, char('a' + i % 26)));
                store->flush();
            }
        }
        // Waits of 30, 50, 70, 90 and 110 ms let the kill fall at different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 20 * round));
        // SIGKILL cannot be caught, so the child gets no chance to finish a write or tidy up.
        kill(child, SIGKILL);
        // Reaps the child and makes sure it is gone before its file is read.
        waitpid(child, nullptr, 0);

        std::string text = readFile(settingsPath());
        if (text.empty()) continue;  // killed before the first write finished
        auto document = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(document.is_object()) << "round " << round;
        std::string big = document["big"].get<std::string>();
        // No character differs from the first one, so the text comes from a single write.
        EXPECT_EQ(big.find_first_not_of(big[0]), std::string::npos);
    }
    // The next start clears what the killed writer left behind.
    UserDefault::getInstance();
    // Temporary files of a write that was cut off must be gone after the start, and without a log
    // line.
    for (const auto& name : filesIn(m_dir)) EXPECT_EQ(name, "settings.json");
    EXPECT_TRUE(m_log.empty());
}

// Written at once or at a frame's end (then told at a later frame's end, on the main thread),
// each failed write is logged once and not tried again until the next change.
TEST_F(UserDefaultTest, AFailedWriteIsLoggedOnceAndKeepsTheValueInMemory) {
    engine::RuntimeOptions options;
    options.writablePath = m_dir;
    ASSERT_TRUE(engine::Runtime::init(options));
    UserDefault* store = UserDefault::getInstance();
    // Drops whatever start-up logged, so that the counts below begin at zero.
    m_log.clear();
    // The writable folder turns into a file: nothing can be written there.
    fs::remove_all(m_dir);
    // m_dir ends in a slash; without it the same path can name a plain file.
    const std::string folder = m_dir.substr(0, m_dir.size() - 1);
    writeFile(folder, "x");
    store->setIntegerForKey("keldor", 10);
    store->flush();
    EXPECT_EQ(store->getIntegerForKey("keldor"), 10);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("cannot write the settings file " + settingsPath()), std::string::npos) << m_log[0];

    // The new value allows one more attempt. Five frames follow but only one line is added, so the
    // frames after the failure do not try again.
    store->setIntegerForKey("keldor", 11);
    for (int i = 0; i < 5; ++i) engine::Runtime::stepFrame();
    UserDefault::flushPending();
    EXPECT_EQ(store->getIntegerForKey("keldor"), 11);
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_EQ(m_log[1], m_log[0]);
    // Shutdown does not repeat the failed write either, or there would be a third line.
    engine::Runtime::shutdown();
    EXPECT_EQ(m_log.size(), 2u);
    // The path is a file now and not the folder that TearDown expects, so it is removed here.
    fs::remove(folder);
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheFileIsReportedAndLeftAlone) {
    fs::create_directory(settingsPath());
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("keldor", 10);
    store->flush();
    EXPECT_EQ(store->getIntegerForKey("keldor"), 10);
    // One line in all, for both the start that met the folder and the flush that could not write.
    EXPECT_EQ(m_log.size(), 1u);
    EXPECT_TRUE(fs::is_directory(settingsPath()));
}

// A caller that needs its values on disk learns whether they are; a write of the frame's end
// that fails is handed to the game on the main thread.
TEST_F(UserDefaultTest, AFailedWriteIsToldToTheCallerAndToTheFailureHandler) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("keldor", 1);
    EXPECT_TRUE(store->flush());
    std::thread::id toldOn;
    int told = 0;
    // The handler refers to local variables, so it has to be cleared before this test returns.
    UserDefault::setWriteFailedHandler([&] {
        toldOn = std::this_thread::get_id();
        ++told;
    });
    // A folder with a file in it where the file was: nothing can be renamed over it.
    fs::remove(settingsPath());
    fs::create_directory(settingsPath());
    std::ofstream(settingsPath() + "/inside") << "x";
    store->setIntegerForKey("keldor", 2);
    EXPECT_FALSE(store->flush());
    // A failed flush is reported by its return value alone; the handler is for writes made in the
    // background.
    EXPECT_EQ(told, 0);
    // A failed write waits for the next change, so a new value is needed to set the writer thread
    // going.
    store->setIntegerForKey("keldor", 3);
    // Frame ends, until the writer thread has failed and a frame's end has told it.
    for (int frame = 0; frame < 200 && told == 0; ++frame) {
        // The failure is told by a later call of this function and not by the writer thread, which
        // is why it is called repeatedly. The 200 rounds of 10 ms bound the wait to about two
        // seconds.
        UserDefault::writePendingInBackground();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(toldOn, std::this_thread::get_id());
    UserDefault::setWriteFailedHandler(nullptr);
    fs::remove_all(settingsPath());
}

TEST_F(UserDefaultTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    UserDefault* store = UserDefault::getInstance();
    store->setFloatForKey("speed", 2.f);
    // JSON has no form for infinity, so the setter refuses it with one log line and the earlier 2
    // stays in place.
    store->setFloatForKey("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(m_log.size(), 1u);
    UserDefault::destroyInstance();
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("speed"), 2.f);
    // The restart adds no line, which shows that the file on disk was readable and of the right
    // type.
    EXPECT_EQ(m_log.size(), 1u);
}

}  // namespace
