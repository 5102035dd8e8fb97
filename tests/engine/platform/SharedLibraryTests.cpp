// Loading a library at run time by its candidate names and finding its
// functions, with the C maths library every Linux system has standing in for
// SDL2_mixer and libcurl.
#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

namespace {

using Cosine = double (*)(double);

// The first candidate is absent, so the search has to go on to the second. Calling the function
// checks that the pointer found really is the cosine.
TEST(SharedLibrary, TheFirstNameThatLoadsIsTaken) {
    std::string error;
    void* library = engine::OpenLibrary({"libfaceoff-absent.so.9", "libm.so.6"}, error);
    ASSERT_NE(library, nullptr) << error;
    Cosine cosine = nullptr;
    std::string missing;
    ASSERT_TRUE(engine::FindFunction(library, "cos", cosine, missing));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(missing.empty());
}

// When every candidate fails, the error must still name the first one, not just the last one
// tried. Looking up a symbol in a null library gives null.
TEST(SharedLibrary, NoNameLoadsSaysWhyForTheFirst) {
    std::string error;
    EXPECT_EQ(engine::OpenLibrary({"libfaceoff-absent.so.9", "libfaceoff-absent.so"}, error), nullptr);
    EXPECT_NE(error.find("libfaceoff-absent.so.9"), std::string::npos) << error;
    EXPECT_EQ(engine::LibrarySymbol(nullptr, "cos"), nullptr);
}

TEST(SharedLibrary, LoadReportsWhatFailed) {
    Cosine cosine = nullptr, sine = nullptr, absent = nullptr;
    struct Case {
        const char* what;
        const char* name;
        bool withAbsentFunction;
        bool loads;
        // Only this much is compared, since what follows is the system's own wording. An empty
        // start matches any error, so the success row relies on the separate check that the error
        // is empty.
        std::string error;  // its start
    } cases[] = {
        {"every function found", "libm.so.6", false, true, ""},
        {"a function missing stops the chain", "libm.so.6", true, false, "maths has no faceoff_absent"},
        {"no library", "libfaceoff-absent.so.9", false, false, "maths is not installed: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointers outlive each round. Without this reset, the sine found in the first case
        // would still be set in the second, where it must be null.
        cosine = sine = absent = nullptr;
        std::string error;
        bool loaded = engine::LoadLibrary(
            "maths", {c.name},
            [&](void* library, std::string& missing) {
                // The order matters: && stops at the first failure, so with the absent function
                // asked for, "sin" is never looked up and `missing` keeps the name that failed.
                return engine::FindFunction(library, "cos", cosine, missing) &&
                       (!c.withAbsentFunction ||
                        engine::FindFunction(library, "faceoff_absent", absent, missing)) &&
                       engine::FindFunction(library, "sin", sine, missing);
            },
            error);
        EXPECT_EQ(loaded, c.loads);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        EXPECT_EQ(error.empty(), c.loads) << error;
        if (c.loads) {
            ASSERT_NE(sine, nullptr);
            EXPECT_DOUBLE_EQ(sine(0.0), 0.0);
        }
        if (c.withAbsentFunction) {
            EXPECT_EQ(sine, nullptr) << "the chain stops at the first missing function";
        }
    }
}

}  // namespace
