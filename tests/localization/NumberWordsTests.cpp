// Two-digit numbers in words: each language's own order, joins and changed
// forms, and the numbers the rule does not cover.
#include <gtest/gtest.h>

#include "localization/NumberWords.h"

using localization::LaguageEnums;
using localization::NumberInWords;

// Checks NumberInWords against fixed spellings, then against English, then on numbers it should
// leave as digits. The first test pins exact words per language, the second loops over the enum so
// that a language without a rule shows up, and the third marks the limits of the range. The tests
// share no state and can run in any order.
TEST(NumberWords, EachLanguageWritesTheNumberAsItsReadersSayIt) {
    struct Case {
        LaguageEnums language;
        int number;
        const char* words;
    };
    // The samples favour irregular joins. German puts the unit first, so 47 is sieben + und +
    // vierzig; French builds 71 as sixty and eleven, and 77 as sixty, ten, seven; Italian drops a
    // vowel in 21, venti + uno giving "ventuno"; Vietnamese changes the unit itself, 1 to "mốt" in
    // 21 and 5 to "lăm" in 45. NotDefined is expected to read as English.
    const Case cases[] = {
        {LaguageEnums::en, 47, "forty-seven"},
        {LaguageEnums::en, 21, "twenty-one"},
        {LaguageEnums::NotDefined, 99, "ninety-nine"},
        {LaguageEnums::de, 47, "siebenundvierzig"},
        {LaguageEnums::de, 31, "einunddreißig"},
        {LaguageEnums::nl, 47, "zevenenveertig"},
        {LaguageEnums::nl, 22, "tweeëntwintig"},
        {LaguageEnums::da, 47, "syvogfyrre"},
        {LaguageEnums::da, 92, "tooghalvfems"},
        {LaguageEnums::nb, 47, "førtisju"},
        {LaguageEnums::sv, 21, "tjugoett"},
        {LaguageEnums::fr, 21, "vingt et un"},
        {LaguageEnums::fr, 47, "quarante-sept"},
        {LaguageEnums::fr, 71, "soixante et onze"},
        {LaguageEnums::fr, 77, "soixante-dix-sept"},
        {LaguageEnums::fr, 81, "quatre-vingt-un"},
        {LaguageEnums::fr, 91, "quatre-vingt-onze"},
        {LaguageEnums::es, 22, "veintidós"},
        {LaguageEnums::es, 47, "cuarenta y siete"},
        {LaguageEnums::it, 21, "ventuno"},
        {LaguageEnums::it, 48, "quarantotto"},
        {LaguageEnums::it, 33, "trentatré"},
        {LaguageEnums::pt, 47, "quarenta e sete"},
        {LaguageEnums::ru, 47, "сорок семь"},
        {LaguageEnums::sr, 47, "četrdeset sedam"},
        {LaguageEnums::tr, 47, "kırk yedi"},
        {LaguageEnums::vi, 21, "hai mươi mốt"},
        {LaguageEnums::vi, 45, "bốn mươi lăm"},
        {LaguageEnums::ar, 47, "سبعة وأربعون"},
        {LaguageEnums::ja, 47, "四十七"},
        {LaguageEnums::zh, 83, "八十三"},
        {LaguageEnums::ko, 47, "사십칠"},
        {LaguageEnums::pl, 47, "czterdzieści siedem"},
        {LaguageEnums::cs, 21, "dvacet jedna"},
        {LaguageEnums::sk, 47, "štyridsaťsedem"},
        {LaguageEnums::hr, 47, "četrdeset sedam"},
        {LaguageEnums::hu, 21, "huszonegy"},
        {LaguageEnums::hu, 47, "negyvenhét"},
        {LaguageEnums::ro, 47, "patruzeci și șapte"},
        {LaguageEnums::bg, 47, "четиридесет и седем"},
        {LaguageEnums::el, 47, "σαράντα επτά"},
        {LaguageEnums::fi, 47, "neljäkymmentäseitsemän"},
        {LaguageEnums::ms, 47, "empat puluh tujuh"},
        {LaguageEnums::hi, 21, "इक्कीस"},
        {LaguageEnums::hi, 47, "सैंतालीस"},
        {LaguageEnums::hi, 99, "निन्यानवे"},
    };
    // EXPECT rather than ASSERT lets the loop finish, so one run lists each wrong language with
    // its number.
    for (const auto& c : cases)
        EXPECT_EQ(NumberInWords(c.number, c.language), c.words)
            << localization::NameOf(c.language) << " " << c.number;
}

TEST(NumberWords, EveryServiceLanguageHasARuleOfItsOwn) {
    // Only English may read as English.
    const std::string english = NumberInWords(47, LaguageEnums::en);
    // Starts at 2 because 1 is English itself. The cast relies on the enum values running without
    // gaps up to kLaguageCount. Only a difference from English is checked, since two languages may
    // rightly agree: Serbian and Croatian both write 47 as "četrdeset sedam".
    for (int i = 2; i < localization::kLaguageCount; ++i) {
        const auto language = static_cast<LaguageEnums>(i);
        EXPECT_NE(NumberInWords(47, language), english) << localization::NameOf(language);
    }
}

// Round tens such as 20 and 40 stay digits although they have two digits, just like values below,
// above or under zero: 40 must come back as "40", not "vierzig".
TEST(NumberWords, NumbersOutsideTheRuleStayDigits) {
    for (int n : {-5, 0, 7, 20, 40, 100, 1000})
        EXPECT_EQ(NumberInWords(n, LaguageEnums::de), std::to_string(n));
}
