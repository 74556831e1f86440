/*
 * Turns key presses and right taps into test shortcuts while the controller's TestMode is 1.
 * onKeyPress looks a key up in two tables: promptKeys opens a number prompt and remembers which
 * field to fill, while actionKeys runs a function straight away. onDialogReply later matches the
 * reply by id, parses it with promptNumber and writes the remembered field. promptOpen_ ties the
 * two steps together and holds back other keys meanwhile.
 */
#include "game/developer_keys.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "attack/raids/got_attacked_tem.h"
#include "growth/renovation/buy_hotel_button.h"
#include "presentation/toasts.h"
#include "runtime/core/world.h"
#include "runtime/services/platform.h"
#include "shop/offers/credit_card_popup.h"
#include "shop/offers/i_just_bought_credit_card.h"
#include "state/controller.h"
#include "tower/hud/gold_draw.h"
#include "tower/offline/idle_manager.h"

namespace {

// Pairs a key with a pointer to member, so one prompt path can write whichever GeneralFields value
// was chosen.
struct PromptKey {
  int key;
  double GeneralFields::*var;
};
constexpr PromptKey promptKeys[] = {
    {'1', &GeneralFields::TestVar1},  {'2', &GeneralFields::TestVar2},  {'3', &GeneralFields::TestVar3},
    {'4', &GeneralFields::TestVar4},  {'5', &GeneralFields::TestVar5},  {'6', &GeneralFields::TestVar6},
    {'7', &GeneralFields::TestVar7},  {'8', &GeneralFields::TestVar8},  {'9', &GeneralFields::TestVar9},
    {'0', &GeneralFields::TestVar10}, {'P', &GeneralFields::TestVar11},
};

// A cancelled or empty answer puts the offset back to 0, its value in play; an answer that
// is not a whole number changes nothing.
std::optional<double> promptNumber(const rt::DialogReply& r) {
  if (!r.status) return 0;
  const std::string& t = r.result;
  size_t b = 0, e = t.size();
  while (b < e && std::isspace(static_cast<unsigned char>(t[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(t[e - 1]))) --e;
  if (b == e) return 0;
  const bool negative = t[b] == '-';
  if (t[b] == '-' || t[b] == '+') ++b;
  // Nine digits at most, counted after the sign, keep the value exact in a double; a lone sign is
  // refused too.
  constexpr size_t maxDigits = 9;
  if (b == e || e - b > maxDigits) return std::nullopt;
  double v = 0;
  for (size_t i = b; i < e; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
    // Builds the number digit by digit: "-120" goes 1, 12, 120 and gets its sign at the return.
    v = v * 10 + (t[i] - '0');
  }
  return negative ? -v : v;
}

constexpr double idleReportSeconds = 30000;
constexpr int idleReportDelay = 2;
constexpr int seasonTickFrames = 600;
constexpr int showcaseSkin = 2;  // the picture the skin toast shows
constexpr int lastEventSkinKey = 7;

void addSuperMoney(Controller& c) {
  // Passes SuperCurrency as it stands and raises it afterwards, so the rise counts from the next
  // press.
  c.scr_addMoney(1, c.SuperCurrency);
  c.SuperCurrency += 1;
  c.Diamonds += 1000;
  c.ElectricPower = c.ElectricLimit;
  c.ElectricPowerMonada = c.ElectricLimitMonada;
}

void openIdleReport(Controller&) {
  auto* report = rt::world().create<IdleManager>(0, 0, 0);
  // The absence length is set before the delayed report begins; 30000 seconds make 8 hours 20
  // minutes.
  report->TotalSecsGone = idleReportSeconds;
  report->beginIdleReportIn(idleReportDelay);
}

void fillCards(Controller& c) {
  // The range includes TotalCards itself, so a value of 4 fills cards 0 to 4. lastCard caps the
  // index, and -1 leaves the loop empty.
  const int last = std::clamp(int(c.TotalCards), -1, lastCard);
  for (int i = 0; i <= last; ++i) {
    c.CardCur[size_t(i)] += 100;
    if (c.CardLevel[size_t(i)] == 0) c.CardLevel[size_t(i)] = 1;
  }
  c.GreenPoints += 10000;
}

void showSkinToast(Controller&) {
  if (auto* t = showToast<hotelUnlockedUI>()) t->BoosterSpr = towerTopSprite(showcaseSkin);
}

void endSeasonSoon(Controller& c) {
  c.SeasonPassDays = 0;
  c.SeasonPassHours = 0;
  c.SeasonPassMins = 1;
  rt::world().forEach<GoldDraw>([](GoldDraw& g) { g.tickSeasonPassIn(seasonTickFrames); });
}

void openRaidPanel(Controller&) {
  rt::world().create<GotAttackedTem>(0, 0, 0)->GotAttacked_TotalAttackers = 3;
}

struct ActionKey {
  int key;
  void (*act)(Controller&);
};
// Captureless lambdas convert to the plain function pointer in ActionKey. A key also listed in
// promptKeys would not reach this table, as that one is searched first.
constexpr ActionKey actionKeys[] = {
    {'R', [](Controller&) { rt::world().restartScene(); }},
    {'T', [](Controller&) { rt::world().restartGame(); }},
    {'Z', addSuperMoney},
    {'Q', openIdleReport},
    {'W', fillCards},
    {'I', [](Controller& c) { c.CardLevel[1] += 1; }},
    {'O', showSkinToast},
    {'L',
     [](Controller& c) {
       c.SeasonStars += 20;
       c.TotalSeasonStars += 20;
     }},
    {'A',
     [](Controller& c) {
       c.CanShowArtifactIcon = 1;
       c.ShieldUIIsOn = 1;
     }},
    {'B',
     [](Controller&) {
       rt::world().create<IJustBoughtCreditCard>(0, 0, IJustBoughtCreditCard::screenDepth);
     }},
    {'C',
     [](Controller& c) {
       for (int s = 1; s <= lastEventSkinKey; ++s) c.EventSkinUnlocked[size_t(s)] = 1;
     }},
    {'D', [](Controller&) { rt::world().create<CreditCardPopUp>(0, 0, 0); }},
    {'F', endSeasonSoon},
    {'J', [](Controller& c) { c.ExtraQuestsCurBar += 1; }},
    {'E', openRaidPanel},
    {'M', [](Controller&) { rt::world().create<GotAttackedTem>(0, 0, 0); }},
    {'G', [](Controller& c) { c.PiggyBankDiamonds = 1000; }},
    {'H', [](Controller& c) { c.EnemyPowerMultiplier += 100; }},
    {'K',
     [](Controller& c) {
       c.ElectricPower = 25;
       c.ElectricPowerMonada = 0;
     }},
};

}  // namespace

void DeveloperKeys::onKeyPress(Controller& c, int key) {
  if (c.TestMode != 1 || promptOpen_) return;
  for (const PromptKey& p : promptKeys)
    if (p.key == key) {
      promptId_ = rt::world().platform().dialogs->textPrompt("", "");
      promptVar_ = p.var;
      promptOpen_ = true;
      return;
    }
  for (const ActionKey& a : actionKeys)
    if (a.key == key) {
      a.act(c);
      // Says the key was taken, for whoever drives the window from outside.
      std::fprintf(stderr, "developer key %c\n", a.key);
      return;
    }
}

void DeveloperKeys::onDialogReply(Controller& c, const rt::DialogReply& r) {
  // Replies to other dialogs are told apart by id and leave this prompt waiting.
  if (!promptOpen_ || r.id != promptId_) return;
  // Cleared before parsing, so an answer that is no whole number still frees the keys.
  promptOpen_ = false;
  if (const std::optional<double> v = promptNumber(r)) c.*promptVar_ = *v;
}

void DeveloperKeys::onGlobalRightTap(Controller& c) {
  if (c.TestMode != 1) return;
  // Without a buyHotelButton in the world the press does nothing.
  if (buyHotelButton* b = rt::world().first<buyHotelButton>()) b->buyRenovation();
}
