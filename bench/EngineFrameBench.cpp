// One frame of the director with 10,000 nodes, each repeating a sequence of a move, a scale,
// a delay and a callback: the cost of the scheduler and the action manager, with no drawing.

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(BM_DirectorFrame10kNodes)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
