#pragma once
// The focus and guest states by name in a failed expectation.
#include <ostream>

#include "presentation/focus_panel.h"
#include "tower/guests/customer.h"

inline void PrintTo(Focus f, std::ostream* os) { *os << (f == Focus::Wait ? "Wait" : "Busy"); }
inline void PrintTo(GuestState s, std::ostream* os) { *os << (s == GuestState::Wait ? "Wait" : "Walk"); }
