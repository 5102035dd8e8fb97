// The coroutine library types the routines use, under one name on every
// toolchain. Standard libraries that predate <coroutine> (the browser build's
// libc++) still ship the same types in <experimental/coroutine>; the compiler
// then finds its promise machinery there by itself, so only our own spelling
// of the types needs a common home.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
