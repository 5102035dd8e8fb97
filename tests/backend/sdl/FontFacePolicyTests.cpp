// The face choice both font libraries share, on a made-up set of installed
// faces: which face each character of a label gets, and what happens when the
// asked-for family, the preferred ones or every face lack it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "backend/sdl/FontFacePolicy.h"
#include "backend/sdl/FontLibrary.h"

namespace {

using backend::FontFace;

/// Installed faces by (family, bold), each with the characters it has.
class FakeFaces : public backend::FaceSource {
public:
    // The other containers hold bare pointers into owned. They stay valid as owned grows, because
    // only the unique_ptrs move and each FontFace keeps its heap address. Installing the same
    // family and weight twice makes lookups return the newer face.
    void Install(const std::string& family, bool bold, std::set<char32_t> chars) {
        auto face = std::make_unique<FontFace>();
        face->family = family;
        face->bold = bold;
        faces[{family, bold}] = face.get();
        // Has to run before face is moved into owned, after which face.get() would be null.
        covered[face.get()] = std::move(chars);
        owned.push_back(std::move(face));
    }
    // The fallback is an ordinary regular face as well, so it can also be found by family name. A
    // test that wants it reached only through Fallback must leave its name out of the preferred
    // list and the hint.
    void InstallFallback(const std::string& family, std::set<char32_t> chars) {
        Install(family, false, chars);
        for (char32_t cp : chars)
            fallback[cp] = faces[{family, false}];
    }
    const FontFace* Family(const std::string& family, bool bold) override {
        auto it = faces.find({family, bold});
        return it == faces.end() ? nullptr : it->second;
    }
    // at() throws for a pointer that Install never stored, null included, so asking about an
    // unknown face fails the test instead of passing as "not covered".
    bool Covers(const FontFace* face, char32_t cp) override { return covered.at(face).count(cp) > 0; }
    const FontFace* Fallback(char32_t cp) override {
        auto it = fallback.find(cp);
        return it == fallback.end() ? nullptr : it->second;
    }

private:
    std::vector<std::unique_ptr<FontFace>> owned;
    std::map<std::pair<std::string, bool>, const FontFace*> faces;
    std::map<const FontFace*, std::set<char32_t>> covered;
    std::map<char32_t, const FontFace*> fallback;
};

// Turns null into "none", so every expectation compares readable text and a failure prints the
// face's name instead of an address.
std::string Chosen(const FontFace* face) {
    return face ? face->family + (face->bold ? " bold" : "") : "none";
}

TEST(FontFacePolicy, EachCharacterGetsTheFirstFaceThatHasIt) {
    FakeFaces faces;
    faces.Install("Latin", false, {U'a', U'5'});
    faces.Install("Latin", true, {U'a', U'5'});
    faces.Install("Arabic", false, {U'\uFE8D', U'5'});
    faces.Install("Cjk", false, {U'\u732B', U'a'});
    faces.Install("Rounded", false, {U'a'});
    faces.InstallFallback("Emoji", {U'\U0001F600'});
    const std::vector<std::string> preferred = {"Latin", "Arabic", "Cjk"};

    struct Case {
        const char* what;
        char32_t cp;
        bool bold;
        std::string hint;
        std::string face;
    } cases[] = {
        {"the first preferred family", U'a', false, "", "Latin"},
        {"its bold face when asked", U'a', true, "", "Latin bold"},
        {"a later family for another script", U'\uFE8D', false, "", "Arabic"},
        {"a family without a bold face is passed over for bold", U'\u732B', true, "", "Latin"},
        {"the asked-for family first", U'a', false, "Rounded", "Rounded"},
        {"the asked-for family lacks it", U'5', false, "Rounded", "Latin"},
        {"the asked-for family is not installed", U'a', false, "Missing", "Latin"},
        {"the platform's fallback", U'\U0001F600', false, "", "Emoji"},
        {"no face has it: the main face draws a box", U'\u0E01', false, "", "Latin"},
        {"a box stays regular when bold was asked", U'\u0E01', true, "", "Latin"},
    };
    // Take U+732B with bold asked: Cjk has it but is installed only as regular, so Family("Cjk",
    // true) gives null. No other face has the character, and the expected result is the regular
    // Latin face, not Latin bold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FontFace* face = backend::ChooseFace(faces, preferred, c.cp, c.bold, c.hint);
        EXPECT_EQ(Chosen(face), c.face);
    }
}

TEST(FontFacePolicy, TheBoxComesFromTheFirstInstalledFamily) {
    FakeFaces faces;
    // "First" is never installed and no face has U'y', so the box has to come from the second name
    // on the list.
    faces.Install("Second", false, {U'x'});
    EXPECT_EQ(Chosen(backend::ChooseFace(faces, {"First", "Second"}, U'y', false, "")), "Second");
}

TEST(FontFacePolicy, NothingInstalledChoosesNothing) {
    FakeFaces faces;
    EXPECT_EQ(backend::ChooseFace(faces, {"Latin", "Arabic"}, U'a', false, "Latin"), nullptr);
    // An empty preferred list together with an empty hint leaves no family to look up at all.
    EXPECT_EQ(backend::ChooseFace(faces, {}, U'a', true, ""), nullptr);
}

}  // namespace
