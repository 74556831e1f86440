#pragma once
// The store's transaction ids the game has granted, kept in the save (GrantedPurchases) as
// one text of ids between blanks, newest last. A store id is letters, digits and a few
// marks; an id in the saved text with anything else (a damaged file) is dropped as the text
// is read, so it can neither match nor break the file.
#include <string_view>

// Whether an id is one a store would give: a plain token of limited length.
bool plainTransactionId(std::string_view id);
bool purchaseGranted(std::string_view id);
// Adds the id (a plain one) to the list, which keeps every id ever granted.
void recordGrantedPurchase(std::string_view id);
