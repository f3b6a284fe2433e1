#pragma once
// Where a battle's random draws start: the clock by default, or one fixed number for a run
// that can be replayed (the host's --seed). The choice holds for every battle of the process.

class BattleSeed {
public:
    // Every later battle starts its draws from `seed`.
    static void fix(long seed);
    // Back to seeding from the clock.
    static void release();
    static bool isFixed() { return s_fixed; }
    // Seeds the battle's generators; called once by each battle's set-up.
    static void seedDraws();

private:
    static bool s_fixed;
    static long s_seed;
};
