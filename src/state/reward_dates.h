#pragma once
// The saved dates of the web clock: the next daily reward and the next free treasure chest
// as date fields, and the daily reward as one comparable value. The web clock holds them
// (it derives from this) and saves them with the holder's daily-reward fields.
#include "state/field_table.h"

struct RewardDates {
  double NextRewardDate = 0;
  double Ryear = 0, Rmonth = 0, Rday = 0, Rhour = 0, Rminute = 0, Rsecond = 0;
  double Tyear = 0, Tmonth = 0, Tday = 0, Thour = 0, Tminute = 0, Tsecond = 0;

  void describe(FieldTable& t);
};
