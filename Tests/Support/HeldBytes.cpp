// Every test program of the normal build counts what operator new hands out. The array, sized and nothrow forms are
// given too, so that no other operator frees what these allocated.
#include "Tests/Support/HeldBytes.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#ifndef __SANITIZE_ADDRESS__

namespace {

std::atomic<std::size_t> held = 0;

void* take(std::size_t size) noexcept {
    void* bytes = std::malloc(size == 0 ? 1 : size);
    if (bytes) held += malloc_usable_size(bytes);
    return bytes;
}

void* takeOrThrow(std::size_t size) {
    for (;;) {
        if (void* bytes = take(size)) return bytes;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void give(void* bytes) noexcept {
    if (!bytes) return;
    held -= malloc_usable_size(bytes);
    std::free(bytes);
}

}  // namespace

std::size_t heldBytes() { return held; }

void* operator new(std::size_t size) { return takeOrThrow(size); }
void* operator new[](std::size_t size) { return takeOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take(size); }
void operator delete(void* bytes) noexcept { give(bytes); }
void operator delete[](void* bytes) noexcept { give(bytes); }
void operator delete(void* bytes, std::size_t) noexcept { give(bytes); }
void operator delete[](void* bytes, std::size_t) noexcept { give(bytes); }
void operator delete(void* bytes, const std::nothrow_t&) noexcept { give(bytes); }
void operator delete[](void* bytes, const std::nothrow_t&) noexcept { give(bytes); }

#else

std::size_t heldBytes() { return 0; }

#endif
