#pragma once
// What a floor slot of the live hotel is, and the numbers of building one: the
// construction time of each construction, the price of the next floor, the starting
// prices of a floor just opened.
#include <string>

enum class FloorBuildState { open, underConstruction, builtWaiting, notBuilt };

// The first matching row: open (f <= curFloors), under construction (isBuilding), built
// and waiting to be opened (BuildableFloor), else not built. An opened floor keeps its
// BuildableFloor, so the open test comes first.
FloorBuildState floorBuildState(int f);

struct ConstructionTime {
  double hours = 0, mins = 0, secs = 0;
  double totalSeconds() const { return hours * 3600 + mins * 60 + secs; }
};

// The k-th construction (BuildTimerLv k) of hotel `hotel`: 10 s, then 4 min 49 s, then k x 5
// minutes, plus 20 minutes for each hotel past the first; carried into minutes and hours.
ConstructionTime constructionTimeFor(double timerLv, double hotel);

// As the build window writes it: "4m 49s", every part that is 0 left out.
std::string constructionTimeText(const ConstructionTime& t);
// As the countdown shows it: "0:04:09", the hours with as many digits as they need.
std::string countdownText(double hours, double mins, double secs);

// A purchase with `openFloors` floors open above the ground raises the next floor's price:
// x 9,990,000 x (openFloors + 1), and x 9,999 more from the third purchase on; normal form.
void raiseFloorPrice(double& value, double& tier, double openFloors);

// The serve-speed and seat prices and the serve wait of floor n when it opens, and the
// floor's four prices brought to normal form.
void setStartingFloorPrices(int n);
