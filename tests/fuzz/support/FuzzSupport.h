// What every fuzz target shares: a quiet log (a target logs on most inputs),
// the input as text, and a check that stops the run with a message, which
// libFuzzer reports as a finding like any crash.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"

namespace fuzz {

inline void Quiet() {
    static const bool done = (engine::Log::SetEcho(false), true);
    (void)done;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
