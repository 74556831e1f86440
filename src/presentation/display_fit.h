#pragma once
// Fitting the view to the device's display.

namespace rt {
struct Platform;
struct View;
}  // namespace rt

// The fields scr_Resize works on: the view's design size, kept by the caller, and the
// device size it finds.
struct DisplayFit {
  double min_width = 720, min_height = 1280;
  double cur_width = 0, cur_height = 0;
};

// The device size is the display on phones and the window on desktop builds (a size of 0
// counts as 1). A portrait device keeps the design height and takes its width from the
// device's ratio; any other keeps the design width. The view stays anchored at (0, 0) and
// fills the whole device.
void scr_Resize(DisplayFit& self, const rt::Platform& platform, rt::View& view);
void scr_Resize(DisplayFit& self);  // the running world's platform and view
