#pragma once
// Every third counted video earns a free Treasure chest. The count is tested only at a few
// moments; one reached elsewhere waits for the next of them.

// At a count of 3 or more: the count starts again (anything above 3 is dropped), the
// combo-bonus popup opens and the game saves. True when it opened.
bool AdComboBonus();

constexpr double adComboForBonus = 3;
