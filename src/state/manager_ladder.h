#pragma once
// The general manager's steps: the hire adds 8 hours to the offline limit of 2 hours, every
// upgrade 3 more, with their gem prices.

// The hired level as a whole count; a damaged saved value counts as not hired.
int managerLevel();

// Hours the next purchase adds: 8 for the hire, 3 for each upgrade.
int managerStepHours(int level);

// The offline limit in hours at a level: 2 without a manager, 10 + 3 x (level - 1) with one.
int managerLimitHours(int level);

// The gem price of the next purchase, halved and rounded while the gold credit card runs.
double managerPrice(int level);
