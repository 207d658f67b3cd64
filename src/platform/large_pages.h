#pragma once

#include <cstddef>
#include <new>

namespace orvello {

// Memory for large pictures (a die at 2400 dpi is 57 MB): taken in the
// kernel's huge pages where it offers them, so filling a fresh picture
// costs a few faults rather than one per 4 KB page.
void* allocateLarge(std::size_t bytes);
void freeLarge(void* memory, std::size_t bytes) noexcept;

// For a process that makes one picture after another of the same sizes
// (a batch of seals): freed blocks up to 32 MB are kept for the next
// picture instead of going back to the kernel and being faulted in again.
void keepFreedBlocksForReuse();

// An allocator handing large blocks to the above and small ones to new.
template <class T> struct LargePageAllocator {
    using value_type = T;
    LargePageAllocator() = default;
    template <class U> explicit LargePageAllocator(const LargePageAllocator<U>& /*other*/) {}

    T* allocate(std::size_t n) { return static_cast<T*>(allocateLarge(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { freeLarge(p, n * sizeof(T)); }
    bool operator==(const LargePageAllocator&) const = default;
};

} // namespace orvello
