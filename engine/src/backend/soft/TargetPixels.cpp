#include "backend/soft/TargetPixels.h"

namespace engine::soft {

namespace {

// From here on a block is worth keeping, and worth letting go of off the frame.
constexpr std::size_t LargePixels = std::size_t(1) << 18;  // 1 MB

}  // namespace

TargetPixels::Block TargetPixels::take(std::size_t count) {
    if (m_kept && m_keptCount == count) {
        m_keptCount = 0;
        return std::move(m_kept);
    }
    // A kept block of another size is not wanted now; both would stay in memory otherwise.
    if (m_kept) releaseLate(std::move(m_kept));
    m_keptCount = 0;
    return Block(new uint32_t[count]);
}

void TargetPixels::give(Block block, std::size_t count) {
    if (!block || count < LargePixels) return;
    if (m_kept) releaseLate(std::move(m_kept));
    m_kept = std::move(block);
    m_keptCount = count;
}

void TargetPixels::releaseLate(Block block) {
    m_release.release(std::shared_ptr<void>(block.release(), std::default_delete<uint32_t[]>()));
}

}  // namespace engine::soft
