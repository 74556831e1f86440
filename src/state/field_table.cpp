// Hand-laid tables: kept as they are laid out.
// clang-format off
#include "state/field_table.h"

#include <charconv>
#include <set>

namespace {

// Turns field descriptions into flat tables and serves the walks over them. FieldTable::add
// appends a group's fields and composes its save keys, and the group keeps the offsets where both
// start. find goes from a member's address back to its key, problems lists contradictions in the
// description, and applyDefaults writes one routine's defaults straight into the members. Field
// indices, key digits and default lists must agree on which loop index counts. The names below
// follow the order of Routine, since routineName uses the enum value as subscript.
constexpr std::array<const char*, static_cast<int>(Routine::none) + 1> routineNames = {
    "scr_createTower", "scr_createMarketing", "scr_createPrestige", "scr_createBuidling",
    "scr_createMoney", "scr_createPrices", "scr_createTutorials", "scr_createIMPORTANT",
    "scr_createAchievements", "scr_createEpicUpgrades", "scr_createBoostingBooth",
    "scr_createPiggyBank", "scr_pernamentMultipliers", "scr_createAds", "scr_createIAPs",
    "scr_newHotels", "scr_newTutorials", "scr_Ascesion", "scr_createFreeStuff",
    "scr_createManagers", "scr_createNewIaps", "scr_createAnalyze", "scr_createFragments",
    "scr_newAds", "scr_attackMode", "scr_createElectric", "scr_Clan", "scr_superSale",
    "scr_masterDailys", "scr_pvpLeaderboards", "scr_Cards", "scr_Addiction", "scr_funSales",
    "scr_seasonPass", "scr_gotAttacked", "device switches", "holder fields", "game start",
    "none"};

void appendDigits(std::string& out, int v) {
  // The longest int, -2147483648, takes 11 characters. to_chars writes no terminator, so the end
  // of the digits comes from r.ptr.
  char buf[12];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// Digits follow the stem with no separator: stem X with indices 1 and 3 gives X13. Indices 1, 12
// and 11, 2 would both give X112.
void composeKeyDigits(std::string& out, const char* stem, int count, int first, int second) {
  out.assign(stem);
  if (count >= 1) appendDigits(out, first);
  if (count >= 2) appendDigits(out, second);
}

// The index of a list default: the last index of the element.
int lastIndex(const Element& e) {
  // A one-index field takes b only where its group has two loops, otherwise a. For a scalar
  // outside a loop that is 0.
  if (e.field.indexCount == 2) return e.b;
  return e.group.loop.loops == 2 ? e.b : e.a;
}

}  // namespace

const char* routineName(Routine r) { return routineNames[static_cast<int>(r)]; }

void FieldTable::add(Family family, Loop loop, std::initializer_list<Field> fields) {
  // The offsets are the sizes before anything is appended, so they mark where this group starts.
  // The reference stays valid because groups_ does not grow again in here.
  Group& g = groups_.emplace_back(Group{family, loop, static_cast<int>(fields_.size()), static_cast<int>(fields.size()),
                                        static_cast<int>(writtenKeys_.size()), static_cast<int>(readKeys_.size())});
  for (Field f : fields) {
    if (!f.routineGiven) f.routine = routine_;
    fields_.push_back(f);
  }
  std::string key;
  // forEachKeyed steps through the stored keys with a plain pointer, so they must lie in exactly
  // the order of forEachIn. Written and read keys are kept apart because their hotel ranges and
  // stems may differ.
  forEachIn(g, Walk::writing, [&](const Element& e) {
    composeKey(key, e.field.name, e);
    writtenKeys_.push_back(key);
  });
  forEachIn(g, Walk::reading, [&](const Element& e) {
    composeKey(key, e.field.readKey ? e.field.readKey : e.field.name, e);
    readKeys_.push_back(key);
  });
}

void FieldTable::composeKey(std::string& out, const char* stem, const Element& e) {
  const int first = e.field.indexCount == 1 && e.group.loop.loops == 2 ? e.b : e.a;
  composeKeyDigits(out, stem, e.field.indexCount, first, e.b);
}

FieldTable::Located FieldTable::find(const FieldRef& ref) const {
  Located out;
  for (const Group& g : groups_)
    for (int k = 0; k < g.fieldCount; ++k) {
      const Field& f = fields_[g.firstField + k];
      long idx = -1;
      if (ref.num && f.num && ref.num >= f.num && ref.num < f.num + f.size) idx = ref.num - f.num;
      if (ref.text && f.text && ref.text >= f.text && ref.text < f.text + f.size) idx = ref.text - f.text;
      if (idx < 0) continue;
      const int i = static_cast<int>(idx);
      // Both pointers lead into the table's own vectors, so a Located is good only until the next
      // add().
      out.field = &f;
      out.group = &g;
      // The flat offset is split back into two indices: with rows of 8, offset 13 becomes 1 and 5.
      // The stem is the field's name, so the key is the written one even where readKey differs.
      if (f.indexCount == 2)
        composeKeyDigits(out.key, f.name, 2, i / f.rowLength, i % f.rowLength);
      else
        composeKeyDigits(out.key, f.name, f.indexCount, i, 0);
      return out;
    }
  return out;
}

std::vector<std::string> FieldTable::problems() const {
  std::vector<std::string> out;
  // Both sets span the groups, since keys of different families must not coincide either.
  std::set<std::string> written, read;
  std::string key;
  for (const Group& g : groups_) {
    for (Walk w : {Walk::defaults, Walk::writing, Walk::reading})
      forEachIn(g, w, [&](const Element& e) {
        if (e.index < 0 || e.index >= e.field.size)
          out.push_back(std::string(e.field.name) + ": index outside the member");
        if (e.field.indexCount == 0 && g.loop.loops != 0)
          out.push_back(std::string(e.field.name) + ": a scalar in a looped group");
        const Default& d = e.field.def;
        const bool wantsText = d.kind == Default::text || d.kind == Default::textList;
        if (d.kind != Default::none && wantsText != (e.field.text != nullptr))
          out.push_back(std::string(e.field.name) + ": a default of the wrong kind");
        // The list is indexed by the loop index itself, not by its distance from the loop's start:
        // indices 1 to 3 need four entries, with entry 0 unused.
        if ((d.kind == Default::list && lastIndex(e) >= static_cast<int>(d.numbers.size())) ||
            (d.kind == Default::textList && lastIndex(e) >= static_cast<int>(d.texts.size())))
          out.push_back(std::string(e.field.name) + ": a default list too short");
        if (e.field.ranged() && (e.field.text || e.field.low > e.field.high))
          out.push_back(std::string(e.field.name) + ": a range that holds nothing");
        else if (e.field.ranged() && d.kind == Default::value && e.field.held(d.number) != d.number)
          out.push_back(std::string(e.field.name) + ": a default outside its range");
        else if (e.field.ranged() && d.kind == Default::list && lastIndex(e) < static_cast<int>(d.numbers.size()) &&
                 e.field.held(d.numbers[lastIndex(e)]) != d.numbers[lastIndex(e)])
          out.push_back(std::string(e.field.name) + ": a default outside its range");
      });
    if (g.family == Family::notSaved) continue;
    forEachIn(g, Walk::writing, [&](const Element& e) {
      composeKey(key, e.field.name, e);
      if (!written.insert(key).second) out.push_back(key + ": written twice");
    });
    forEachIn(g, Walk::reading, [&](const Element& e) {
      composeKey(key, e.field.readKey ? e.field.readKey : e.field.name, e);
      if (!read.insert(key).second) out.push_back(key + ": read twice");
    });
  }
  for (const Field& f : fields_)
    if (f.routine == Routine::none && f.def.kind != Default::none)
      out.push_back(std::string(f.name) + ": a default without a routine");
  return out;
}

void applyDefaults(const FieldTable& t, Routine r, double now) {
  for (const Group& g : t.groups())
    t.forEachIn(g, FieldTable::Walk::defaults, [&](const Element& e) {
      const Field& f = e.field;
      // Tested per field, not per group, since by() lets one group mix routines. The return ends
      // only this element's call.
      if (f.routine != r) return;
      const Default& d = f.def;
      switch (d.kind) {
        case Default::none: break;
        case Default::value: *e.num() = d.number; break;
        case Default::list: *e.num() = d.numbers[lastIndex(e)]; break;
        case Default::text: *e.text() = d.str; break;
        case Default::textList: *e.text() = d.texts[lastIndex(e)]; break;
        case Default::ownIndex: *e.num() = lastIndex(e); break;
        case Default::deviceNow: *e.num() = now; break;
      }
    });
}
