// Run-time loading through dlopen: RTLD_LOCAL keeps a library's symbols out of
// the lookups every later library makes.
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

void* OpenLibrary(std::initializer_list<const char*> names, std::string& error) {
    std::string why;
    for (const char* name : names) {
        if (void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL))
            return library;
        if (why.empty()) {
            const char* said = dlerror();
            why = said ? said : std::string(name) + " not found";
        }
    }
    error = why.empty() ? "no library named" : why;
    return nullptr;
}

void* LibrarySymbol(void* library, const char* name) {
    return library ? dlsym(library, name) : nullptr;
}

}  // namespace engine
