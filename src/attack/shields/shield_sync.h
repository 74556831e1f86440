#pragma once
// Shields on web time: each good answer of the web clock turns pending purchases into end
// dates and counts down the running shield and each kind's purchase cooldown.
#include "state/web_time.h"

// Applies bought shield days (starting or extending the shield), or else counts the
// running shield down; then saves.
void scr_shieldTiming(const WebTime& now);
void scr_shieldCountdown(const WebTime& now);
// Sets the cooldown end of each kind just bought, or else counts its cooldown down.
void scr_shieldCDSet(const WebTime& now);
void scr_shieldCDCountdown(const WebTime& now, int kind);
