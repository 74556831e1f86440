#pragma once
// Books one delivered pack under its SpendPackName: its euros in TotalEURSpend, written to
// the save file at once, and one more delivery of its number, with their cloud fields.
#include <string>

void scr_totalEUROSpend(const std::string& name);
