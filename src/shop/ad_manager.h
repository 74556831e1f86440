#pragma once
// The advert and offer timers of the play screen.
#include "runtime/core/instance.h"

// Stand-in: the adverts work adds the campaign, multiplier and fun-sales timers.
class AdManager : public rt::Instance {};
