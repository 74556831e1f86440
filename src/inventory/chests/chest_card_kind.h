#pragma once
// What a dealt chest card carries, by its place in the deal.
enum class ChestCardKind { GoldCard, BoosterFragmentCard, HotelSkinCard };

// The card at place 1.. of a deal with extraCards extra cards: gold first, then fragments,
// and at place 4 + extraCards a skin card while skins come in chests.
inline ChestCardKind chestCardKindAt(int place, int extraCards, bool skinsInChests) {
  if (place <= 1) return ChestCardKind::GoldCard;
  if (place == 4 + extraCards && skinsInChests) return ChestCardKind::HotelSkinCard;
  return ChestCardKind::BoosterFragmentCard;
}
