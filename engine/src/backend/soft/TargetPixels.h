#pragma once
// TargetPixels: the pixel memory of a renderer's offscreen targets. A battle's floor picture
// is tens of megabytes; it is dropped when the battle is left and wanted again, at the same
// size, by the next battle. Handing such a block back to the system stalls the frame it
// happens in (and the threads drawing it), and a fresh block is touched page by page by its
// first drawing. So the last large block a target gave back is kept for the next target of
// its size, and a large block not kept is let go of on a thread of its own. Used on the
// thread that draws.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "backend/soft/LateRelease.h"

namespace engine::soft {

class TargetPixels {
public:
    using Block = std::unique_ptr<uint32_t[]>;

    /// A block of `count` pixels, left unset (or holding an earlier target's picture).
    Block take(std::size_t count);
    /// Takes back a block of `count` pixels that a target no longer needs.
    void give(Block block, std::size_t count);

private:
    void releaseLate(Block block);

    Block m_kept;
    std::size_t m_keptCount = 0;
    LateRelease m_release;
};

}  // namespace engine::soft
