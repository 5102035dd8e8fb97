// Eight network threads fire 10,000 callbacks each at live units and at the
// main-thread executor while the main thread plays frames and reads the
// units: every action they queue runs exactly once, on the main thread.
#include <atomic>
#include <thread>

#include "AdUnitFixture.h"
#include "ads/BannerAdObject.h"
#include "ads/InterstitialAdObject.h"
#include "ads/RewardedVideoAdObjectYandex.h"

using namespace ads_test;
using ads::AdType;

TEST_F(AdUnitTest, CallbacksFromEightThreadsQueueWorkThatRunsOnceEachOnTheMainThread) {
    constexpr int kThreads = 8;
    // Must stay a multiple of 5 so that the five cases of the switch come up equally often: 10,000
    // / 5 = 2,000 per thread, 16,000 over eight threads.
    constexpr int kCallbacks = 10000;

    // Listeners as the ad manager has them: each event queues one action.
    std::atomic<long> queued{0};
    // Plain variables are enough here, since they change in actions the executor runs on the main
    // thread; the listeners, which network threads call, touch just the atomic counter.
    long ranFromListeners = 0;
    bool allOnMain = true;
    auto onMain = [&] {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        ++ranFromListeners;
    };
    manager.AdStateChangedClassEvent += [&](const ads::GameAdInfo&, AdState) {
        ++queued;
        admob.ExecuteInUpdate(onMain);
    };
    manager.adPaidEvent += [&](const ads::GameAdInfo&, const AdValue&, const std::string&) {
        ++queued;
        admob.ExecuteInUpdate(onMain);
    };

    auto inter = Make<ads::InterstitialAdObject>(AdType::Interstitial);
    auto banner = Make<ads::BannerAdObject>(AdType::RegularBanner, 0, "unit-2");
    auto rewarded = Make<ads::RewardedVideoAdObjectYandex>(AdType::YandexRewardedVideo, 0, "unit-3");
    inter->LoadAd();
    auto interAd = LoadInterstitial();
    banner->LoadAd();
    auto view = admob.banners.back();
    rewarded->LoadAd();
    auto yandexAd = yandex.rewarded.back();
    long answersQueued = 0;
    inter->ShowAd(Answer());
    rewarded->ShowAd(Answer());
    d.Step();
    // The step above has run what the setup queued, so both counts restart together. Resetting
    // before it would let setup actions add to ranFromListeners but not to queued.
    queued = 0;
    ranFromListeners = 0;
    answers.clear();

    // One counter per action id, t * kCallbacks + i, so thread 3 at i = 9 owns slot 30,009. Slots
    // whose i % 5 is not 4 stay zero.
    std::vector<std::atomic<int>> direct(kThreads * kCallbacks);
    std::atomic<int> finished{0};
    std::vector<std::thread> network;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it while the thread is starting; what is captured
        // by reference outlives the threads, which are joined below.
        network.emplace_back([&, t] {
            for (int i = 0; i < kCallbacks; ++i) {
                switch (i % 5) {
                    case 0:
                        interAd->onAdFullScreenContentOpened.Raise();
                        break;
                    case 1:
                        interAd->onAdPaid.Raise(AdValue{i, "USD", PrecisionType::Precise});
                        break;
                    case 2:
                        view->onBannerAdLoaded.Raise();
                        break;
                    case 3:
                        yandexAd->onRewardedAdShown.Raise();
                        break;
                    case 4: {
                        int id = t * kCallbacks + i;
                        // id is copied because the action may run after this case has left its
                        // scope.
                        admob.ExecuteInUpdate([&, id] {
                            allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                            ++direct[id];
                        });
                        break;
                    }
                }
            }
            ++finished;
        });
    }
    // The main thread keeps playing and reading the units meanwhile.
    while (finished.load() < kThreads) {
        d.Step();
        inter->CheckAdExpiration();
        (void)banner->IsAdLoaded();
        (void)rewarded->CurrentState();
    }
    for (auto& th : network)
        th.join();
    // Actions queued after the loop's last frame are still waiting. With the threads joined
    // nothing more can be added, so one step empties the queue.
    d.Step();

    // Per thread: 2,000 each of opened, paid, banner loaded, Yandex shown, direct.
    constexpr long kEach = kThreads * kCallbacks / 5;
    // Opened and Yandex shown each give an answer every time they are raised, though each unit was
    // shown just once: 2 * 16,000 = 32,000.
    answersQueued = 2 * kEach;
    // The direct actions bypass the listeners, which leaves four of the five kinds: 4 * 16,000 =
    // 64,000.
    EXPECT_EQ(queued.load(), 4 * kEach);
    EXPECT_EQ(ranFromListeners, 4 * kEach);
    EXPECT_EQ(static_cast<long>(answers.size()), answersQueued);
    EXPECT_EQ(static_cast<long>(std::count(answers.begin(), answers.end(), true)), answersQueued);
    EXPECT_TRUE(answersOnMain);
    EXPECT_TRUE(allOnMain);
    int directRuns = 0;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 4; i < kCallbacks; i += 5)
            EXPECT_EQ(direct[t * kCallbacks + i].load(), 1) << "action " << t * kCallbacks + i;
    for (auto& n : direct)
        directRuns += n.load();
    // Summing the whole vector also catches a run recorded in a slot that no thread queued.
    EXPECT_EQ(directRuns, kEach);
    EXPECT_EQ(paid.size(), static_cast<std::size_t>(kEach));
    EXPECT_EQ(engine::MainThreadDispatcher::Pending(), 0u);
}
