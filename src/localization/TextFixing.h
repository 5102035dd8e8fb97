// Rewriting of loaded texts for labels that neither break long lines nor join
// or order right-to-left letters: a wrap at spaces, a wrap every few
// characters for scripts without spaces, and Arabic letter shaping into
// visual order. (A plain reversal of the characters, ReverseText, is kept for
// checks that a text was not merely reversed.)
//
// Usage: an owner binds the fixing operations to its own targets once, then
// calls them in its own order, for example a tutorial:
//     std::array<std::string, 6> poruka;
//     auto fix = localization::TextFixer::ForTutorial(poruka, skipTekst);
//     fix.SrediSveSemKine();
//     if (jezik == "Arapski") fix.SrediArapski();
// Targets are pointers into the owner's strings and labels, so the owner must
// outlive the fixer and keep its arrays in place. Lengths count 16-bit text
// units, as the labels of the original game did.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rendering.h"

namespace localization {

/// Replaces the first space after index 15 by a line break, then the first
/// space more than 15 units after that break, and so on.
std::string SpaceWrap(std::string_view text);
/// Breaks after the units at indices 11, 22, 33, ... (12 on the first line, 11 after).
std::string FixedWrap(std::string_view text);
/// The same characters, last first (code points, so no surrogate pair is split).
std::string ReverseText(std::string_view text);

struct ShapeOptions {
    bool showTashkeel = false;  // keep the vowel marks
    bool hinduDigits = true;    // 0-9 become Arabic-Indic digits
};
/// True when the text holds a letter of the Arabic block (U+0600 to U+06FF).
bool HasArabic(std::string_view text);
/// Joins Arabic letters into their contextual forms and puts every line into
/// visual order, so that a label drawing left to right shows it correctly.
std::string ShapeArabic(std::string_view text, ShapeOptions options = {});
/// The text as our left-to-right labels must be given it: shaped when it holds Arabic,
/// unchanged otherwise (for texts that are not bound to one language, such as own names).
std::string ShapedIfArabic(std::string_view text);

/// The fixing operations bound to one owner's targets.
class TextFixer {
public:
    TextFixer() = default;
    TextFixer(std::vector<std::string*> spaceWrapTargets, std::vector<std::string*> fixedWrapTargets,
              std::vector<std::string*> arabicTargets);

    /// Space wrap of the wrap targets ("all but Chinese").
    void SrediSveSemKine() const;
    /// Fixed wrap of the same kind of targets (Chinese).
    void SrediKineski() const;
    /// Shaping of the Arabic targets, in ascending order.
    void SrediArapski() const;

    // The owners of the game and their targets.
    /// Wraps label 5; shapes every label.
    static TextFixer ForXMLParser(std::span<engine::TextLabel* const> labels);
    /// No wraps; shapes labels 0 to 11.
    static TextFixer ForXMLGlavna2(std::span<engine::TextLabel* const> labels);
    /// No wraps; shapes labels 0 to 13.
    static TextFixer ForXML4Players4(std::span<engine::TextLabel* const> labels);
    /// Wraps messages 0 to 5 (both wraps); shapes messages 0 to 5 and the skip label.
    static TextFixer ForTutorial(std::span<std::string> poruka, engine::TextLabel* skipTekst);
    /// Space-wraps messages 0 to 4; shapes messages 0 to 4 and the skip label.
    static TextFixer ForTutorialMath(std::span<std::string> poruka, engine::TextLabel* skipTekst);

    const std::vector<std::string*>& SpaceWrapTargets() const { return spaceWrapTargets; }

private:
    std::vector<std::string*> spaceWrapTargets;
    std::vector<std::string*> fixedWrapTargets;
    std::vector<std::string*> arabicTargets;
};

}  // namespace localization
