#pragma once
// The offer banners that panels show inside themselves: the inferno banner or the super-sale
// banner. A banner names its host by placeID; its buy acts only while the host waits.
#include <string_view>

class FocusPanel;

// Where a super-sale banner stands in its host.
struct SuperSalePlace {
  std::string_view placeID;
  FocusPanel* (*host)();  // the host panel, nullptr while there is none
  bool belowHost;         // y is below the host's y, else on the screen
  double y, depth;        // its buy button stands one step over it
};

// nullptr for a placeID no super-sale banner is shown in.
const SuperSalePlace* superSalePlace(std::string_view placeID);

// One banner of the offers that are on, a fair coin choosing while both are: the inferno
// banner at (x, infernoY) and infernoDepth, or a super-sale banner that places itself.
// Nothing while neither offer is on.
void showOfferBanner(std::string_view placeID, double x, double infernoY, double infernoDepth);
// The host's close: its super-sale banner and any inferno banner go.
void removeOfferBanners(std::string_view placeID);
