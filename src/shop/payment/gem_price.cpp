/*
 * Rounds prices by their decimal digits and halves them for the card.
 */
#include "shop/payment/gem_price.h"

#include <string>

#include "runtime/services/random.h"
#include "state/controller.h"

double charmPrice(double p) {
  const std::string digits = std::to_string(static_cast<long long>(p));
  if (digits.size() < 2) return p;
  const int last = digits.back() - '0', tens = digits[digits.size() - 2] - '0';
  p += 9 - last;
  // Ending in 9 carries nothing, so tens still holds: 1536 gains 3, then 10.
  if (tens <= 3) p += 10 * (4 - tens);
  return p;
}

double goldCardGemPrice(double p, bool cardOn) { return rt::roundNearest(cardOn ? p / 2 : p); }

double goldCardGemPrice(double p) { return goldCardGemPrice(p, Co().GoldCreditCardOn == 1); }
