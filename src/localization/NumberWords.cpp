// Each language's rule for a two-digit number: which part comes first, what
// joins them, and the few forms that change next to each other (Italian drops
// a vowel before "uno" and "otto", Dutch writes "ën" after a vowel, French
// counts seventies and nineties on from sixty and eighty, Vietnamese says
// "mốt" and "lăm" after a ten).
#include "localization/NumberWords.h"

#include <array>

namespace localization {
namespace {

using Words = std::array<const char*, 10>;

// Units 1..9 at index 1..9; tens 20..90 at index 2..9.
struct Language {
    Words units;
    Words tens;
};

std::string Join(const char* first, const char* between, const char* second) {
    return std::string(first) + between + second;
}

std::string English(int t, int u) {
    static const Language l{
        {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
        {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"}};
    return Join(l.tens[t], "-", l.units[u]);
}

std::string German(int t, int u) {
    static const Language l{
        {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"},
        {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"}};
    return Join(l.units[u], "und", l.tens[t]);
}

std::string Dutch(int t, int u) {
    static const Language l{
        {"", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"},
        {"", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig", "negentig"}};
    return Join(l.units[u], u == 2 || u == 3 ? "ën" : "en", l.tens[t]);
}

std::string Danish(int t, int u) {
    static const Language l{
        {"", "en", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni"},
        {"", "", "tyve", "tredive", "fyrre", "halvtreds", "tres", "halvfjerds", "firs", "halvfems"}};
    return Join(l.units[u], "og", l.tens[t]);
}

std::string Norwegian(int t, int u) {
    static const Language l{{"", "en", "to", "tre", "fire", "fem", "seks", "sju", "åtte", "ni"},
                            {"", "", "tjue", "tretti", "førti", "femti", "seksti", "sytti", "åtti", "nitti"}};
    return Join(l.tens[t], "", l.units[u]);
}

std::string Swedish(int t, int u) {
    static const Language l{
        {"", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"},
        {"", "", "tjugo", "trettio", "fyrtio", "femtio", "sextio", "sjuttio", "åttio", "nittio"}};
    return Join(l.tens[t], "", l.units[u]);
}

std::string French(int t, int u) {
    static const Words units{"", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"};
    static const Words teens{"dix",    "onze",  "douze",    "treize",   "quatorze",
                             "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    static const Words tens{"",          "",         "vingt",    "trente",       "quarante",
                            "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};
    // Seventy and ninety count on from sixty and eighty with the teens.
    const bool teen = t == 7 || t == 9;
    const char* unit = teen ? teens[u] : units[u];
    const bool et = u == 1 && t != 8 && t != 9;
    return Join(tens[t], et ? " et " : "-", unit);
}

std::string Spanish(int t, int u) {
    static const Words twenties{
        "",           "veintiuno",   "veintidós",  "veintitrés", "veinticuatro", "veinticinco",
        "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    static const Language l{
        {"", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"},
        {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"}};
    return t == 2 ? twenties[u] : Join(l.tens[t], " y ", l.units[u]);
}

std::string Italian(int t, int u) {
    static const Language l{
        {"", "uno", "due", "tré", "quattro", "cinque", "sei", "sette", "otto", "nove"},
        {"", "", "venti", "trenta", "quaranta", "cinquanta", "sessanta", "settanta", "ottanta", "novanta"}};
    std::string ten = l.tens[t];
    // "ventuno", "quarantotto": the ten's last vowel goes before a vowel.
    if (u == 1 || u == 8)
        ten.pop_back();
    return ten + l.units[u];
}

std::string Portuguese(int t, int u) {
    static const Language l{
        {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"},
        {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"}};
    return Join(l.tens[t], " e ", l.units[u]);
}

std::string Russian(int t, int u) {
    static const Language l{{"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"},
                            {"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят",
                             "восемьдесят", "девяносто"}};
    return Join(l.tens[t], " ", l.units[u]);
}

std::string Serbian(int t, int u) {
    static const Language l{{"", "jedan", "dva", "tri", "četiri", "pet", "šest", "sedam", "osam", "devet"},
                            {"", "", "dvadeset", "trideset", "četrdeset", "pedeset", "šezdeset", "sedamdeset",
                             "osamdeset", "devedeset"}};
    return Join(l.tens[t], " ", l.units[u]);
}

std::string Turkish(int t, int u) {
    static const Language l{
        {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"},
        {"", "", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"}};
    return Join(l.tens[t], " ", l.units[u]);
}

std::string Vietnamese(int t, int u) {
    static const Words digits{"", "một", "hai", "ba", "bốn", "năm", "sáu", "bảy", "tám", "chín"};
    const char* unit = u == 1 ? "mốt" : u == 5 ? "lăm" : digits[u];
    return std::string(digits[t]) + " mươi " + unit;
}

std::string Arabic(int t, int u) {
    static const Language l{
        {"", "واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة"},
        {"", "", "عشرون", "ثلاثون", "أربعون", "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"}};
    return Join(l.units[u], " و", l.tens[t]);
}

// Japanese and Chinese write the ten's digit, ten, then the unit.
std::string Han(int t, int u) {
    static const Words digits{"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    return std::string(digits[t]) + "十" + digits[u];
}

std::string Korean(int t, int u) {
    static const Words digits{"", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"};
    return std::string(digits[t]) + "십" + digits[u];
}

}  // namespace

std::string NumberInWords(int number, LaguageEnums language) {
    if (number < 21 || number > 99 || number % 10 == 0)
        return std::to_string(number);
    const int t = number / 10, u = number % 10;
    switch (language) {
        case LaguageEnums::de:
            return German(t, u);
        case LaguageEnums::nl:
            return Dutch(t, u);
        case LaguageEnums::da:
            return Danish(t, u);
        case LaguageEnums::nb:
            return Norwegian(t, u);
        case LaguageEnums::sv:
            return Swedish(t, u);
        case LaguageEnums::fr:
            return French(t, u);
        case LaguageEnums::es:
            return Spanish(t, u);
        case LaguageEnums::it:
            return Italian(t, u);
        case LaguageEnums::pt:
            return Portuguese(t, u);
        case LaguageEnums::ru:
            return Russian(t, u);
        case LaguageEnums::sr:
            return Serbian(t, u);
        case LaguageEnums::tr:
            return Turkish(t, u);
        case LaguageEnums::vi:
            return Vietnamese(t, u);
        case LaguageEnums::ar:
            return Arabic(t, u);
        case LaguageEnums::ja:
        case LaguageEnums::zh:
            return Han(t, u);
        case LaguageEnums::ko:
            return Korean(t, u);
        default:
            return English(t, u);
    }
}

}  // namespace localization
