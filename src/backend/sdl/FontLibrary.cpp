// What the font library does the same on every platform: the face choice (the
// platform file, FontLibraryDesktop.cpp or FontLibraryWeb.cpp, says where faces
// come from and which families it prefers; FontFacePolicy.h chooses among
// them), the one record kept of each face, and closing the opened fonts.
#include "backend/sdl/FontLibrary.h"

#include <SDL_ttf.h>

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

const FontFace* FontLibrary::Intern(FontFace face) {
    for (auto& f : faces)
        if (f->file == face.file && f->index == face.index)
            return f.get();
    faces.push_back(std::make_unique<FontFace>(std::move(face)));
    return faces.back().get();
}

void FontLibrary::CloseOpened() {
    for (auto& [key, f] : open)
        if (f->font)
            TTF_CloseFont(f->font);
}

std::string FontLibrary::Identity() {
    std::lock_guard lock(mutex);
    std::string identity = choicesStamp;
    for (const auto& face : faces)
        identity += '\n' + face->file + '\t' + std::to_string(face->index) + '\t' +
                    std::to_string(face->fileSize) + '\t' + std::to_string(face->fileModifiedNs);
    return identity;
}

}  // namespace backend
