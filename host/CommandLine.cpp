/*
 * Turns the program's arguments into a HostOptions, or into a one-line error. The kOptions table
 * drives both the parser and the help text: a row names an option, says whether it takes a value
 * and points at the function that checks and stores it. parseCommandLine fills a local HostOptions
 * argument by argument, then checks the rules between options, and hands the result over only when
 * everything passed. toRuntimeOptions and toRunOptions then pick out what the engine needs at
 * start-up and for the run.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

using Apply = bool (*)(HostOptions& options, const std::string& value, std::string& error);

// One command-line option. A new option is one more row in kOptions.
struct OptionSpec {
    const char* name;
    /// nullptr for a flag without value.
    const char* valueName;
    const char* help;
    // Checks the value and stores it in the options, or returns false with `error` set. Flags are
    // called with an empty value.
    Apply apply;
};

// Accepts decimal digits only, from 1 to 2147483647, and leaves `out` untouched on failure. The
// first character is tested because strtol skips leading blanks and takes a sign: " 5" and "+5"
// are refused here, while "007" gives 7.
bool parsePositive(const std::string& text, int& out) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would make
    // a good number fail.
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    // `*end` catches trailing text, as in "12x". errno catches what overflows a long, and the
    // upper bound what fits a 64-bit long but not an int, such as 3000000000.
    if (*end != '\0' || errno != 0 || value <= 0 || value > 0x7fffffff) return false;
    out = int(value);
    return true;
}

bool applyHeadless(HostOptions& o, const std::string&, std::string&) {
    o.backend = engine::BackendKind::Headless;
    return true;
}

bool applyOffscreen(HostOptions& o, const std::string&, std::string&) {
    o.backend = engine::BackendKind::Offscreen;
    return true;
}

bool applyFrames(HostOptions& o, const std::string& value, std::string& error) {
    if (parsePositive(value, o.frames)) return true;
    error = "--frames needs a positive whole number, got \"" + value + "\"";
    return false;
}

bool applyScreenshot(HostOptions& o, const std::string& value, std::string& error) {
    fs::path folder = fs::path(value).parent_path();
    std::error_code ec;
    // A bare name such as "shot.png" has an empty parent path and means the current folder, so
    // only a named folder has to exist.
    if (value.empty() || (!folder.empty() && !fs::is_directory(folder, ec))) {
        error = "--screenshot: no folder to write \"" + value + "\" into";
        return false;
    }
    o.screenshotPath = value;
    return true;
}

bool applySize(HostOptions& o, const std::string& value, std::string& error) {
    const int kLargest = 16384;
    std::size_t x = value.find('x');
    int width = 0, height = 0;
    // The missing 'x' must be tested first: npos + 1 wraps to 0, and the whole text would be read
    // as the height. "960x640" splits into 960 and 640; "960x640x2" fails because "640x2" has
    // trailing text.
    if (x == std::string::npos || !parsePositive(value.substr(0, x), width) ||
        !parsePositive(value.substr(x + 1), height) || width > kLargest || height > kLargest) {
        error = "--size needs WIDTHxHEIGHT in pixels (at most " + std::to_string(kLargest) + " each), got \"" +
                value + "\"";
        return false;
    }
    o.width = width;
    o.height = height;
    return true;
}

bool applyDataDir(HostOptions& o, const std::string& value, std::string& error) {
    std::error_code ec;
    // A folder that does not exist yet passes, since main creates it later. Only an empty name or
    // something there that is not a folder is refused.
    if (value.empty() || (fs::exists(value, ec) && !fs::is_directory(value, ec))) {
        error = "--data-dir: \"" + value + "\" is not a folder";
        return false;
    }
    o.dataDir = value;
    return true;
}

bool applyResources(HostOptions& o, const std::string& value, std::string& error) {
    std::error_code ec;
    if (value.empty() || !fs::is_directory(value, ec)) {
        error = "--resources: no folder \"" + value + "\"";
        return false;
    }
    o.resourceDir = value;
    return true;
}

bool applyTouches(HostOptions& o, const std::string& value, std::string& error) {
    std::error_code ec;
    std::ifstream in(value, std::ios::binary);
    // The file type is checked as well as the stream, because on some platforms a folder can be
    // opened as a stream.
    if (value.empty() || !fs::is_regular_file(value, ec) || !in) {
        error = "--touches: cannot read \"" + value + "\"";
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string scriptError;
    if (!engine::parseTouchScript(text, o.touches, scriptError)) {
        error = "--touches " + value + ": " + scriptError;
        return false;
    }
    o.touchesPath = value;
    return true;
}

bool applyBattle(HostOptions& o, const std::string& value, std::string& error) {
    if (parsePositive(value, o.battleLevel)) return true;
    error = "--battle needs a level number above 0, got \"" + value + "\"";
    return false;
}

bool applySeed(HostOptions& o, const std::string& value, std::string& error) {
    int seed = 0;
    // parsePositive refuses 0, so "0" is let in by itself and `seed` keeps its initial 0.
    // seedGiven is what tells that seed from no seed at all.
    if (value == "0" || parsePositive(value, seed)) {
        o.seedGiven = true;
        o.seed = seed;
        return true;
    }
    error = "--seed needs a whole number from 0 up, got \"" + value + "\"";
    return false;
}

bool applyVerbose(HostOptions& o, const std::string&, std::string&) {
    o.verbose = true;
    return true;
}

bool applyHelp(HostOptions& o, const std::string&, std::string&) {
    o.help = true;
    return true;
}

const OptionSpec kOptions[] = {
    {"--headless", nullptr, "run without drawing anything (no display needed)", applyHeadless},
    {"--offscreen", nullptr, "draw into memory instead of a window (no display needed)", applyOffscreen},
    {"--frames", "N", "run N frames of 1/60 s, then exit (in a window at real time, else as fast as possible)",
     applyFrames},
    {"--screenshot", "FILE", "save the last frame as a PNG (of the window, or of the offscreen frame)",
     applyScreenshot},
    {"--size", "WxH", "frame size in pixels (default 960x640)", applySize},
    {"--data-dir", "DIR", "the player's data folder (created if missing)", applyDataDir},
    {"--resources", "DIR", "the game's resource folder", applyResources},
    {"--touches", "FILE", "play a script of timed touches: lines of \"frame down|move|up x y\"", applyTouches},
    {"--battle", "N", "testing: choose level N and start in its battle, not the home screen", applyBattle},
    {"--seed", "N", "testing: the battles' random draws start from N, not the clock (a replayable run)", applySeed},
    {"--verbose", nullptr, "show the debug lines on the terminal too (they always go to the log file)", applyVerbose},
    {"--help", nullptr, "show this help", applyHelp},
};

// Names must match exactly; nullptr means there is no such option.
const OptionSpec* findOption(const std::string& name) {
    for (const OptionSpec& spec : kOptions)
        if (name == spec.name) return &spec;
    return nullptr;
}

// Rules between options, checked once all are read.
bool checkCombination(const std::set<std::string>& seen, std::string& error) {
    // Looks at the names given, not at the parsed backend: the backend holds only the last choice
    // applied, so the conflict would no longer show there.
    if (seen.count("--headless") && seen.count("--offscreen")) {
        error = "--headless and --offscreen exclude each other";
        return false;
    }
    if (seen.count("--screenshot") && seen.count("--headless")) {
        error = "--screenshot needs a drawing backend: it cannot be used with --headless";
        return false;
    }
    return true;
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    // Filled in place of `options`, so the caller's object stays unchanged when any later argument
    // fails.
    HostOptions parsed;
    std::set<std::string> seen;
    for (int i = 1; i < argc; ++i) {
        // Building a std::string from a null pointer is undefined, so a null entry is read as
        // empty text and ends as an unexpected argument.
        std::string argument = argv[i] ? argv[i] : "";
        std::string name = argument, value;
        std::size_t equals = argument.find('=');
        // Only arguments starting with "--" are split, and at the first '=': "--data-dir=a=b"
        // gives the value "a=b".
        bool inlineValue = argument.rfind("--", 0) == 0 && equals != std::string::npos;
        if (inlineValue) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        const OptionSpec* spec = findOption(name);
        if (!spec) {
            error = argument.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument \"" + argument + "\"";
            return false;
        }
        // The name is stored without its value, so "--frames=5 --frames 6" counts as a repeat.
        if (!seen.insert(name).second) {
            error = name + " is given twice";
            return false;
        }
        if (spec->valueName && !inlineValue) {
            if (i + 1 >= argc) {
                error = name + " needs a value (" + spec->valueName + ")";
                return false;
            }
            // The next argument is the value whatever it looks like; advancing i keeps the loop
            // from reading it again as an option.
            value = argv[++i] ? argv[i] : "";
        } else if (!spec->valueName && inlineValue) {
            error = name + " takes no value";
            return false;
        }
        // The first failure ends the parse, so a --help further along does not hide a bad value
        // before it.
        if (!spec->apply(parsed, value, error)) return false;
    }
    if (!checkCombination(seen, error)) return false;
    options = std::move(parsed);
    return true;
}

std::string commandLineUsage() {
    std::string text = "usage: insect-arena [options]\n"
                       "Without --headless or --offscreen the game opens in a window.\n\n";
    for (const OptionSpec& spec : kOptions) {
        std::string left = std::string("  ") + spec.name + (spec.valueName ? std::string(" ") + spec.valueName : "");
        // Pads the left column so that the help texts line up. The test keeps resize from cutting
        // an entry longer than 22 characters.
        if (left.size() < 22) left.resize(22, ' ');
        text += left + " " + spec.help + "\n";
    }
    text += "\nThe player's data (settings.json, the game database db.db) and the log file insect-arena.log\n"
            "live in $XDG_DATA_HOME/insect-arena/ (default ~/.local/share/insect-arena/), or in --data-dir.\n";
    return text;
}

// The verbose flag, the battle level and the seed are not carried over here; main reads them from
// HostOptions itself.
engine::RuntimeOptions toRuntimeOptions(const HostOptions& options) {
    engine::RuntimeOptions runtime;
    runtime.backend = options.backend;
    runtime.width = options.width;
    runtime.height = options.height;
    runtime.resourceRoot = options.resourceDir;
    runtime.writablePath = options.dataDir;
    runtime.logFileName = "insect-arena.log";
    return runtime;
}

engine::RunOptions toRunOptions(const HostOptions& options) {
    engine::RunOptions run;
    run.frames = options.frames;
    run.screenshotPath = options.screenshotPath;
    run.touches = options.touches;
    return run;
}
