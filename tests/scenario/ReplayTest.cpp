// A run of the game is replayed from its seed and its touch script: the same command line
// twice draws the same last frame, pixel for pixel.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ia-replay-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern + "/";
        // Charges now and then through the first seconds of play, so that collisions, coins
        // and the enemies' wandering all shape the last frame.
        std::ofstream script(m_dir + "touches.txt");
        for (int frame = 260; frame < 560; frame += 45) {
            script << frame << " down 480 320\n" << frame + 20 << " up 480 320\n";
        }
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Plays level 3 with `seed` from a fresh data folder; the last frame goes to `shot`.
    void play(long seed, const std::string& shot) {
        const std::string data = m_dir + "data-" + shot;
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(IA_TEST_GAME) +
                              "' --resources '" + IA_TEST_RESOURCE_ROOT +
                              "' --offscreen --frames 600 --battle 3" + " --seed " + std::to_string(seed) +
                              " --touches '" + m_dir + "touches.txt'" + " --data-dir '" + data +
                              "' --screenshot '" + m_dir + shot + "' >/dev/null 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    }
    // True when the two pictures have the same size and the same pixels.
    bool samePixels(const std::string& a, const std::string& b) {
        SDL_Surface* first = IMG_Load((m_dir + a).c_str());
        SDL_Surface* second = IMG_Load((m_dir + b).c_str());
        bool same = first && second && first->w == second->w && first->h == second->h &&
                    first->format->format == second->format->format;
        for (int y = 0; same && y < first->h; ++y) {
            const auto* rowA = static_cast<const unsigned char*>(first->pixels) + y * first->pitch;
            const auto* rowB = static_cast<const unsigned char*>(second->pixels) + y * second->pitch;
            same = std::memcmp(rowA, rowB, std::size_t(first->w) * first->format->BytesPerPixel) == 0;
        }
        if (first) SDL_FreeSurface(first);
        if (second) SDL_FreeSurface(second);
        return same;
    }
    std::string m_dir;
};

TEST_F(ReplayTest, OneSeedAndOneScriptReplayTheSameGame) {
    play(7, "first.png");
    play(7, "again.png");
    EXPECT_TRUE(samePixels("first.png", "again.png"));
    // The seed is what makes them alike: another one plays another game.
    play(8, "other.png");
    EXPECT_FALSE(samePixels("first.png", "other.png"));
}

}  // namespace
