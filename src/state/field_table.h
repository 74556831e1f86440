#pragma once
// The one description of the state holder's fields. Each entry names a field (its name is
// also the stem of its save key), points at the member, gives its indices, its family in
// the save file and the defaults routine that sets it. The defaults, Saving, Loading, the
// single-key writers and the change check all walk this table, so no key is spelled twice.
// Hand-laid tables: kept as they are laid out.
// clang-format off
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <vector>

// Array shapes, sized from the field tables. Index 0 of a 1-based array is unused.
constexpr int hotelSlots = 6;  // hotels 0..maxHotels (5)
constexpr int floorSlots = 8;  // floors 0..trueMaxFloors (7)
template <int Last>
using Upto = std::array<double, Last + 1>;  // indices 0..Last
template <int Last>
using TextUpto = std::array<std::string, Last + 1>;
using PerHotel = Upto<hotelSlots - 1>;
using PerFloor = Upto<floorSlots - 1>;
using PerHotelFloor = std::array<PerFloor, hotelSlots>;

// The ceiling of a level or count that has no last step: far past anything bought one
// step at a time, and well inside an int.
inline constexpr double farCeiling = 1e6;

// The save families. Numbers 1 to 33 are the order of the full save.
enum class Family : uint8_t {
  notSaved,
  tower, money, prices, important, direct, marketing, tutorials, prestige, building,
  achievements, epicUpgrades, piggy, pernamentMultipliers, iaps, nextHotel, ads,
  newTutorials, ascesion, freeStuff, managers, newIaps, analyze, fragments, newAds,
  attackMode, electric, clan, superSale, pvpLeaderboards, cards, funSales, seasonPass,
  gotAttacked,
  boostingBooth,  // read by Loading, written only by scr_boostingBoothSave
  dailyRewards,   // neither: the web clock reads and writes it with its own dates
  selfWritten,    // written by itself by its owner and never read
};

constexpr int fullSaveFamilies = 33;
// Saving writes families 1..33 in number order; Loading reads the booster family after
// the gem upgrades (11).
inline constexpr std::array<Family, 34> loadingOrder = [] {
  std::array<Family, 34> order{};
  int n = 0;
  for (int f = 1; f <= fullSaveFamilies; ++f) {
    order[n++] = static_cast<Family>(f);
    if (static_cast<Family>(f) == Family::epicUpgrades) order[n++] = Family::boostingBooth;
  }
  return order;
}();

// Who sets a field's default: the 35 defaults routines in the order the holder runs them,
// then the holder's own steps.
enum class Routine : uint8_t {
  scr_createTower, scr_createMarketing, scr_createPrestige, scr_createBuidling,
  scr_createMoney, scr_createPrices, scr_createTutorials, scr_createIMPORTANT,
  scr_createAchievements, scr_createEpicUpgrades, scr_createBoostingBooth,
  scr_createPiggyBank, scr_pernamentMultipliers, scr_createAds, scr_createIAPs,
  scr_newHotels, scr_newTutorials, scr_Ascesion, scr_createFreeStuff, scr_createManagers,
  scr_createNewIaps, scr_createAnalyze, scr_createFragments, scr_newAds, scr_attackMode,
  scr_createElectric, scr_Clan, scr_superSale, scr_masterDailys, scr_pvpLeaderboards,
  scr_Cards, scr_Addiction /* sets nothing */, scr_funSales, scr_seasonPass,
  scr_gotAttacked,
  deviceSwitches,  // creation step 1: developer switches at their device values, sound on
  holderFields,    // creation step 5: the holder's own transient fields
  gameStart,       // the start-up, just before loading: no user id yet
  none,            // set only by the code that owns the field
};
constexpr int defaultsRoutineCount = 35;
const char* routineName(Routine r);

// An inclusive index range; empty when last < first.
struct Range {
  int first = 0, last = -1;
  bool empty() const { return last < first; }
};
inline constexpr Range allHotels{0, hotelSlots - 1};
inline constexpr Range currentHotel{1, 1};  // the live hotel is always 1
inline constexpr Range floors{0, floorSlots - 1};

// The indices a group of fields is walked over: an outer index a (the hotel, where the
// arrays are per hotel: defaults, writing and reading may each cover other hotels) and an
// optional inner index b. Keys are walked a, then b, then the fields of the group.
struct Loop {
  int loops = 0;
  Range setA, writeA, readA;
  Range b;
};
inline Loop scalars() { return {}; }
inline Loop each(int first, int last) {
  Range r{first, last};
  return {1, r, r, r, {}};
}
inline Loop hotels(Range set, Range written, Range read) { return {1, set, written, read, {}}; }
inline Loop hotelFloors(Range set, Range written, Range read) {
  return {2, set, written, read, floors};
}
inline Loop each2(Range a, Range b) { return {2, a, a, a, b}; }

// A default: one value for every index, a list by the last index, the index itself, the
// device clock at start, or none (the owner's code sets the field).
struct Default {
  enum Kind : uint8_t { none, value, list, text, textList, ownIndex, deviceNow };
  Kind kind = none;
  double number = 0;
  const char* str = "";
  std::span<const double> numbers;
  std::span<const char* const> texts;

  Default() = default;
  Default(double v) : kind(value), number(v) {}
  static Default byIndex(std::span<const double> v) {
    Default d;
    d.kind = list;
    d.numbers = v;
    return d;
  }
  static Default textsByIndex(std::span<const char* const> v) {
    Default d;
    d.kind = textList;
    d.texts = v;
    return d;
  }
  static Default indexItself() {
    Default d;
    d.kind = ownIndex;
    return d;
  }
  static Default clockAtStart() {
    Default d;
    d.kind = deviceNow;
    return d;
  }
};

// One field: a number or a text, a scalar or an array of one or two indices.
struct Field {
  const char* name = "";
  double* num = nullptr;
  std::string* text = nullptr;
  int size = 1;       // elements behind num or text
  int rowLength = 1;  // elements per outer index of a two-index array
  int indexCount = 0;
  bool routineGiven = false;
  Routine routine = Routine::none;
  Default def;
  const char* readKey = nullptr;  // read under another key than the one written
  bool writtenAsText = false;     // a number written as the text of the number
  // A count, index, level or limit: a number read from the file is held to low..high.
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();

  Field& by(Routine r) {
    routine = r;
    routineGiven = true;
    return *this;
  }
  Field& readFrom(const char* key) {
    readKey = key;
    return *this;
  }
  Field& asText() {
    writtenAsText = true;
    return *this;
  }
  Field& within(double lo, double hi) {
    low = lo;
    high = hi;
    return *this;
  }
  bool ranged() const {
    return low > -std::numeric_limits<double>::infinity() || high < std::numeric_limits<double>::infinity();
  }
  double held(double v) const { return v < low ? low : v > high ? high : v; }
};

inline Field num(const char* name, double& v, Default d = {}) {
  Field f;
  f.name = name;
  f.num = &v;
  f.def = d;
  return f;
}
template <size_t N>
Field num(const char* name, std::array<double, N>& a, Default d = {}) {
  Field f = num(name, a[0], d);
  f.size = static_cast<int>(N);
  f.indexCount = 1;
  return f;
}
template <size_t N, size_t M>
Field num(const char* name, std::array<std::array<double, M>, N>& a, Default d = {}) {
  static_assert(sizeof(a) == N * M * sizeof(double), "rows must be contiguous");
  Field f = num(name, a[0][0], d);
  f.size = static_cast<int>(N * M);
  f.rowLength = static_cast<int>(M);
  f.indexCount = 2;
  return f;
}
inline Field text(const char* name, std::string& s, const char* d) {
  Field f;
  f.name = name;
  f.text = &s;
  f.def.kind = Default::text;
  f.def.str = d;
  return f;
}
inline Field text(const char* name, std::string& s) {
  Field f = text(name, s, "");
  f.def.kind = Default::none;
  return f;
}
template <size_t N>
Field text(const char* name, std::array<std::string, N>& a, Default d) {
  Field f;
  f.name = name;
  f.text = a.data();
  f.size = static_cast<int>(N);
  f.indexCount = 1;
  f.def = d;
  return f;
}
template <size_t N>
Field text(const char* name, std::array<std::string, N>& a, const char* d) {
  Default def;
  def.kind = Default::text;
  def.str = d;
  return text(name, a, def);
}
template <size_t N, size_t M>
Field text(const char* name, std::array<std::array<std::string, M>, N>& a, const char* d) {
  static_assert(sizeof(a) == N * M * sizeof(std::string), "rows must be contiguous");
  Field f = text(name, a[0][0], d);
  f.size = static_cast<int>(N * M);
  f.rowLength = static_cast<int>(M);
  f.indexCount = 2;
  return f;
}

struct Group {
  Family family;
  Loop loop;
  int firstField, fieldCount;
  int firstWritten = 0, firstRead = 0;  // its keys among the table's composed keys
};

// A reference to one saved element, for the writers of single keys:
// writeKeysNow({Co().CasualClockMins, Co().LastTimeVisited[1]}).
struct FieldRef {
  const double* num = nullptr;
  const std::string* text = nullptr;
  FieldRef(const double& v) : num(&v) {}
  FieldRef(const std::string& s) : text(&s) {}
};

// One element of the table reached by a walk.
struct Element {
  const Field& field;
  const Group& group;
  int a, b;     // loop indices (unused ones are 0)
  int index;    // element within the member
  double* num() const { return field.num ? field.num + index : nullptr; }
  std::string* text() const { return field.text ? field.text + index : nullptr; }
};

class FieldTable {
 public:
  // The routine for the fields added next, unless a field names its own with by().
  void routine(Routine r) { routine_ = r; }
  void add(Family family, Loop loop, std::initializer_list<Field> fields);
  // A ceiling that another saved value sets (the manager's hours by his level): run by
  // Loading once every number read has been held to its own range.
  void holdWhenLoaded(std::function<void()> rule) { loadRules_.push_back(std::move(rule)); }
  const std::vector<std::function<void()>>& loadRules() const { return loadRules_; }

  const std::vector<Group>& groups() const { return groups_; }
  const std::vector<Field>& fields() const { return fields_; }

  enum class Walk { defaults, writing, reading };
  // Every element of a family, in key order, for the given purpose's index ranges.
  template <class F>
  void forEach(Family family, Walk w, F&& fn) const {
    for (const Group& g : groups_)
      if (g.family == family) forEachIn(g, w, fn);
  }
  // Every element of every group (defaults ranges first, so each element once per walk).
  template <class F>
  void forEachIn(const Group& g, Walk w, F&& fn) const {
    const Loop& l = g.loop;
    const Range a = l.loops == 0 ? Range{0, 0}
                    : w == Walk::defaults ? l.setA
                    : w == Walk::writing  ? l.writeA
                                          : l.readA;
    const Range b = l.loops == 2 ? l.b : Range{0, 0};
    for (int i = a.first; i <= a.last; ++i)
      for (int j = b.first; j <= b.last; ++j)
        for (int k = 0; k < g.fieldCount; ++k) {
          const Field& f = fields_[g.firstField + k];
          fn(Element{f, g, i, j, elementIndex(f, l.loops, i, j)});
        }
  }

  // Every element of a family with its save key, written or read: the keys are composed
  // once, as the table is built, since a full save walks some 1,300 of them.
  template <class F>
  void forEachKeyed(Family family, Walk w, F&& fn) const {
    for (const Group& g : groups_) {
      if (g.family != family) continue;
      const std::string* key = w == Walk::writing ? writtenKeys_.data() + g.firstWritten : readKeys_.data() + g.firstRead;
      forEachIn(g, w, [&](const Element& e) { fn(e, *key++); });
    }
  }

  // The key of an element: the stem (the field's name), then the digits of its indices.
  static void composeKey(std::string& out, const char* stem, const Element& e);
  // The element at an address, if the table describes it: its field, group and key.
  struct Located {
    const Field* field = nullptr;
    const Group* group = nullptr;
    std::string key;
  };
  Located find(const FieldRef& ref) const;
  // Faults of the description itself: indices outside the members, keys that coincide.
  std::vector<std::string> problems() const;

  static int elementIndex(const Field& f, int loops, int a, int b) {
    if (f.indexCount == 2) return a * f.rowLength + b;
    if (f.indexCount == 1) return loops == 2 ? b : a;
    return 0;
  }

 private:
  Routine routine_ = Routine::none;
  std::vector<Group> groups_;
  std::vector<Field> fields_;
  std::vector<std::string> writtenKeys_, readKeys_;  // in walk order, group after group
  std::vector<std::function<void()>> loadRules_;
};

// Sets every field of the routine to its default; now is the device clock for the
// fields that start at the time of the start.
void applyDefaults(const FieldTable& t, Routine r, double now);
