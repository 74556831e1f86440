#pragma once
// The panels that offer a video: while one is open the advert manager asks for a video
// more often, so its button turns ready soon.
#include "presentation/tem_parent.h"

class AdTemParent : public temParent {};
