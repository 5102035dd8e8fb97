// Libraries the game loads at run time instead of linking them: the first start
// need not map and relocate what only a later moment (a sound, a web request)
// uses, and a machine without one still plays. A library stays loaded until the
// process ends.
#pragma once

#include <initializer_list>
#include <string>

namespace engine {

/// The first of `names` that loads (with its own symbols kept to itself); null with `error`.
void* OpenLibrary(std::initializer_list<const char*> names, std::string& error);
/// The address of `name` in `library`, or null.
void* LibrarySymbol(void* library, const char* name);

/// Sets `fn` to the function `name` of `library`; false, with `missing` set to the name, when it
/// has none. Meant for a chain of them: the first one missing stops it.
template <typename F>
bool FindFunction(void* library, const char* name, F& fn, std::string& missing) {
    fn = reinterpret_cast<F>(LibrarySymbol(library, name));
    if (!fn)
        missing = name;
    return fn != nullptr;
}

/// Opens `what` by the first of `names` that loads, then runs `find(library, missing)`, a chain
/// of FindFunction calls. False with `error` saying what failed: "<what> is not installed: <why>"
/// or "<what> has no <function>".
template <typename Find>
bool LoadLibrary(const char* what, std::initializer_list<const char*> names, Find find, std::string& error) {
    std::string why, missing;
    void* library = OpenLibrary(names, why);
    if (!library) {
        error = std::string(what) + " is not installed: " + why;
        return false;
    }
    if (!find(library, missing)) {
        error = std::string(what) + " has no " + missing;
        return false;
    }
    return true;
}

}  // namespace engine
