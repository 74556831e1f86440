#pragma once
// The stages of the marketing unlock flag MarketingLock.
namespace MarketingUnlockStage {
inline constexpr double locked = 0;    // the button stays hidden
inline constexpr double unlocked = 1;  // shown with its pointer, the panel not opened yet
inline constexpr double opened = 2;    // the panel has been opened (and its tutorial run) once
}  // namespace MarketingUnlockStage
