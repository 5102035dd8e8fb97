// Whether this program can start threads of its own. The browser build runs
// without shared memory (a plain static web host serves it), so there the
// work the desktop hands to helper threads runs on the main thread instead.
#pragma once

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace engine
