// One frame of the director with 10,000 nodes, each repeating a sequence of a move, a scale,
// a delay and a callback: the cost of the scheduler and the action manager, with no drawing.
// And the frame that replaces a scene of many animated nodes.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

void BM_DirectorFrame10kNodes(benchmark::State& state) {
    using namespace engine;
    Log::setEchoEnabled(false);
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->drawScene();

    const int nodeCount = int(state.range(0));
    long callbacks = 0;
    for (int i = 0; i < nodeCount; ++i) {
        Node* node = Node::create();
        node->setPosition(float(i % 100), float(i / 100));
        scene->addChild(node);
        // Staggered so that sequence steps end on different frames.
        float move = 0.2f + 0.01f * float(i % 7);
        node->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(move, Vec2(5.f, 0.f)), ScaleTo::create(0.3f, 1.5f),
                              DelayTime::create(0.1f), CallFunc::create([&callbacks] { ++callbacks; }),
                              MoveBy::create(move, Vec2(-5.f, 0.f)), ScaleTo::create(0.3f, 1.f)})));
    }
    director->mainLoop(1.f / 60.f);  // drains the creation pool

    for (auto _ : state) director->mainLoop(1.f / 60.f);

    state.counters["callbacks/frame"] =
        benchmark::Counter(double(callbacks) / double(state.iterations() + 1), benchmark::Counter::kDefaults);
    director->reset();
}

// The frame that replaces a scene of `range(0)` animated nodes with an empty one: every node
// leaves the tree, its actions are removed and it is destroyed. The floor is an ordinary frame
// of the same scene.
void BM_ReplaceAnimatedScene(benchmark::State& state) {
    using namespace engine;
    Log::setEchoEnabled(false);
    Director* director = Director::getInstance();
    director->reset();
    const int nodeCount = int(state.range(0));
    double ordinary = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = Scene::create();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        for (int i = 0; i < nodeCount; ++i) {
            Node* node = Node::create();
            scene->addChild(node);
            node->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(0.3f, Vec2(5.f, 0.f)), MoveBy::create(0.3f, Vec2(-5.f, 0.f))})));
            node->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
        }
        director->mainLoop(1.f / 60.f);
        auto begin = std::chrono::steady_clock::now();
        director->mainLoop(1.f / 60.f);
        ordinary = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        director->replaceScene(Scene::create());
        state.ResumeTiming();
        begin = std::chrono::steady_clock::now();
        director->mainLoop(1.f / 60.f);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["ordinary_frame_us"] = ordinary;
    director->reset();
}

}  // namespace

BENCHMARK(BM_DirectorFrame10kNodes)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAnimatedScene)
    ->Arg(4096)
    ->Arg(16384)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
