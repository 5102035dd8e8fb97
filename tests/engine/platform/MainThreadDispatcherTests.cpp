// The main-thread queue fed from other threads: work runs on the next frame,
// on the main thread, in each thread's order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "backend/headless/HeadlessDriver.h"
#include "engine/platform/MainThreadDispatcher.h"

using namespace engine;

TEST(MainThreadDispatcher, WorkFromOtherThreadsRunsOnTheNextFrameInOrder) {
    backend::HeadlessDriver d;
    std::vector<int> seen;
    std::thread::id mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < 100; ++i)
                MainThreadDispatcher::Enqueue([&, w, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainId;
                    seen.push_back(w * 1000 + i);
                });
        });
    }
    for (auto& t : workers)
        t.join();
    EXPECT_TRUE(seen.empty());
    d.Step();
    ASSERT_EQ(seen.size(), 400u);
    EXPECT_TRUE(allOnMain);
    // Each worker's items keep their order.
    for (int w = 0; w < 4; ++w) {
        int last = -1;
        for (int v : seen)
            if (v / 1000 == w) {
                EXPECT_GT(v, last);
                last = v;
            }
    }
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("queued failure"); });
    d.Step();
    EXPECT_TRUE(d.Logs().Contains("queued failure"));
}
