#pragma once
// The one rule for "has this time been reached": sums of 1/60 s drift by a few ulps, so a
// due moment within a small tolerance counts as reached (300 frames of 1/60 s make 5 s).

namespace engine::detail {

constexpr float kTimeEpsilon = 1e-5f;

inline bool reaches(float available, float needed) { return available >= needed - kTimeEpsilon; }

}  // namespace engine::detail
