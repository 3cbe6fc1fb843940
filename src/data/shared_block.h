#pragma once

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <new>

namespace pyrrin {

/// One allocation that several objects of allocate_shared occupy together, each with its own counts: the memory goes
/// once the last of them has gone. Whoever makes them opens a block of the whole size, then they take their parts in
/// turn. Any thread may release a part.
class SharedBlock {
public:
    static constexpr std::size_t ALIGNMENT = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    /// The bytes of a block for parts and further memory of these sizes, its own header included.
    static constexpr std::size_t SizeFor(std::initializer_list<std::size_t> parts, std::size_t rest) {
        std::size_t size = HEADER_SIZE + Rounded(rest);
        for (const std::size_t part : parts) size += HEADER_SIZE + Rounded(part);
        return size;
    }

    /// What allocate_shared takes of a block for a T: the object, with the shared counts and allocator that come with
    /// it.
    template <class T>
    static constexpr std::size_t PartBytes() {
        return sizeof(T) + 32;
    }

    explicit SharedBlock(std::size_t size);
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;
    /// Frees the block if no part took it.
    ~SharedBlock();

    /// The next `bytes` of the block as memory that lives as long as the block does, for whichever part comes last.
    void* Take(std::size_t bytes);

    /// Gives allocate_shared the next part of the block, of at most LIMIT bytes.
    template <class T, std::size_t LIMIT>
    class Allocator {
    public:
        using value_type = T;
        template <class U>
        struct rebind {
            using other = Allocator<U, LIMIT>;
        };

        explicit Allocator(SharedBlock& block) : block_(&block) {}
        template <class U>
        Allocator(const Allocator<U, LIMIT>& other) : block_(other.block_) {}

        T* allocate(std::size_t count) {
            static_assert(sizeof(T) <= LIMIT && alignof(T) <= ALIGNMENT, "the part was given too little room");
            if (count != 1) throw std::bad_alloc();
            return static_cast<T*>(block_->TakePart(sizeof(T)));
        }
        void deallocate(T* part, std::size_t) noexcept { Release(part); }

        template <class U>
        bool operator==(const Allocator<U, LIMIT>&) const {
            return true;
        }

    private:
        template <class, std::size_t>
        friend class Allocator;

        /// Used only while the parts are taken; a released part finds its block by its header.
        SharedBlock* block_;
    };

private:
    struct Header {
        std::atomic<int> parts;
    };
    static constexpr std::size_t HEADER_SIZE = (sizeof(Header*) + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
    static_assert(sizeof(Header) <= HEADER_SIZE);

    static constexpr std::size_t Rounded(std::size_t bytes) { return (bytes + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT; }

    void* TakePart(std::size_t bytes);
    static void Release(void* part) noexcept;

    std::byte* memory_;
    std::size_t used_ = HEADER_SIZE;
    std::size_t size_;
    bool partTaken_ = false;
};

}  // namespace pyrrin
