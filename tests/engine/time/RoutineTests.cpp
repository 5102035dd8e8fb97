// Routines: waits in scaled and real time, frames, conditions, nesting, and how
// they stop with their component.
#include <gtest/gtest.h>

#include <stdexcept>

#include "backend/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// Runs coroutines on a component and checks the order, and often the frame, in which their steps
// happen. Each routine writes its progress into the recorder's event list, stamped with the frame
// count, while the test drives the frames by hand with Step or Advance. The fixture loads a fresh
// scene with one host object before each test, so the list starts empty. Starting a routine runs
// it at once up to its first wait; later steps need the driver to move on.
struct Recorder : Component {
    std::vector<std::string> events;
    void Mark(const std::string& e) { events.push_back(e + "@" + std::to_string(Time::FrameCount())); }
};

struct Fixture : ::testing::Test {
    backend::HeadlessDriver driver{{.registerScenes = [](Engine& e) {
        e.RegisterScene("Empty", 0, [](Scene& s) { s.CreateObject("Host")->AddComponent<Recorder>(); });
    }}};
    // Borrowed from the loaded scene, so it is valid only after SetUp has loaded it.
    Recorder* rec = nullptr;
    void SetUp() override {
        driver.LoadScene("Empty");
        rec = driver.Find("Host")->GetComponent<Recorder>();
    }
};

Routine Waits(Recorder* r) {
    r->Mark("start");
    co_await NextFrame{};
    r->Mark("next");
    co_await WaitForSeconds(0.5f);
    r->Mark("half");
    co_await WaitForSecondsRealtime(0.25f);
    r->Mark("real");
}

Routine Inner(Recorder* r) {
    r->Mark("inner-start");
    // One frame at the 60 frames per second the tests count on.
    co_await WaitForSeconds(1.0f / 60.0f);
    r->Mark("inner-end");
}

Routine Outer(Recorder* r) {
    r->Mark("outer-start");
    // The inner routine starts in the same frame, and this one resumes in the frame in which the
    // inner one ends, so nesting itself costs no frame.
    co_await Inner(r);
    r->Mark("outer-end");
}

// Awaits two routines in turn, with waits of its own before, between and after.
Routine Sequence(Recorder* r) {
    co_await NextFrame{};
    co_await Inner(r);
    co_await WaitForSeconds(0.1f);
    co_await Inner(r);
    co_await NextFrame{};
    r->Mark("sequence-end");
}

Routine Forever(Recorder* r) {
    // Never returns, so it ends only when it is stopped from outside. The wait comes first, so
    // starting it records nothing and each later frame adds one tick.
    while (true) {
        co_await NextFrame{};
        r->Mark("tick");
    }
}

Routine Throws(Recorder* r) {
    co_await NextFrame{};
    r->Mark("before");
    throw std::runtime_error("boom");
}

Routine NestedThrow(Recorder* r) {
    try {
        // An exception that leaves the awaited routine is thrown again here, in the parent, even
        // though it was raised a frame later.
        co_await Throws(r);
    } catch (const std::exception&) {
        r->Mark("caught");
    }
}
}  // namespace

TEST_F(Fixture, WaitsEndOnTheExpectedFrames) {
    long f0 = Time::FrameCount();
    rec->StartCoroutine(Waits(rec), "Waits");
    driver.Step(60);
    auto at = [&](long offset) { return std::to_string(f0 + offset); };
    // Starts at once; the next frame; 0.5 s = 30 frames later; 0.25 s real = 15 more.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"start@" + at(0), "next@" + at(1), "half@" + at(31),
                                                     "real@" + at(46)}));
}

TEST_F(Fixture, ScaledWaitStopsUnderTimeScaleZeroButRealTimeRuns) {
    Time::SetTimeScale(0);
    // The recorder is passed as a parameter, not captured: parameters are copied into the
    // coroutine's own frame, while captures live in the lambda object, which is gone once this
    // statement ends.
    rec->StartCoroutine([](Recorder* r) -> Routine {
        co_await WaitForSeconds(0.1f);
        r->Mark("scaled");
    }(rec));
    rec->StartCoroutine([](Recorder* r) -> Routine {
        co_await WaitForSecondsRealtime(0.1f);
        r->Mark("real");
    }(rec));
    // Frames still run at time scale 0, but scaled time stands still, so only the real-time wait
    // of 0.1 s can end.
    driver.Advance(1.0f);
    ASSERT_EQ(rec->events.size(), 1u);
    EXPECT_EQ(rec->events[0].substr(0, 4), "real");
    Time::SetTimeScale(1);
    // The scaled wait still has its full 0.1 s to go, as none of the earlier second counted.
    driver.Advance(0.2f);
    EXPECT_EQ(rec->events.size(), 2u);
}

TEST_F(Fixture, WaitUntilAndNestedRoutines) {
    bool flag = false;
    rec->StartCoroutine([](Recorder* r, bool* f) -> Routine {
        co_await WaitUntil([f] { return *f; });
        r->Mark("until");
    }(rec, &flag));
    rec->StartCoroutine(Outer(rec));
    // Enough for the nested pair, which needs one frame, while the condition stays false. That
    // puts "until" last once the flag is set and one more frame runs.
    driver.Step(3);
    flag = true;
    driver.Step(1);
    std::vector<std::string> names;
    for (auto& e : rec->events)
        names.push_back(e.substr(0, e.find('@')));
    EXPECT_EQ(names,
              (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end", "until"}));
}

// After an awaited routine ends, the parent's own waits must still be served. From f0: the first
// wait ends at 1, the inner routine at 2, six frames lead to 8, the second inner routine ends at 9
// and the last wait at 10.
TEST_F(Fixture, ARoutineWaitsOnAfterTheRoutineItAwaitedEnds) {
    long f0 = Time::FrameCount();
    rec->StartCoroutine(Sequence(rec), "Sequence");
    driver.Advance(0.5f);
    auto at = [&](long offset) { return std::to_string(f0 + offset); };
    // Each inner routine takes one frame; 0.1 s is six frames.
    EXPECT_EQ(rec->events,
              (std::vector<std::string>{"inner-start@" + at(1), "inner-end@" + at(2), "inner-start@" + at(8),
                                        "inner-end@" + at(9), "sequence-end@" + at(10)}));
}

TEST_F(Fixture, RoutinesStopWhenTheObjectIsDisabledOrStopped) {
    auto id = rec->StartCoroutine(Forever(rec), "Forever");
    driver.Step(2);
    EXPECT_EQ(rec->events.size(), 2u);
    rec->StopCoroutine(id);
    driver.Step(2);
    EXPECT_EQ(rec->events.size(), 2u);

    rec->StartCoroutine(Forever(rec), "Forever");
    driver.Step(1);
    driver.Find("Host")->SetActive(false);
    driver.Step(3);
    EXPECT_EQ(rec->events.size(), 3u);
    // Disabling the object ends the routine rather than pausing it, so none is left to resume.
    EXPECT_EQ(driver.Engine().RunningRoutines(), 0);

    // Starting on an inactive object is refused with a log line.
    EXPECT_FALSE(rec->StartCoroutine(Forever(rec), "Refused"));
    EXPECT_TRUE(driver.Logs().Contains("Routine 'Refused' couldn't be started"));
}

TEST_F(Fixture, ExceptionsAreLoggedWithTheRoutineNameAndCanBeCaughtByTheParent) {
    rec->StartCoroutine(Throws(rec), "Throws");
    rec->StartCoroutine(NestedThrow(rec), "NestedThrow");
    // Both routines throw on the first frame. The one started directly has no parent to catch it,
    // so the exception reaches the log; the nested one is caught and its parent's name stays out
    // of the log.
    driver.Step(3);
    EXPECT_TRUE(driver.Logs().Contains("Exception in routine 'Throws' of Recorder on 'Host': boom"));
    EXPECT_FALSE(driver.Logs().Contains("'NestedThrow'"));
    int caught = 0;
    // rfind from position 0 matches only at the start, so this counts the events named "caught"
    // whatever their frame.
    for (auto& e : rec->events)
        caught += e.rfind("caught", 0) == 0;
    EXPECT_EQ(caught, 1);
}

TEST_F(Fixture, InvokeAndInvokeRepeatingFollowScaledTime) {
    int once = 0, repeated = 0;
    rec->Invoke([&] { ++once; }, 0.5f, "once");
    rec->InvokeRepeating([&] { ++repeated; }, 0.1f, 0.2f, "rep");
    EXPECT_TRUE(rec->IsInvoking("rep"));
    driver.Advance(1.0f);  // repeated at 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);
    // Without this, the next second would add five more calls, at 1.1, 1.3, 1.5, 1.7 and 1.9.
    rec->CancelInvoke("rep");
    driver.Advance(1.0f);
    EXPECT_EQ(repeated, 5);
    EXPECT_FALSE(rec->IsInvoking("rep"));
}

TEST_F(Fixture, ARoutineThatStopsItselfFinishesItsStepSafely) {
    rec->StartCoroutine([](Recorder* r) -> Routine {
        co_await NextFrame{};
        r->Mark("stopping");
        // The routine is still running here, and its parameter r lives in its coroutine frame.
        // That frame has to outlast this call, or the next line would use freed memory.
        r->StopAllCoroutines();
        r->Mark("after-stop");  // the current step completes; no further steps
        co_await NextFrame{};
        r->Mark("never");
    }(rec));
    driver.Step(3);
    ASSERT_EQ(rec->events.size(), 2u);
    EXPECT_EQ(rec->events[1].substr(0, 10), "after-stop");
}
