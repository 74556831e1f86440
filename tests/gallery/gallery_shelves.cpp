/*
 * Joins the shelves of the nine screen groups into one list, copying them in the order written
 * here.
 */
#include "gallery/gallery_game.h"

GalleryShelf galleryScreens() {
  GalleryShelf all;
  for (const GalleryShelf& shelf :
       {firstScreens(), leftRowScreens(), salesTabScreens(), startScreens(), journeyScreens(),
        growthScreens(), inventoryScreens(), attackScreens(), towerScreens()})
    all.insert(all.end(), shelf.begin(), shelf.end());
  return all;
}
