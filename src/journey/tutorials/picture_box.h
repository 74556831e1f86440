#pragma once
// Where a picture box and its picture stand, how large, and how long it ignores taps.
#include "journey/tutorials/tutorial_parent.h"

struct PictureBoxPlace {
  int picture;
  double depth;
  double boxY, boxScale;
  double pictureY, pictureScale;
  int tapDelay;
  const char* explanation;  // the line under the picture's headline
};

// A tutorial box that shows one explanatory picture over its own.
template <class Base>
class PictureBox : public Base {
 protected:
  void startBox(const PictureBoxPlace& p) {
    this->depth = p.depth;
    this->boxY = p.boxY;
    this->boxScale = p.boxScale;
    this->pictureY = p.pictureY;
    this->startPictureBox(p.picture, p.pictureScale, p.tapDelay, p.explanation);
  }
};
