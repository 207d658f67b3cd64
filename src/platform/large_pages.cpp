#include "platform/large_pages.h"

#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>

namespace orvello {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this a block is not worth a huge page of its own.
constexpr std::size_t kLargeBlock = 4 * kHugePage;

std::size_t wholeHugePages(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* allocateLarge(std::size_t bytes) {
    if (bytes < kLargeBlock) return ::operator new(bytes);
    void* memory = std::aligned_alloc(kHugePage, wholeHugePages(bytes));
    if (memory == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only advice: without huge pages the block works as any other.
    madvise(memory, wholeHugePages(bytes), MADV_HUGEPAGE);
#endif
    return memory;
}

void freeLarge(void* memory, std::size_t bytes) noexcept {
    if (bytes < kLargeBlock)
        ::operator delete(memory);
    else
        std::free(memory); // it came from aligned_alloc
}

void keepFreedBlocksForReuse() {
    constexpr int kKeptBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeptBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * kKeptBlock);
}

} // namespace orvello
