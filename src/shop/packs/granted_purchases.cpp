#include "shop/packs/granted_purchases.h"

#include <algorithm>
#include <string>
#include <vector>

#include "state/controller.h"

namespace {

constexpr size_t longestId = 256;

bool plainChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("._:-+/=").find(c) != std::string_view::npos;
}

std::vector<std::string_view> savedIds() {
  std::vector<std::string_view> ids;
  std::string_view text = Co().GrantedPurchases;
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    const std::string_view id = text.substr(0, blank);
    if (plainTransactionId(id)) ids.push_back(id);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return ids;
}

}  // namespace

bool plainTransactionId(std::string_view id) {
  return !id.empty() && id.size() <= longestId && std::ranges::all_of(id, plainChar);
}

bool purchaseGranted(std::string_view id) {
  const std::vector<std::string_view> ids = savedIds();
  return std::ranges::find(ids, id) != ids.end();
}

// Every id is kept: a store may hand an old purchase over again at any time, and ids are
// short next to the rest of the save.
void recordGrantedPurchase(std::string_view id) {
  if (!plainTransactionId(id)) return;
  std::vector<std::string_view> ids = savedIds();
  std::erase(ids, id);
  ids.push_back(id);
  std::string text;
  for (const std::string_view kept : ids) {
    if (!text.empty()) text += ' ';
    text += kept;
  }
  Co().GrantedPurchases = std::move(text);
}
