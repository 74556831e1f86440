#pragma once
// Leaving the play screen for a battle in the opponent's hotel.

// Copies the income per minute for the opponent's treasure, then changes to EnemyHotel.
void startEnemyHotelTrip();
