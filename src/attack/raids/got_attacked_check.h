#pragma once
// The attack-mode start-up hook of the start-up sequence; it does nothing.
inline void scr_gotAttackedCheck() {}
