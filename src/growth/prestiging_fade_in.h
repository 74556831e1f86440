#pragma once
// The covering screen that fades out after a renovation's restart.
#include "runtime/core/instance.h"

// Stand-in: the growth work completes it with the fade and the success message.
class PrestigingFadeIn : public rt::Instance {};
