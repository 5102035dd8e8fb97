// The tic-tac-toe menu in the running scene: the rules screen and its box,
// the launch count and the rating prompt, the back key, the statistics
// screen and its resets, languages, and the theme chooser.
#include "TicTacToeFixture.h"
#include "engine/Scene.h"
#include "game/tictactoe/TekstoviIgre.h"

using namespace tictactoe;
using tictactoe::test::TicTacToeScene;

namespace {

/// Stands in for the ad orchestration component and notes what it was asked.
struct LazniKomunikacija : engine::Component {
    std::vector<std::string> pitanja;
    void Awake() override {
        for (const char* m : {"RateTheGame", "MoreGames"})
            OnMessage(m, [this, m](const engine::MessageArg&) { pitanja.push_back(m); });
    }
};

}  // namespace

TEST_F(TicTacToeScene, RulesScreenStaysUntilOkIsTappedWithTheBoxChecked) {
    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    EXPECT_TRUE(d.IsShown("PrviEkran"));
    EXPECT_FALSE(d.IsShown("SvePocetak"));
    EXPECT_TRUE(d.Label("PravilaText").starts_with("Tic Tac Toe Game Rules:"));
    ASSERT_TRUE(d.Tap("OK"));
    EXPECT_FALSE(d.IsShown("PrviEkran"));
    EXPECT_TRUE(d.IsShown("Polje4"));
    EXPECT_FALSE(d.Prefs().HasKey(kPrviEkranKey));

    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    EXPECT_TRUE(d.IsShown("PrviEkran"));
    ASSERT_TRUE(d.Tap("Checkbox"));
    EXPECT_TRUE(d.IsShown("Check"));
    ASSERT_TRUE(d.Tap("Checkbox"));
    EXPECT_FALSE(d.IsShown("Check"));
    ASSERT_TRUE(d.Tap("Checkbox"));
    ASSERT_TRUE(d.Tap("OK"));
    EXPECT_EQ(d.Prefs().GetString(kPrviEkranKey), "a");
    EXPECT_FALSE(d.SoundsPlayed().empty());

    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    EXPECT_FALSE(d.IsShown("PrviEkran"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
}

TEST_F(TicTacToeScene, BackKeyOnTheRulesScreenClosesItForThisVisitOnly) {
    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    d.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    EXPECT_FALSE(d.Engine().QuitRequested());
    EXPECT_FALSE(d.Prefs().HasKey(kPrviEkranKey));
    d.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(d.Engine().QuitRequested());
}

TEST_F(TicTacToeScene, EverySeventhStoredLaunchAsksForARatingUnlessRated) {
    struct Case {
        int stored;  // -1: absent
        bool rated;
        int expectedCount;
        bool asks;
    };
    for (const Case& c : {Case{-1, false, 2, false}, Case{5, false, 6, false}, Case{6, false, 7, true},
                          Case{13, false, 14, true}, Case{20, true, 21, false}, Case{-9, false, 2, false}}) {
        backend::HeadlessDriver fresh({.registerScenes = [](engine::Engine& e) {
            e.RegisterScene("TicTacToe", 9, [](engine::Scene& s) {
                BuildTicTacToeScene(s);
                s.CreateObject(kKomunikacija)->AddComponent<LazniKomunikacija>();
            });
        }});
        if (c.stored != -1)
            fresh.Prefs().SetInt(kBrojPokretanjaKey, c.stored);
        if (c.rated)
            fresh.Prefs().SetString(kOcenioKey, "1");
        ASSERT_TRUE(fresh.LoadScene("TicTacToe"));
        EXPECT_EQ(fresh.Prefs().GetInt(kBrojPokretanjaKey), c.expectedCount) << c.stored;
        auto* k = fresh.Find(kKomunikacija)->GetComponent<LazniKomunikacija>();
        EXPECT_EQ(k->pitanja.size(), c.asks ? 1u : 0u) << c.stored;
    }
}

TEST_F(TicTacToeScene, RatingAndMoreWithoutTheOrchestrationComponentOnlyLog) {
    d.Prefs().SetInt(kBrojPokretanjaKey, 6);
    LoadBoard();
    EXPECT_TRUE(d.Logs().Contains("RateTheGame"));
    ASSERT_TRUE(d.Tap("More"));
    EXPECT_TRUE(d.Logs().Contains("MoreGames"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    d.Find("StartScript")->SendMessage("Ocenio", std::string("x"));
    EXPECT_EQ(d.Prefs().GetString(kOcenioKey), "1");
}

TEST_F(TicTacToeScene, StatisticsShowStoredCountsAndResetsReachTheBoard) {
    const int values[15] = {9, 8, 7, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 15; ++i)
        d.Prefs().SetInt(kKljuceviJednog[i], values[i]);
    d.Prefs().SetInt("brojPobedaXMulti", 11);
    d.Prefs().SetString("brojPobedaOMulti", "oops");
    LoadBoard();
    EXPECT_EQ(d.Label("Ukupno0Broj"), "9");
    ASSERT_TRUE(d.Tap("Stats"));
    EXPECT_TRUE(d.IsShown("Statistika"));
    EXPECT_FALSE(d.IsShown("SvePocetak"));
    // Rows: Easy, Medium, Hard, Expert, totals; columns X, O, draws.
    EXPECT_EQ(d.Label("Stats40"), "9");
    EXPECT_EQ(d.Label("Stats02"), "3");
    EXPECT_EQ(d.Label("Stats21"), "1");
    EXPECT_EQ(d.Label("Stats32"), "5");
    EXPECT_EQ(d.Label("Stats2P0"), "11");
    EXPECT_EQ(d.Label("Stats2P1"), "0");
    EXPECT_EQ(d.Label("DugmeReset1Play"), "Reset 1P");

    ASSERT_TRUE(d.Tap("DugmeReset1Play"));
    EXPECT_EQ(d.Label("Stats40"), "0");
    EXPECT_EQ(d.Label("Stats32"), "0");
    EXPECT_EQ(d.Label("Stats2P0"), "11");
    for (const char* key : kKljuceviJednog)
        EXPECT_EQ(d.Prefs().GetInt(key), 0) << key;
    EXPECT_EQ(d.Label("Ukupno0Broj"), "9");  // the board picks zeros up on closing
    ASSERT_TRUE(d.Tap("CloseStats"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    EXPECT_EQ(d.Label("Ukupno0Broj"), "0");
    EXPECT_EQ(M1().brojaci[3], 0);

    ASSERT_TRUE(d.Tap(kDvaIgraca));
    EXPECT_EQ(d.Label("Ukupno0Broj"), "11");
    ASSERT_TRUE(d.Tap("Stats"));
    ASSERT_TRUE(d.Tap("DugmeReset2Play"));
    EXPECT_EQ(d.Label("Stats2P0"), "0");
    d.PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(d.IsShown("Statistika"));
    EXPECT_EQ(d.Label("Ukupno0Broj"), "0");
    EXPECT_EQ(d.Prefs().GetInt("brojPobedaXMulti"), 0);
}

TEST_F(TicTacToeScene, LanguageButtonsRelabelTheMenuAndStoreTheIndex) {
    ASSERT_TRUE(d.LoadScene("TicTacToe"));
    // The rules screen has buttons with the languages' own names.
    ASSERT_TRUE(d.Tap("Jezik3"));
    EXPECT_EQ(d.Prefs().GetInt(kLokalizacijaKey), 3);
    EXPECT_EQ(d.Label("DontText"), "Nicht mehr anzeigen");
    EXPECT_TRUE(d.Label("PravilaText").starts_with("Tic Tac Toe Spielregeln"));
    EXPECT_EQ(d.Label("Easy"), "Leicht");
    EXPECT_EQ(d.Label("Ukupno0Naslov"), "-Siege");
    EXPECT_EQ(d.Label("StatsText8"), "Remis");
    ASSERT_TRUE(d.Tap("OK"));
    ASSERT_TRUE(d.Tap("JezikKod5"));  // the start panel's strip of short codes
    EXPECT_EQ(d.Label("Easy"), "Fácil");
    EXPECT_EQ(d.Label("DugmeReset2Play"), "Borrar 2J");

    StartScript& meni = Meni();
    meni.Lokalizuj("17");
    EXPECT_EQ(d.Label("PravilaText"), "");
    EXPECT_EQ(d.Label("DontText"), "Do not show again");
    EXPECT_EQ(d.Label("Medium"), "मध्यम");
    meni.Lokalizuj("26");
    EXPECT_EQ(d.Label("DontText"), "Do not show again");  // no caption for 26
    EXPECT_TRUE(d.Label("PravilaText").starts_with("Peraturan"));
    EXPECT_EQ(d.Label("Hard"), "Sukar");

    meni.Lokalizuj("40");
    EXPECT_EQ(d.Prefs().GetInt(kLokalizacijaKey), 40);
    EXPECT_EQ(d.Label("Hard"), "Sukar");
    EXPECT_TRUE(d.Logs().Contains("Language index 40"));
    meni.Lokalizuj("tri");
    EXPECT_EQ(d.Prefs().GetInt(kLokalizacijaKey), 40);
    meni.Lokalizuj("0");
    EXPECT_EQ(d.Label("PravilaText"), "1");
    EXPECT_EQ(d.Label("Hard"), "Sukar");
}

TEST_F(TicTacToeScene, EveryLanguageHasItsFullArrayAndRules) {
    TekstoviIgre t = TekstoviIgre::Ucitaj();
    for (int i = 1; i < kBrojJezika; ++i) {
        for (int u = 0; u < kBrojUnosa; ++u)
            EXPECT_FALSE(t.Tekst(i, static_cast<Unos>(u)).empty()) << kNiziJezika[i] << " entry " << u;
        EXPECT_EQ(t.HelpText[i].empty(), i == 17) << i;
        EXPECT_FALSE(t.JePobedio[i].empty());
        EXPECT_FALSE(t.Neresheno[i].empty());
    }
    EXPECT_EQ(t.HelpText[0], "1");
    EXPECT_EQ(t.Dont.size(), 26u);
    EXPECT_EQ(t.Tekst(1, Unos::OWins), "O-wins");
    EXPECT_EQ(t.Neresheno[13], "Nerešeno");
}

TEST_F(TicTacToeScene, BrokenTextDataIsLoggedAndReadsEmpty) {
    engine::LogCapture logs;
    TekstoviIgre t = TekstoviIgre::IzJsona(R"({"JePobedio": ["a", 5], "jezici": {"Engleski": "x"}})");
    EXPECT_EQ(t.JePobedio[0], "a");
    EXPECT_EQ(t.JePobedio[1], "");
    EXPECT_EQ(t.Tekst(1, Unos::Easy), "");
    EXPECT_EQ(t.Tekst(99, Unos::Easy), "");
    EXPECT_TRUE(logs.Contains("Neresheno"));
    TekstoviIgre broken = TekstoviIgre::IzJsona("{not json");
    EXPECT_EQ(broken.Dont.size(), 26u);
    EXPECT_TRUE(logs.Contains("not valid JSON"));
}

TEST_F(TicTacToeScene, ThemesRepaintTheBoardSetLineSizesAndClose) {
    LoadBoard();
    EXPECT_FALSE(d.IsShown("Teme"));
    EXPECT_EQ(TextureOf("Tabla"), "tictactoe/Tema1/pozadina");
    EXPECT_EQ(TextureOf("Obelezi"), "tictactoe/Tema1/selected");
    ASSERT_TRUE(d.Tap("Themes"));
    EXPECT_TRUE(d.IsShown("Teme"));
    EXPECT_FALSE(d.IsShown("SvePocetak"));
    ASSERT_TRUE(d.Tap("Tema6"));
    EXPECT_FALSE(d.IsShown("Teme"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    EXPECT_EQ(Meni().stanje, StartScript::kPocetak);
    EXPECT_EQ(TextureOf("Polje0"), "");  // empty cells show no mark
    EXPECT_EQ(TextureOf("Tabla"), "tictactoe/Tema6/pozadina");
    EXPECT_EQ(TextureOf("Linija3"), "tictactoe/Tema6/linija");
    EXPECT_EQ(TextureOf("TurnZnak"), "tictactoe/Tema6/Iks");
    auto scale = [&](int i) { return d.Find("Linija" + std::to_string(i))->GetTransform().LocalScale(); };
    EXPECT_FLOAT_EQ(scale(0).x, 14.0f);
    EXPECT_FLOAT_EQ(scale(5).y, 3.5f);
    EXPECT_FLOAT_EQ(scale(6).x, 17.0f);
    EXPECT_FLOAT_EQ(scale(7).y, 3.8f);

    ASSERT_TRUE(d.Tap("Themes"));
    ASSERT_TRUE(d.Tap("CloseTeme"));
    EXPECT_TRUE(d.IsShown("SvePocetak"));
    EXPECT_EQ(TextureOf("Tabla"), "tictactoe/Tema6/pozadina");
}

TEST_F(TicTacToeScene, AMissingThemePictureClearsThatMaterialAndPlayGoesOn) {
    LoadBoard();
    Teme().PromeniTemu(9);
    EXPECT_EQ(TextureOf("Tabla"), "");
    EXPECT_EQ(TextureOf("Obelezi"), "");
    EXPECT_TRUE(d.Logs().Contains("Tema9/pozadina"));
    EXPECT_FLOAT_EQ(d.Find("Linija0")->GetTransform().LocalScale().x, 13.0f);
    LjudskaPobeda();
    EXPECT_TRUE(d.IsShown("Poruka"));
    Teme().PromeniTemu(3);
    EXPECT_EQ(TextureOf("Tabla"), "tictactoe/Tema3/pozadina");
    EXPECT_FLOAT_EQ(d.Find("Linija1")->GetTransform().LocalScale().y, 1.5f);
}
