#include "PixelMemory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>

namespace Zantro::Proc::Internal {

namespace {

// Blocks from this size on are mapped and pooled; smaller ones come from the heap, which
// already reuses its memory.
constexpr std::size_t kPooledFrom = std::size_t(1) << 20;
// What the pool keeps at most: a few frames of a camera photo (a 24-megapixel RGB frame is 72 MB).
constexpr std::size_t kPoolBytes = std::size_t(384) << 20;

class Pool
{
public:
    static Pool& Instance()
    {
        // Never destroyed: frames released while the process exits still find it.
        static Pool* pool = new Pool();
        return *pool;
    }

    // A pooled block of exactly size bytes, or null.
    void* Take(std::size_t size)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
            if (it->size == size) {
                void* block = it->address;
                bytes_ -= size;
                blocks_.erase(it);
                return block;
            }
        }
        return nullptr;
    }

    // Keeps the block, dropping the oldest ones beyond the budget.
    void Give(void* address, std::size_t size)
    {
        std::deque<Block> dropped;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (size > kPoolBytes) {
                dropped.push_back(Block{address, size});
            } else {
                blocks_.push_back(Block{address, size});
                bytes_ += size;
                while (bytes_ > kPoolBytes) {
                    dropped.push_back(blocks_.front());
                    bytes_ -= blocks_.front().size;
                    blocks_.pop_front();
                }
            }
        }
        for (const Block& block : dropped)
            munmap(block.address, block.size);
    }

private:
    struct Block
    {
        void* address;
        std::size_t size;
    };
    std::mutex mutex_;
    std::deque<Block> blocks_;
    std::size_t bytes_ = 0;
};

std::shared_ptr<std::uint8_t> AllocateMapped(std::size_t size, bool zeroed)
{
    const std::size_t mapped = AlignUp(size, 4096);
    void* block = Pool::Instance().Take(mapped);
    if (block != nullptr) {
        if (zeroed)
            std::memset(block, 0, size);
    } else {
        // Fresh anonymous pages read as zero.
        block = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(block, mapped, MADV_HUGEPAGE);
#endif
    }
    return std::shared_ptr<std::uint8_t>(static_cast<std::uint8_t*>(block),
                                         [mapped](std::uint8_t* p) { Pool::Instance().Give(p, mapped); });
}

std::shared_ptr<std::uint8_t> AllocateHeap(std::size_t size, bool zeroed)
{
    void* raw = zeroed ? std::calloc(size + kPixelAlignment, 1) : std::malloc(size + kPixelAlignment);
    if (!raw)
        throw std::bad_alloc();
    auto* aligned = reinterpret_cast<std::uint8_t*>(AlignUp(reinterpret_cast<std::uintptr_t>(raw), kPixelAlignment));
    return std::shared_ptr<std::uint8_t>(aligned, [raw](std::uint8_t*) { std::free(raw); });
}

} // namespace

std::shared_ptr<std::uint8_t> AllocatePixels(std::size_t size, bool zeroed)
{
    return size >= kPooledFrom ? AllocateMapped(size, zeroed) : AllocateHeap(size, zeroed);
}

} // namespace Zantro::Proc::Internal
