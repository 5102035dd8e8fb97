// The analytics client: its JSON lines, the measurement-protocol upload in
// batches of 25, the on-disk queue while the server is away and its later
// send, the queue's bound, damaged files set aside, and a child's session that
// sends nothing anywhere.
#include <filesystem>
#include <set>

#include "services/EventLoggingController.h"
#include "services/ServicesFixture.h"

namespace fs = std::filesystem;
using firebase::Analytics;

// Tests the analytics client against a local server that records requests and answers as told. An
// event goes two ways: to a log file as one JSON line, and, when measurement is set up, into a
// queue that is uploaded in batches and kept on disk while uploads fail. Measured turns on that
// second way with timers too long to fire, so Flush decides when a round runs. Uploads and File
// let a test look at what the server got and what lies in the data folder. Destroying the app and
// starting it again stands for the next run of the game.
class AnalyticsTest : public ServicesTest {
protected:
    // A recognisable value, so a test can search the captured log for it and show that the secret
    // is not written there.
    static constexpr const char* kSecret = "s3cr3t-Api-Value";

    firebase::AppOptions Measured() {
        auto o = Options();
        o.analytics.measurementUrl = server.Url("/mp/collect");
        o.analytics.measurementId = "G-TEST123";
        o.analytics.apiSecret = kSecret;
        // Uploads go only when the test flushes or a batch is full.
        o.analytics.batchSeconds = 3600;
        o.analytics.retrySeconds = 3600;
        return o;
    }
    Analytics& Client() { return firebase::App::Get()->GetAnalytics(); }
    // Includes requests the server answered with an error, since it records them too. A test that
    // changes the answer midway notes the request count first and skips that many.
    std::vector<nlohmann::json> Uploads() {
        std::vector<nlohmann::json> out;
        for (auto& r : server.Requests())
            out.push_back(nlohmann::json::parse(r.body));
        return out;
    }
    std::string File(const char* name) { return driver.DataDir() + "/" + name; }
};

TEST_F(AnalyticsTest, EveryEventAndPropertyIsOneJsonLine) {
    StartApp(Options());
    Client().LogEvent("level_start", {{"level", std::int64_t{3}}, {"mode", std::string("duel")}, {"x", 0.5}});
    // A property's value is text, so it comes back as the string "0.25", unlike the number 0.5 in
    // the event's parameters.
    Client().SetUserProperty("total_rev_property", "0.25");
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"level", 3}, {"mode", "duel"}, {"x", 0.5}}));
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 24u);
    EXPECT_EQ(lines[1]["property"], "total_rev_property");
    EXPECT_EQ(lines[1]["value"], "0.25");
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing is sent without a measurement ID and secret";
}

TEST_F(AnalyticsTest, CollectionSwitchedOffRecordsNothing) {
    StartApp(Options());
    Client().SetAnalyticsCollectionEnabled(false);
    // Logged while collection is off, and dropped for good: switching collection on again does not
    // bring it back.
    Client().LogEvent("hidden");
    Client().SetAnalyticsCollectionEnabled(true);
    Client().LogEvent("shown");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(AnalyticsTest, EventsAreUploadedInBatchesOfAtMost25) {
    engine::LogCapture log;
    StartApp(Measured());
    Client().SetUserProperty("total_rev_property", "1.5");
    // 60 events make two full batches and a rest of 10. A batch may go out by itself when it
    // fills, so only the state after Flush is checked.
    for (int i = 0; i < 60; ++i)
        Client().LogEvent("e" + std::to_string(i), {{"value", double(i)}});
    Client().Flush();
    auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 3u);
    std::vector<std::size_t> sizes;
    // Runs on across the uploads, so the check covers the order between batches as well as inside
    // one.
    int next = 0;
    for (auto& u : uploads) {
        sizes.push_back(u["events"].size());
        for (auto& e : u["events"])
            EXPECT_EQ(e["name"], "e" + std::to_string(next++));
        EXPECT_FALSE(u["client_id"].get<std::string>().empty());
        EXPECT_EQ(u["client_id"], uploads[0]["client_id"]);
        // The property was set once but goes with each of the three batches.
        EXPECT_EQ(u["user_properties"], (nlohmann::json{{"total_rev_property", {{"value", "1.5"}}}}));
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{25, 25, 10}));
    EXPECT_EQ(uploads[0]["events"][4]["params"], (nlohmann::json{{"value", 4.0}}));
    auto rq = server.Requests()[0];
    EXPECT_EQ(rq.path, "/mp/collect");
    EXPECT_NE(rq.query.find("measurement_id=G-TEST123"), std::string::npos);
    EXPECT_NE(rq.query.find(std::string("api_secret=") + kSecret), std::string::npos);
    EXPECT_EQ(Client().QueuedEvents(), 0u);
    // 60 events and one property: the log file gets its line for each, whether or not it was
    // uploaded.
    EXPECT_EQ(AnalyticsLines().size(), 61u);
    EXPECT_EQ(log.Count(kSecret), 0);
}

TEST_F(AnalyticsTest, OfflineEventsWaitOnDiskAndGoOutOnALaterRun) {
    // Starts capturing before the app does, so messages from start-up are searched for the secret
    // too.
    engine::LogCapture log;
    server.AnswerStatus(500);
    StartApp(Measured());
    for (int i = 0; i < 30; ++i)
        Client().LogEvent("offline" + std::to_string(i));
    Client().Flush();
    // A full batch may have been tried before the flush; each round stops at its first failure.
    const std::size_t tried = server.RequestCount();
    EXPECT_GE(tried, 1u);
    Client().Flush();
    // The 30 queued events would need two requests; only one is made, because the server's failure
    // on the first ends the round.
    EXPECT_EQ(server.RequestCount(), tried + 1) << "the first failure stops the round";
    EXPECT_EQ(Client().QueuedEvents(), 30u);
    // Ends the first run. The queue file has to be there afterwards, because the next client knows
    // of these events only through it.
    firebase::App::Destroy();
    EXPECT_TRUE(fs::exists(File(Analytics::kQueueFile)));

    // The next run: the server answers, and the queued events go first, in order.
    const std::size_t failed = server.RequestCount();
    // `failed` was read while the server still refused, so it is also the index of the first
    // upload of the second run.
    server.Answer200("");
    StartApp(Measured());
    Client().LogEvent("online");
    Client().Flush();
    auto uploads = Uploads();
    std::vector<std::string> names;
    for (std::size_t i = failed; i < uploads.size(); ++i) {
        EXPECT_LE(uploads[i]["events"].size(), 25u);
        for (auto& e : uploads[i]["events"])
            names.push_back(e["name"]);
    }
    // 30 from the earlier run and one new; at most 25 fit in a request, so they cannot all go in
    // one.
    ASSERT_EQ(names.size(), 31u);
    EXPECT_EQ(names.front(), "offline0");
    EXPECT_EQ(names[29], "offline29");
    EXPECT_EQ(names.back(), "online");
    EXPECT_EQ(Client().QueuedEvents(), 0u);
    EXPECT_EQ(log.Count(kSecret), 0);
}

TEST_F(AnalyticsTest, TheQueueKeepsOnlyTheNewestEvents) {
    engine::LogCapture log;
    server.AnswerStatus(503);
    auto o = Measured();
    o.analytics.queueLimit = 30;
    StartApp(o);
    for (int i = 0; i < 20; ++i)
        Client().LogEvent("old" + std::to_string(i));
    // Makes the old events go through a failed round and into the queue before the new ones
    // arrive.
    Client().Flush();
    for (int i = 0; i < 20; ++i)
        Client().LogEvent("new" + std::to_string(i));
    Client().Flush();
    EXPECT_EQ(Client().QueuedEvents(), 30u);
    // The worker may take the new events in more than one batch; each batch that drops some
    // says how many, and together they name the ten that went.
    int dropped = 0;
    for (const auto& line : log.Lines()) {
        std::size_t at = line.text.find(" oldest events were dropped");
        if (at == std::string::npos)
            continue;
        // The count stands between "the " and " oldest". In "the 10 oldest events were dropped"
        // `at` is 6 and `from` is 0, so two characters are taken from position 4: "10".
        std::size_t from = line.text.rfind("the ", at);
        ASSERT_NE(from, std::string::npos) << line.text;
        dropped += std::stoi(line.text.substr(from + 4, at - from - 4));
    }
    // 20 + 20 events against a limit of 30.
    EXPECT_EQ(dropped, 10);
    std::ifstream in(File(Analytics::kQueueFile));
    auto queued = nlohmann::json::parse(in)["events"];
    ASSERT_EQ(queued.size(), 30u);
    // old0 to old9 were dropped, so the queue starts at old10 and keeps its order.
    EXPECT_EQ(queued.front()["name"], "old10");
    EXPECT_EQ(queued.back()["name"], "new19");
}

TEST_F(AnalyticsTest, DamagedFilesAreSetAsideAndNewOnesStart) {
    fs::create_directories(driver.DataDir());
    {
        // The first line is good and the second is not; the file is set aside as a whole, so "ok"
        // is missing from the names read later. The temporary stream closes at the end of the
        // statement, before the client opens the file.
        std::ofstream(File(Analytics::kLogFile)) << "{\"name\":\"ok\"}\n{not json\n";
        // Valid JSON of the wrong shape: the queue file is an object with an "events" list, so
        // parsing alone does not prove it usable.
        std::ofstream(File(Analytics::kQueueFile)) << "[1,2,3]";
    }
    engine::LogCapture log;
    StartApp(Measured());
    Client().LogEvent("fresh");
    Client().Flush();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"fresh"}));
    int asides = 0;
    // The comparison adds 1 for a file name that carries the set-aside mark and 0 for another. Two
    // are expected, the log and the queue.
    for (auto& f : fs::directory_iterator(driver.DataDir()))
        asides += f.path().filename().string().find(".corrupt-") != std::string::npos;
    EXPECT_EQ(asides, 2);
    EXPECT_EQ(log.Count("could not be read"), 2);
    ASSERT_EQ(Uploads().size(), 1u);
}

TEST_F(AnalyticsTest, AnUnderAgeSessionWritesNoLineAndSendsNoRequest) {
    // Stored before the app and the components start, so they find the child's age from their
    // first frame.
    driver.Prefs().SetInt("userAgePrefsKey", 12);
    StartApp(Measured());
    auto& scene = driver.Engine().LongLived();
    auto* gateway =
        scene.CreateObject("EventLoggingController")->AddComponent<services::EventLoggingController>();
    scene.CreateObject("UserEarningsController")->AddComponent<services::UserEarningsController>();
    auto* remote =
        scene.CreateObject("FirebaseCustomController")->AddComponent<services::FirebaseCustomController>();
    driver.Step(3);
    remote->LogRoasEvent("60000", "USD", "PRECISE", "ca-app-pub-1/1", "AdMobAdapter");
    // Enough to pass the first floor, so an adult's session would have sent a floor event, both
    // revenue events and the property here.
    services::UserEarningsController::addNewUserEarningsEvent().Invoke(0.06f, true);
    gateway->LogSimpleEvent("menu");
    gateway->SetUserProperty("p", "v");
    EXPECT_TRUE(AnalyticsLines().empty());
    // Measured has uploads set up, so a queued event would reach the server now; the count of zero
    // shows that none was queued.
    Client().Flush();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(fs::exists(File(Analytics::kLogFile)));
}

namespace {
// A queue file as an earlier session (an adult's, or a restored folder) leaves it.
void PlantQueue(const std::string& path, int events) {
    // The same three parts the client keeps in its own file. The numbered names let a test see
    // which planted events were sent, and in what order.
    nlohmann::json doc = {{"client_id", "111.222"}, {"user_properties", nlohmann::json::object()}};
    doc["events"] = nlohmann::json::array();
    for (int i = 0; i < events; ++i)
        doc["events"].push_back({{"name", "left" + std::to_string(i)}, {"params", nlohmann::json::object()}});
    std::ofstream(path) << doc.dump();
}
}  // namespace

TEST_F(AnalyticsTest, NothingIsWrittenOrSentUntilTheUserIsKnownThenAnAdultsEventsGo) {
    fs::create_directories(driver.DataDir());
    PlantQueue(File(Analytics::kQueueFile), 3);
    auto o = Measured();
    // The age question is still open, so the client may neither write nor send, but must keep what
    // it is given.
    o.analytics.audience = firebase::AnalyticsAudience::Unknown;
    StartApp(o);
    Client().LogEvent("while_asking");
    Client().Flush();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(fs::exists(File(Analytics::kLogFile)));

    // The answer releases what was held: first the three events from the file, then the one logged
    // while the question was open.
    Client().SetAudience(firebase::AnalyticsAudience::Adult);
    Client().Flush();
    std::vector<std::string> sent;
    for (auto& u : Uploads())
        for (auto& e : u["events"])
            sent.push_back(e["name"]);
    EXPECT_EQ(sent, (std::vector<std::string>{"left0", "left1", "left2", "while_asking"}));
}

TEST_F(AnalyticsTest, AChildsQueueIsDeletedNotSentAndNothingIsWritten) {
    struct Case {
        const char* name;
        firebase::AnalyticsAudience atStart;
    };
    // Known to be a child at once, or only once the age question is answered.
    for (const Case& c : {Case{"child from the start", firebase::AnalyticsAudience::Child},
                          Case{"child once answered", firebase::AnalyticsAudience::Unknown}}) {
        SCOPED_TRACE(c.name);
        fs::create_directories(driver.DataDir());
        PlantQueue(File(Analytics::kQueueFile), 5);
        // Made anew in each round, so the count of deletion messages below belongs to one case
        // only.
        engine::LogCapture log;
        auto o = Measured();
        o.analytics.audience = c.atStart;
        StartApp(o);
        Client().LogEvent("child_event");
        // In the first case the client already knows this; the message must still appear just
        // once.
        Client().SetAudience(firebase::AnalyticsAudience::Child);
        Client().Flush();
        EXPECT_EQ(server.RequestCount(), 0u);
        EXPECT_FALSE(fs::exists(File(Analytics::kQueueFile)));
        EXPECT_FALSE(fs::exists(File(Analytics::kLogFile)));
        EXPECT_EQ(log.Count("unsent events were deleted"), 1);
        EXPECT_EQ(Client().QueuedEvents(), 0u);
        // Ends the client before the next round plants a new queue in the same folder.
        firebase::App::Destroy();
    }
}

TEST_F(AnalyticsTest, AnAgeFoundUnderThirteenMidRunStopsTheNextUpload) {
    server.AnswerStatus(503);
    StartApp(Measured());
    // Four events fit in one batch, so the flush makes exactly one request, and its failure leaves
    // all four in the queue.
    for (int i = 0; i < 4; ++i)
        Client().LogEvent("adult" + std::to_string(i));
    Client().Flush();
    ASSERT_EQ(server.RequestCount(), 1u);
    ASSERT_EQ(Client().QueuedEvents(), 4u);

    // The age is asked again (a damaged preference file) and a child answers.
    server.Answer200("");
    // The server would accept an upload now, so if nothing arrives, it is because of the changed
    // audience.
    Client().SetAudience(firebase::AnalyticsAudience::Child);
    Client().Flush();
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_FALSE(fs::exists(File(Analytics::kQueueFile)));
}

TEST_F(AnalyticsTest, ASuccessStatusCountsAsSentWhateverBecomesOfTheBody) {
    // A body past the client's limit fails to arrive after the status did.
    server.Answer200(std::string(200 * 1024, 'x'));
    StartApp(Measured());
    Client().LogEvent("once");
    Client().Flush();
    // If the broken body had counted as a failure, the event would still be queued and this flush
    // would send it a second time.
    Client().Flush();
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(Client().QueuedEvents(), 0u);
}

TEST_F(AnalyticsTest, TwoCopiesOfTheGameOnOneFolderKeepAndSendEachOthersEvents) {
    server.AnswerStatus(500);
    auto o = Measured().analytics;
    // Built directly and not through the app, which holds one client; with the same options both
    // use the same folder and queue file.
    Analytics first(o), second(o);
    first.SetAudience(firebase::AnalyticsAudience::Adult);
    second.SetAudience(firebase::AnalyticsAudience::Adult);
    // Interleaved saves, each on top of the other copy's.
    for (int i = 0; i < 3; ++i) {
        first.LogEvent("first" + std::to_string(i));
        first.Flush();
        second.LogEvent("second" + std::to_string(i));
        second.Flush();
    }
    std::ifstream in(File(Analytics::kQueueFile));
    // Three from each copy. A copy that saved its own list over the file would have lost the
    // other's events.
    EXPECT_EQ(nlohmann::json::parse(in)["events"].size(), 6u);

    server.Answer200("");
    const std::size_t failed = server.RequestCount();
    first.Flush();
    second.Flush();
    // A plain set would hide an event sent by both copies; a multiset shows the duplicate. The
    // order is left open, because either copy may send the other's events.
    std::multiset<std::string> sent;
    auto uploads = Uploads();
    for (std::size_t i = failed; i < uploads.size(); ++i)
        for (auto& e : uploads[i]["events"])
            sent.insert(e["name"].get<std::string>());
    EXPECT_EQ(sent,
              (std::multiset<std::string>{"first0", "first1", "first2", "second0", "second1", "second2"}));
    // Both must be empty: a copy that still held events the other had sent would send them again.
    EXPECT_EQ(first.QueuedEvents() + second.QueuedEvents(), 0u);
}
