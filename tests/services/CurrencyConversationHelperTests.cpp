// Conversion to US dollars from the stored document or the built-in snapshot,
// documents that must give 0, and the once-a-day download from a real server.
#include "ServicesFixture.h"
#include "services/CurrencyConversationHelper.h"

using services::CurrencyConversationHelper;
using services::UserEarningsController;
using TimePoint = std::chrono::system_clock::time_point;

// Checks conversion and download against a clock the test moves by hand and a rates document it
// writes into the preferences or serves itself. Conversion reads the stored document, and a
// download replaces it only when the new one is accepted. StartEarnings and StopEarnings stand for
// one visit to a scene, since the refresh is considered when an earnings controller starts. The
// download tests must set the endpoint and the answer before that start.
class CurrencyTest : public ServicesTest {
protected:
    TimePoint now = TimePoint(std::chrono::seconds(1'800'000'000));
    CurrencyTest() {
        // The hook reads the member at each call, so adding to now moves the time for the services
        // at once.
        services::ServiceHooks::SetClock([this] { return now; });
    }
    void SetRate(const std::string& doc) {
        driver.Prefs().SetString(CurrencyConversationHelper::kJsonPrefsKey, doc);
    }

    // Starts an earnings controller (its scene start checks the refresh) and lets the download finish.
    void StartEarnings(const std::string& name) {
        auto* e = driver.Engine().ActiveScene().CreateObject(name)->AddComponent<UserEarningsController>();
        driver.Step();
        // The answer comes back through the dispatcher on the frame after the download.
        for (int i = 0; i < 5 && driver.Engine().RunningRoutines() > 0; ++i) {
            // Waits for the transfer itself; the step after it lets the waiting routine take the
            // answer. Five passes bound the loop if a routine never ends.
            e->WaitForDownloads();
            driver.Step();
        }
    }
    void StopEarnings(const std::string& name) {
        engine::GameObject::Destroy(driver.Find(name));
        // The step lets the destruction finish before the next controller is created.
        driver.Step();
    }
};

TEST_F(CurrencyTest, BuiltInSnapshotIsStoredAndConverts) {
    float usd = CurrencyConversationHelper::ReturnPriceInUSDollars(100, "EUR");
    // A range, so that the built-in rates can be updated without touching the test.
    EXPECT_GT(usd, 90);
    EXPECT_LT(usd, 130);
    EXPECT_TRUE(driver.Prefs().HasKey(CurrencyConversationHelper::kJsonPrefsKey));
    EXPECT_FLOAT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars(3, "USD"), 3);
    EXPECT_GT(CurrencyConversationHelper::currencyConversationsDictionary.size(), 40u);
}

TEST_F(CurrencyTest, StoredDocumentIsUsed) {
    SetRate(R"({"rates":{"EUR":2,"USD":1.5,"RSD":100}})");
    // The amount is divided by its own rate and multiplied by the dollar rate: 10 / 2 * 1.5 = 7.5.
    // A currency without a rate gives 0.
    EXPECT_FLOAT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars(10, "EUR"), 7.5f);
    EXPECT_FLOAT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars(10, "XYZ"), 0);
}

TEST_F(CurrencyTest, BadDocumentsGiveZeroWithOneLogLine) {
    // Among these are rates missing or of the wrong type, zero or negative rates, and a document
    // without the dollar. 1e-300 is above zero as a double but becomes zero as a float.
    const char* docs[] = {
        R"({"base":"USD"})",
        R"({"rates":[1,2]})",
        R"({"rates":{"EUR":"0.9","USD":1}})",
        R"({"rates":{"EUR":0,"USD":1}})",
        R"({"rates":{"EUR":0.9,"USD":0}})",
        R"({"rates":{"EUR":0.9}})",
        R"({"rates":{"EUR":-1,"USD":1}})",
        R"({"rates":{"EUR":1e-300,"USD":1}})",
        "not json at all",
        "",
    };
    for (const char* doc : docs) {
        SetRate(doc);
        // A new capture for each document, opened after the document is stored, counts only the
        // lines of this one conversion.
        engine::LogCapture log;
        EXPECT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars(10, "EUR"), 0) << doc;
        EXPECT_EQ(log.Lines().size(), 1u) << doc;
    }
}

TEST_F(CurrencyTest, RatesAreDownloadedOnFirstStartThenOnlyAfterADay) {
    server.Answer200(R"({"result":"success","rates":{"USD":1,"EUR":0.5}})");
    common::Settings::Set({{"currency", {{"ratesEndpoint", server.Url("/latest/USD")}}}});
    StartEarnings("E1");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(driver.Logs().Contains("Conversion CurrencyRefresher finished download"));
    // 10 / 0.5 * 1 = 20, so the downloaded rates are the ones in use.
    EXPECT_FLOAT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars(10, "EUR"), 20);
    StopEarnings("E1");

    // 23 hours are 1380 minutes, still under a day, so the second start sends no request.
    now += std::chrono::hours(23);
    StartEarnings("E2");
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(driver.Logs().Contains("difference.Minutes: 1380"));
    StopEarnings("E2");

    // Together with the 23 hours this makes 24 hours and one minute since the download.
    now += std::chrono::minutes(61);
    StartEarnings("E3");
    EXPECT_EQ(server.RequestCount(), 2u);
    StopEarnings("E3");
}

TEST_F(CurrencyTest, FailedOrRefusedDownloadsKeepTheStoredRates) {
    SetRate(R"({"rates":{"USD":1,"EUR":0.8}})");
    common::Settings::Set({{"currency", {{"ratesEndpoint", server.Url("/latest/USD")}}}});
    for (int status : {500, 200}) {
        SCOPED_TRACE(status);
        if (status == 500)
            server.AnswerStatus(500);
        else
            server.Answer200(R"({"rates":{"USD":"one"}})");
        StartEarnings("E");
        StopEarnings("E");
        // Without a stored fetch time the next start tries again, which is why two passes at the
        // same clock time make two requests.
        EXPECT_FALSE(driver.Prefs().HasKey(UserEarningsController::kCurrencyFetchTimeKey));
        // 8 / 0.8 = 10, the rate stored before either attempt.
        EXPECT_FLOAT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars(8, "EUR"), 10);
    }
    EXPECT_EQ(server.RequestCount(), 2u);
}
