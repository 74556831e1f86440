/*
 * Refreshes the income per minute before copying it to the controller, and changes the scene last.
 */
#include "attack/battle/enemy_hotel_trip.h"

#include "runtime/core/world.h"
#include "state/controller.h"
#include "tower/guests/play_controll.h"

void startEnemyHotelTrip() {
  raiseRefreshGoldPerMinute();
  Controller& c = Co();
  // Without a playControll the controller keeps its earlier figures.
  if (const playControll* guests = rt::world().first<playControll>()) {
    c.GoldPerMin = guests->GoldMin;
    c.GoldPerMinMonada = guests->GoldMinMonada;
  }
  rt::world().changeScene("EnemyHotel");
}
