// The save file: the full save and load, the families written by themselves, the single
// keys and the change check, all walking the one field description.
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "state/controller.h"
#include "state/save_file.h"
#include "state/tiered_amount.h"

namespace {

using Walk = FieldTable::Walk;

// FNV-1a over the values in key order, a number's bits in one step: cheap, and any change
// of a single saved value shows (each step is one-to-one in the value it takes).
struct StateHash {
  uint64_t value = 1469598103934665603ULL;
  void word(uint64_t w) { value = (value ^ w) * 1099511628211ULL; }
  void element(const Element& e) {
    if (const std::string* s = e.text()) {
      word(s->size());
      for (unsigned char c : *s) word(c);
    } else {
      uint64_t bits;
      std::memcpy(&bits, e.num(), sizeof bits);
      word(bits);
    }
  }
};

std::string numberAsText(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

void writeElement(SaveFile& f, const std::string& key, const Field& field, const double* num,
                  const std::string* text) {
  if (text)
    f.write(key, *text);
  else if (!field.writtenAsText)
    f.write(key, *num);  // the store skips a number that is not finite
  else if (std::isfinite(*num))
    f.write(key, numberAsText(*num));
}

void writeFamily(SaveFile& f, const FieldTable& t, Family family, StateHash* h = nullptr) {
  t.forEachKeyed(family, Walk::writing, [&](const Element& e, const std::string& key) {
    writeElement(f, key, e.field, e.num(), e.text());
    if (h) h->element(e);
  });
}

void readFamily(SaveFile& f, const FieldTable& t, Family family) {
  t.forEachKeyed(family, Walk::reading, [&](const Element& e, const std::string& key) {
    if (std::string* s = e.text())
      *s = f.read(key, *s);
    else
      *e.num() = e.field.held(f.read(key, *e.num()));
  });
}

// The web clock's dates: "NextRewardDate" is their first group, the date fields the second.
void writeDateGroup(SaveFile& f, const FieldTable& dates, int group) {
  std::string key;
  dates.forEachIn(dates.groups()[group], Walk::writing, [&](const Element& e) {
    FieldTable::composeKey(key, e.field.name, e);
    writeElement(f, key, e.field, e.num(), e.text());
  });
}

void readDateGroup(SaveFile& f, const FieldTable& dates, int group) {
  std::string key;
  dates.forEachIn(dates.groups()[group], Walk::reading, [&](const Element& e) {
    FieldTable::composeKey(key, e.field.name, e);
    *e.num() = e.field.held(f.read(key, *e.num()));
  });
}

void logFault(const std::string& line) { rt::world().platform().device->debugLog(line); }

}  // namespace

uint64_t Controller::stateHash(Family family) const {
  StateHash h;
  table_.forEach(family, Walk::writing, [&](const Element& e) { h.element(e); });
  return h.value;
}

uint64_t Controller::fullSaveHash() const {
  StateHash h;
  for (int n = 1; n <= fullSaveFamilies; ++n)
    table_.forEach(static_cast<Family>(n), Walk::writing, [&](const Element& e) { h.element(e); });
  return h.value;
}

bool Controller::Saving() {
  SaveFile f;
  StateHash h;
  for (int n = 1; n <= fullSaveFamilies; ++n) writeFamily(f, table_, static_cast<Family>(n), &h);
  if (!f.close()) return false;
  savedHash_ = h.value;
  return true;
}

void Controller::Loading() {
  SaveFile f;
  for (Family family : loadingOrder) readFamily(f, table_, family);
  bringWallClockStampsToUtc(f);
  f.close();
  for (const auto& rule : table_.loadRules()) rule();
  clampCorruptAmounts();
}

// An amount read back with a non-finite half or a tier that is no whole number of at least
// 0 would break every sum it meets; such a pair is brought to normal form. Sound pairs stay
// as they were read, since some default prices are kept outside normal form on purpose.
void Controller::clampCorruptAmounts() {
  static const std::string suffix = "Monada";
  std::unordered_map<std::string, const Field*> byName;
  for (const Field& f : table_.fields())
    if (f.num) byName.emplace(f.name, &f);
  for (const auto& [name, tier] : byName) {
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    auto partner = byName.find(name.substr(0, name.size() - suffix.size()));
    if (partner == byName.end() || partner->second->size != tier->size) continue;
    for (int i = 0; i < tier->size; ++i) {
      double& v = partner->second->num[i];
      double& t = tier->num[i];
      if (!std::isfinite(v) || !std::isfinite(t) || t < 0 || t != std::floor(t)) tieredClampLoaded(v, t);
    }
  }
}

bool Controller::scr_boostingBoothSave() {
  SaveFile f;
  StateHash h;
  writeFamily(f, table_, Family::boostingBooth, &h);
  if (!f.close()) return false;
  savedBoosterHash_ = h.value;
  return true;
}

bool Controller::scr_prestigeSave() {
  SaveFile f;
  writeFamily(f, table_, Family::prestige);
  return f.close();
}

bool Controller::scr_buildingSave() {
  SaveFile f;
  writeFamily(f, table_, Family::building);
  return f.close();
}

bool Controller::scr_dailyRewardsSave(RewardDates& dates) {
  FieldTable t;
  dates.describe(t);
  SaveFile f;
  writeDateGroup(f, t, 0);
  writeFamily(f, table_, Family::dailyRewards);
  writeDateGroup(f, t, 1);
  return f.close();
}

void Controller::scr_dailyRewardsLoad(RewardDates& dates) {
  FieldTable t;
  dates.describe(t);
  SaveFile f;
  readDateGroup(f, t, 0);
  readFamily(f, table_, Family::dailyRewards);
  readDateGroup(f, t, 1);
  f.close();
}

bool Controller::writeKeysNow(std::initializer_list<FieldRef> fields) {
  SaveFile f;
  for (const FieldRef& ref : fields) {
    const FieldTable::Located at = table_.find(ref);
    if (!at.field || at.group->family == Family::notSaved) {
      logFault(std::string("not a saved field: ") + (at.field ? at.field->name : "unknown"));
      continue;
    }
    writeElement(f, at.key, *at.field, ref.num, ref.text);
  }
  return f.close();
}

bool Controller::writeInAttackTutorial() {
  const FieldTable::Located at = table_.find(InAttackTutorialVar);
  SaveFile f;
  f.write(at.field->readKey, InAttackTutorialVar);
  return f.close();
}

bool Controller::saveIfChanged() {
  // A write that failed since the last check left the file behind what it was given; the
  // next full save hands the whole file over again, every family in it.
  bool ok = !SaveFile::writeFailed();
  if (!ok) savedHash_ = 0;
  if (fullSaveHash() != savedHash_) ok = Saving() && ok;
  if (stateHash(Family::boostingBooth) != savedBoosterHash_) ok = scr_boostingBoothSave() && ok;
  return ok;
}

bool Controller::waitUntilSaved() {
  if (SaveFile::finishWrites()) return true;
  savedHash_ = savedBoosterHash_ = 0;
  return false;
}

void Controller::saveSoon() { arm(saveNextFrame, 1); }
