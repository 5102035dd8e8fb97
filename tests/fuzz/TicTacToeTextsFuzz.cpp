// The tic-tac-toe texts (tictactoe/textLabels.json): messages, menu arrays, rules
// and language buttons, each read as empty text when missing or misshapen.
// Links: faceoff_tictactoe
// Seeds: assets/tictactoe
#include "game/tictactoe/TicTacToeNames.h"
#include "game/tictactoe/TicTacToeTexts.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto t = tictactoe::TicTacToeTexts::FromJson(fuzz::Text(data, size));
    // Whatever the input, the texts have the shape of the empty document's.
    static const auto empty = tictactoe::TicTacToeTexts::FromJson("{}");
    fuzz::Check(t.Dont.size() == empty.Dont.size(), "one check-box caption per language");
    fuzz::Check(t.languageButtons.size() == empty.languageButtons.size(), "one button per language");
    for (int language = -1; language <= tictactoe::kLanguageCount; ++language)
        for (int u = 0; u < tictactoe::kEntryCount; ++u)
            t.Text(language, static_cast<tictactoe::MenuEntry>(u));
    return 0;
}
