#pragma once
// The focus states by name in a failed expectation.
#include <ostream>

#include "presentation/focus_panel.h"

inline void PrintTo(Focus f, std::ostream* os) { *os << (f == Focus::Wait ? "Wait" : "Busy"); }
