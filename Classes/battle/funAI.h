#pragma once
// The enemies' thinking: a small state machine on the enemy's mode, run once per frame for
// every enemy while the battle is played. An enemy stands and spins until it faces the
// player within sight, then charges; out of the attack rectangle or out of sight it turns
// to a random point near the map centre and runs there.

class GameScene;
class Ball;

// The think function of every enemy.
void funAI(GameScene* game, Ball* enemy);
// The steps of modes 0 (stand), 3 (attack), 1 (idle) and 9 (navigate).
void standProcess(GameScene* game, Ball* enemy);
void attackProcess(GameScene* game, Ball* enemy);
void idleProcess(GameScene* game, Ball* enemy);
void naviProcess(GameScene* game, Ball* enemy);
// Think functions that only push along the facing (kinds 2, 3 and 4); no enemy uses them.
void funAI2(GameScene* game, Ball* enemy);
void funAI3(GameScene* game, Ball* enemy);
void funAI4(GameScene* game, Ball* enemy);
