// The face choice of the font library, the same on every platform: the
// platform file (FontLibraryDesktop.cpp, FontLibraryWeb.cpp) says where faces
// come from and which families it prefers; FontFacePolicy.h chooses among them.
#include "backend/sdl/FontLibrary.h"

#include "engine/platform/Log.h"

namespace backend {

const FontFace* FontLibrary::FaceFor(char32_t cp, bool bold, const std::string& familyHint) {
    std::lock_guard lock(mutex);
    return LockedFaceFor(cp, bold, familyHint);
}

const FontFace* FontLibrary::LockedFaceFor(char32_t cp, bool bold, const std::string& familyHint) {
    if (!ready)
        return nullptr;
    if (const FontFace* f = ChooseFace(*this, PreferredFamilies(), cp, bold, familyHint))
        return f;
    if (!reportedMissing) {
        reportedMissing = true;
        engine::Log::Warning(std::string("No usable font found ") + FontsPlace() + "; text is not drawn");
    }
    return nullptr;
}

}  // namespace backend
