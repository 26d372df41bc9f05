#pragma once
// A vector whose fresh elements are zero without being written: the storage comes zeroed
// from calloc and new elements are left as found, so the pages of a large store stay
// untouched (and cost no memory) until the program writes them.
// Made at their full size once: growing one again after it shrank would keep the old values.
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace figure_area {

template <class T> struct ZeroedAllocator {
    static_assert(std::is_trivially_default_constructible_v<T>,
                  "elements are taken as the zeros calloc gives");
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    // Default-initialisation leaves calloc's zeros in place; any other construction is plain.
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U> bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};

template <class T> using ZeroedVector = std::vector<T, ZeroedAllocator<T>>;

} // namespace figure_area
