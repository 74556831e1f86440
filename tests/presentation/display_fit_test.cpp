#include "presentation/display_fit.h"

#include <gtest/gtest.h>

#include "runtime/draw/view.h"
#include "runtime/services/platform.h"

namespace {

struct FitCase {
  int os;
  int deviceW, deviceH;
  double viewW, viewH;
};

TEST(DisplayFit, ViewKeepsDesignHeightOnPortraitAndDesignWidthOtherwise) {
  const FitCase cases[] = {
      {rt::osAndroid, 720, 1280, 720, 1280},   // the design shape
      {rt::osAndroid, 640, 1280, 640, 1280},   // half as wide as high
      {rt::osIOS, 960, 1280, 960, 1280},       // three quarters
      {rt::osAndroid, 1080, 2160, 640, 1280},  // same ratio, larger
      {rt::osWindows, 1280, 720, 720, 405},    // a landscape window
      {rt::osMacOS, 800, 800, 720, 720},       // square counts as not portrait
      {rt::osAndroid, 0, 0, 720, 720},         // nothing reported: 1 x 1
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "os " << k.os << ": " << k.deviceW << " x " << k.deviceH);
    rt::Platform p;
    p.osKind = k.os;
    // The other size is what the system does not report for this kind: it must be ignored.
    const bool phone = k.os == rt::osIOS || k.os == rt::osAndroid;
    (phone ? p.displayWidth : p.windowWidth) = k.deviceW;
    (phone ? p.displayHeight : p.windowHeight) = k.deviceH;
    (phone ? p.windowWidth : p.displayWidth) = 333;
    (phone ? p.windowHeight : p.displayHeight) = 999;
    rt::View view;
    view.x = 30;  // a stale offset is cleared: the view stays at the design origin
    DisplayFit fit;
    scr_Resize(fit, p, view);
    EXPECT_DOUBLE_EQ(view.w, k.viewW);
    EXPECT_DOUBLE_EQ(view.h, k.viewH);
    EXPECT_EQ(view.x, 0);
    EXPECT_EQ(view.y, 0);
    EXPECT_EQ(fit.cur_width, std::max(1, k.deviceW));
    EXPECT_EQ(view.portW, fit.cur_width);
    EXPECT_EQ(view.portH, fit.cur_height);
  }
}

}  // namespace
