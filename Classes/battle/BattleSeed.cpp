#include "BattleSeed.h"

#include <cstdlib>
#include <ctime>

bool BattleSeed::s_fixed = false;
long BattleSeed::s_seed = 0;

void BattleSeed::fix(long seed) {
    s_fixed = true;
    s_seed = seed;
}

void BattleSeed::release() {
    s_fixed = false;
}

void BattleSeed::seedDraws() {
    if (!s_fixed) {
        srand48(long(std::time(nullptr)));
        return;
    }
    srand48(s_seed);
    // The enemies' wandering draws from the other C generator; a replay must fix it too.
    srand(unsigned(s_seed));
}
