#pragma once
// The rewarded-video flow every advert button goes through: ask whether a video is
// loaded, show it, load the next one, and turn the network's reply into the reward.
#include "runtime/core/events.h"

class AdButtonParent;

// True when a video is loaded; otherwise asks for one to be loaded.
bool scr_checkVideo();
void scr_showVideo();
// Asks the network for a video of this device's advert unit; desktop builds have none.
void scr_videoLoad();
// Run from a button's onAdReply: a watched video grants that button's reward, then the
// next video is asked for. Other replies are ignored.
void scr_gotRewardFromVideo(AdButtonParent& button, const rt::AdReply& reply);
