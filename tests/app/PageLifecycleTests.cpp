// The browser page's visibility and focus as the engine's events: each change
// counts once, in the order the session rules need (focus before pause).
#include <gtest/gtest.h>

#include "app/PageLifecycle.h"

using namespace app;
using engine::LifecycleEvent;
using Events = PageLifecycle::Events;

// Each case plays its steps on one page object and compares the whole list each call returns, so a
// missing, extra or misplaced event fails the step. An empty expected list means the call must
// report nothing.
TEST(PageLifecycle, EachPageChangeGivesTheEventsThatChangeSomething) {
    enum Change { Hide, Show, Blur, Focus };
    struct Step {
        Change change;
        Events expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Going away and coming back mirror each other: a page in front that is hidden gives FocusLost
    // then Paused, and showing it gives Resumed then FocusGained. A page whose first change is
    // Hide gives Paused alone, since it had no focus to lose.
    const Case cases[] = {
        {"opened in front",
         {{Show, {LifecycleEvent::FocusGained}},
          {Hide, {LifecycleEvent::FocusLost, LifecycleEvent::Paused}},
          {Show, {LifecycleEvent::Resumed, LifecycleEvent::FocusGained}}}},
        {"opened in a background tab",
         {{Hide, {LifecycleEvent::Paused}}, {Show, {LifecycleEvent::Resumed, LifecycleEvent::FocusGained}}}},
        {"hidden twice (visibilitychange, then pagehide)",
         {{Show, {LifecycleEvent::FocusGained}},
          {Hide, {LifecycleEvent::FocusLost, LifecycleEvent::Paused}},
          {Hide, {}},
          {Show, {LifecycleEvent::Resumed, LifecycleEvent::FocusGained}},
          {Show, {}}}},
        {"another window clicked, then back",
         {{Show, {LifecycleEvent::FocusGained}},
          {Blur, {LifecycleEvent::FocusLost}},
          {Blur, {}},
          {Focus, {LifecycleEvent::FocusGained}},
          {Focus, {}}}},
        {"blurred, then hidden: the pause alone is left",
         {{Show, {LifecycleEvent::FocusGained}},
          {Blur, {LifecycleEvent::FocusLost}},
          {Hide, {LifecycleEvent::Paused}}}},
        {"focus while hidden waits for the page to be shown",
         {{Show, {LifecycleEvent::FocusGained}},
          {Hide, {LifecycleEvent::FocusLost, LifecycleEvent::Paused}},
          {Focus, {}},
          {Blur, {}},
          {Show, {LifecycleEvent::Resumed, LifecycleEvent::FocusGained}}}},
    };
    for (const Case& c : cases) {
        // A fresh page for each case, because what a call returns depends on the calls before it:
        // the same Hide gives two events after Show, one after Blur and none after another Hide.
        PageLifecycle page;
        int i = 0;
        for (const Step& s : c.steps) {
            // Focus is the fall-through branch, so a new Change value needs its own test here or
            // it would call Focused().
            Events got = s.change == Hide   ? page.Hidden()
                         : s.change == Show ? page.Shown()
                         : s.change == Blur ? page.Blurred()
                                            : page.Focused();
            EXPECT_EQ(got, s.expected) << c.name << ", step " << i++;
        }
    }
}
