// Each language's rule for a two-digit number: which part comes first, what
// joins them, and the few forms that change next to each other (Italian drops
// a vowel before "uno" and "otto", Dutch writes "ën" after a vowel, French
// counts seventies and nineties on from sixty and eighty, Vietnamese says
// "mốt" and "lăm" after a ten, Hindi has a word for every number).
#include "localization/NumberWords.h"

#include <array>
#include <utility>

namespace localization {
namespace {

using Words = std::array<const char*, 10>;

// Units 1..9 at index 1..9; tens 20..90 at index 2..9.
struct Language {
    // Index 0 is an empty filler, so that a digit indexes its word directly.
    Words units;
    // Indexes 0 and 1 are fillers, since the rules are called with tens from 2 to 9.
    Words tens;
};

// Adds no spaces of its own; a gap has to be part of the middle string, as in " e ".
std::string Join(const char* first, const char* between, const char* second) {
    return std::string(first) + between + second;
}

// The unit comes first and all is one word: 21 gives "eenentwintig".
std::string Dutch(int t, int u) {
    static const Language l{
        {"", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"},
        {"", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig", "negentig"}};
    // Only "twee" and "drie" end in a vowel, so 2 and 3 take the diaeresis: 22 gives
    // "tweeëntwintig".
    return Join(l.units[u], u == 2 || u == 3 ? "ën" : "en", l.tens[t]);
}

// Ten and unit are joined by a hyphen or by " et ": 45 gives "quarante-cinq", 75 gives
// "soixante-quinze".
std::string French(int t, int u) {
    static const Words units{"", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"};
    // Starts at ten, unlike the units, so digit 1 is "onze". Index 0 would serve only 70 and 90,
    // which NumberInWords returns as digits.
    static const Words teens{"dix",    "onze",  "douze",    "treize",   "quatorze",
                             "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    // Sixty and eighty stand twice, so that 7 and 9 find the base their teens are added to.
    static const Words tens{"",          "",         "vingt",    "trente",       "quarante",
                            "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};
    // Seventy and ninety count on from sixty and eighty with the teens.
    const bool teen = t == 7 || t == 9;
    const char* unit = teen ? teens[u] : units[u];
    // 21 to 61 and 71 take "et", while 81 and 91 take the hyphen: "soixante et onze", but
    // "quatre-vingt-onze".
    const bool et = u == 1 && t != 8 && t != 9;
    return Join(tens[t], et ? " et " : "-", unit);
}

std::string Spanish(int t, int u) {
    // Indexed by the unit, so 22 is entry 2, "veintidós". They are written out because some carry
    // an accent that the plain unit lacks.
    static const Words twenties{
        "",           "veintiuno",   "veintidós",  "veintitrés", "veinticuatro", "veinticinco",
        "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    // The entry for twenty is empty because a ten of 2 is answered from the table above.
    static const Language l{
        {"", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"},
        {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"}};
    // From thirty on the parts stay separate words: 35 gives "treinta y cinco".
    return t == 2 ? twenties[u] : Join(l.tens[t], " y ", l.units[u]);
}

// One word, ten before unit: 45 gives "quarantacinque".
std::string Italian(int t, int u) {
    // Three is spelled "tré" because it stands at the end of a compound here: 33 gives
    // "trentatré".
    static const Language l{
        {"", "uno", "due", "tré", "quattro", "cinque", "sei", "sette", "otto", "nove"},
        {"", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta", "novanta"}};
    // A copy, since its last letter may be cut off and the table holds constant literals.
    std::string ten = l.tens[t];
    // "ventuno", "quarantotto": the ten's last vowel goes before a vowel.
    if (u == 1 || u == 8)
        ten.pop_back();
    // Each ten ends in a one-byte letter, so a single pop_back removes exactly the vowel: "venti"
    // and "otto" give "ventotto".
    return ten + l.units[u];
}

// The ten is its digit's word followed by "mươi", so no table of tens is needed: 44 gives "bốn
// mươi bốn".
std::string Vietnamese(int t, int u) {
    static const Words digits{"", "một", "hai", "ba", "bốn", "năm", "sáu", "bảy", "tám", "chín"};
    // The changed forms apply to the unit only: 55 gives "năm mươi lăm", with the plain word in
    // front.
    const char* unit = u == 1 ? "mốt" : u == 5 ? "lăm" : digits[u];
    return std::string(digits[t]) + " mươi " + unit;
}

// Japanese and Chinese write the ten's digit, ten, then the unit.
std::string Han(int t, int u) {
    // One table serves both the ten's digit and the unit, for Japanese and Chinese alike: 47 gives
    // "四十七".
    static const Words digits{"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    return std::string(digits[t]) + "十" + digits[u];
}

// Built in the same way as Han: 36 gives "삼십육".
std::string Korean(int t, int u) {
    static const Words digits{"", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"};
    return std::string(digits[t]) + "십" + digits[u];
}

// Every Hindi number up to a hundred has a word of its own.
std::string Hindi(int t, int u) {
    // Eight rows for the tens 20 to 90 and nine columns for the units 1 to 9; unlike Words, it has
    // no fillers, so both indexes are shifted.
    static const std::array<std::array<const char*, 9>, 8> words{{
        {"इक्कीस", "बाईस", "तेईस", "चौबीस", "पच्चीस", "छब्बीस", "सत्ताईस", "अट्ठाईस", "उनतीस"},
        {"इकतीस", "बत्तीस", "तैंतीस", "चौंतीस", "पैंतीस", "छत्तीस", "सैंतीस", "अड़तीस", "उनतालीस"},
        {"इकतालीस", "बयालीस", "तैंतालीस", "चवालीस", "पैंतालीस", "छियालीस", "सैंतालीस", "अड़तालीस", "उनचास"},
        {"इक्यावन", "बावन", "तिरपन", "चौवन", "पचपन", "छप्पन", "सत्तावन", "अट्ठावन", "उनसठ"},
        {"इकसठ", "बासठ", "तिरसठ", "चौंसठ", "पैंसठ", "छियासठ", "सड़सठ", "अड़सठ", "उनहत्तर"},
        {"इकहत्तर", "बहत्तर", "तिहत्तर", "चौहत्तर", "पचहत्तर", "छिहत्तर", "सतहत्तर", "अठहत्तर", "उन्यासी"},
        {"इक्यासी", "बयासी", "तिरासी", "चौरासी", "पचासी", "छियासी", "सत्तासी", "अट्ठासी", "नवासी"},
        {"इक्यानवे", "बानवे", "तिरानवे", "चौरानवे", "पचानवे", "छियानवे", "सत्तानवे", "अट्ठानवे", "निन्यानवे"},
    }};
    // 57 reads row 3, column 6, "सत्तावन". A ten below 2 or a unit of 0 would wrap to a huge
    // index, so the range check in NumberInWords has to come first.
    return words[static_cast<std::size_t>(t - 2)][static_cast<std::size_t>(u - 1)];
}

// The languages whose two-digit numbers are the ten and the unit with a word between them
// (or the unit first: German, Danish, Arabic).
struct Regular {
    // The key NumberInWords searches by; the first row that matches wins.
    LaguageEnums language;
    // True puts the unit before the ten: German 42 is "zweiundvierzig".
    bool unitFirst;
    // Carries its own spaces and may be empty. The Arabic one has a space only in front, so its
    // letter joins on to the ten.
    const char* between;
    // Words as they stand inside a compound, not always the form used alone: German "ein",
    // Hungarian "huszon".
    Words units, tens;
};

// English must stay the first row, since NumberInWords falls back to kRegular[0]. A new language
// needs a row here or an entry in kRules, not both: this table is searched first and would hide
// the rule.
const Regular kRegular[] = {
    // English
    {LaguageEnums::en,
     false,
     "-",
     {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
     {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"}},
    // German
    {LaguageEnums::de,
     true,
     "und",
     {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"},
     {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"}},
    // Danish
    {LaguageEnums::da,
     true,
     "og",
     {"", "en", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni"},
     {"", "", "tyve", "tredive", "fyrre", "halvtreds", "tres", "halvfjerds", "firs", "halvfems"}},
    // Norwegian
    {LaguageEnums::nb,
     false,
     "",
     {"", "en", "to", "tre", "fire", "fem", "seks", "sju", "åtte", "ni"},
     {"", "", "tjue", "tretti", "førti", "femti", "seksti", "sytti", "åtti", "nitti"}},
    // Swedish
    {LaguageEnums::sv,
     false,
     "",
     {"", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"},
     {"", "", "tjugo", "trettio", "fyrtio", "femtio", "sextio", "sjuttio", "åttio", "nittio"}},
    // Portuguese
    {LaguageEnums::pt,
     false,
     " e ",
     {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"},
     {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"}},
    // Russian
    {LaguageEnums::ru,
     false,
     " ",
     {"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"},
     {"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят",
      "девяносто"}},
    // Serbian
    {LaguageEnums::sr,
     false,
     " ",
     {"", "jedan", "dva", "tri", "četiri", "pet", "šest", "sedam", "osam", "devet"},
     {"", "", "dvadeset", "trideset", "četrdeset", "pedeset", "šezdeset", "sedamdeset", "osamdeset",
      "devedeset"}},
    // Croatian, as Serbian
    {LaguageEnums::hr,
     false,
     " ",
     {"", "jedan", "dva", "tri", "četiri", "pet", "šest", "sedam", "osam", "devet"},
     {"", "", "dvadeset", "trideset", "četrdeset", "pedeset", "šezdeset", "sedamdeset", "osamdeset",
      "devedeset"}},
    // Turkish
    {LaguageEnums::tr,
     false,
     " ",
     {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"},
     {"", "", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"}},
    // Arabic
    {LaguageEnums::ar,
     true,
     " و",
     {"", "واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة"},
     {"", "", "عشرون", "ثلاثون", "أربعون", "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"}},
    // Polish
    {LaguageEnums::pl,
     false,
     " ",
     {"", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"},
     {"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt", "siedemdziesiąt",
      "osiemdziesiąt", "dziewięćdziesiąt"}},
    // Czech
    {LaguageEnums::cs,
     false,
     " ",
     {"", "jedna", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"},
     {"", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"}},
    // Slovak
    {LaguageEnums::sk,
     false,
     "",
     {"", "jeden", "dva", "tri", "štyri", "päť", "šesť", "sedem", "osem", "deväť"},
     {"", "", "dvadsať", "tridsať", "štyridsať", "päťdesiat", "šesťdesiat", "sedemdesiat", "osemdesiat",
      "deväťdesiat"}},
    // Hungarian
    {LaguageEnums::hu,
     false,
     "",
     {"", "egy", "kettő", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc"},
     {"", "", "huszon", "harminc", "negyven", "ötven", "hatvan", "hetven", "nyolcvan", "kilencven"}},
    // Romanian
    {LaguageEnums::ro,
     false,
     " și ",
     {"", "unu", "doi", "trei", "patru", "cinci", "șase", "șapte", "opt", "nouă"},
     {"", "", "douăzeci", "treizeci", "patruzeci", "cincizeci", "șaizeci", "șaptezeci", "optzeci",
      "nouăzeci"}},
    // Bulgarian
    {LaguageEnums::bg,
     false,
     " и ",
     {"", "едно", "две", "три", "четири", "пет", "шест", "седем", "осем", "девет"},
     {"", "", "двадесет", "тридесет", "четиридесет", "петдесет", "шестдесет", "седемдесет", "осемдесет",
      "деветдесет"}},
    // Greek
    {LaguageEnums::el,
     false,
     " ",
     {"", "ένα", "δύο", "τρία", "τέσσερα", "πέντε", "έξι", "επτά", "οκτώ", "εννέα"},
     {"", "", "είκοσι", "τριάντα", "σαράντα", "πενήντα", "εξήντα", "εβδομήντα", "ογδόντα", "ενενήντα"}},
    // Finnish
    {LaguageEnums::fi,
     false,
     "",
     {"", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän"},
     {"", "", "kaksikymmentä", "kolmekymmentä", "neljäkymmentä", "viisikymmentä", "kuusikymmentä",
      "seitsemänkymmentä", "kahdeksankymmentä", "yhdeksänkymmentä"}},
    // Malay
    {LaguageEnums::ms,
     false,
     " ",
     {"", "satu", "dua", "tiga", "empat", "lima", "enam", "tujuh", "lapan", "sembilan"},
     {"", "", "dua puluh", "tiga puluh", "empat puluh", "lima puluh", "enam puluh", "tujuh puluh",
      "lapan puluh", "sembilan puluh"}},
};

using Rule = std::string (*)(int tens, int units);

// The languages with a rule of their own.
constexpr std::pair<LaguageEnums, Rule> kRules[] = {
    {LaguageEnums::nl, Dutch},   {LaguageEnums::fr, French},     {LaguageEnums::es, Spanish},
    {LaguageEnums::it, Italian}, {LaguageEnums::vi, Vietnamese}, {LaguageEnums::ja, Han},
    {LaguageEnums::zh, Han},     {LaguageEnums::ko, Korean},     {LaguageEnums::hi, Hindi},
};

}  // namespace

// Splits the number into ten and unit, then looks for the language in kRegular and after that in
// kRules. Between them the two tables cover each value of LaguageEnums except NotDefined, which
// ends in the English words.
std::string NumberInWords(int number, LaguageEnums language) {
    // 20, 40, 100 and -5 come back as digits. What passes has a ten of 2 to 9 and a unit of 1 to
    // 9, the range that the word tables and the Hindi lookup rely on.
    if (number < 21 || number > 99 || number % 10 == 0)
        return std::to_string(number);
    // 58 splits into t = 5 and u = 8.
    const int t = number / 10, u = number % 10;
    for (const auto& r : kRegular)
        if (r.language == language)
            return r.unitFirst ? Join(r.units[u], r.between, r.tens[t])
                               : Join(r.tens[t], r.between, r.units[u]);
    // Reached by the languages that one row of words and a joiner cannot describe. A rule takes
    // the ten first and the unit second, whatever order it writes them in.
    for (const auto& [which, rule] : kRules)
        if (which == language)
            return rule(t, u);
    // English for a language without a rule.
    return Join(kRegular[0].tens[t], kRegular[0].between, kRegular[0].units[u]);
}

}  // namespace localization
