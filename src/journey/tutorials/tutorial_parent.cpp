/*
 * Drives a tutorial box through timers that re-arm themselves, with taps moving it on. Creation
 * starts the presence and the pop; the derived box then picks typed text or a picture, which
 * decides what onGlobalTap and onDraw do. Both kinds end in startFade, whose timer lowers
 * PersonAlpha until it passes below 0 and calls handOff. PersonAlpha is not drawn here: it acts as
 * the clock of the fade, while TemAlpha is what shows.
 */
#include "journey/tutorials/tutorial_parent.h"

#include <algorithm>
#include <utility>

#include "presentation/fonts.h"
#include "presentation/painted/looks.h"
#include "presentation/sound.h"
#include "presentation/sprite_table.h"
#include "presentation/tap_to_continue.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/sprite_bank.h"
#include "runtime/draw/view.h"

namespace {
constexpr double presenceStep = 0.0425, fadeStep = 0.075;
constexpr int presenceEvery = 2, popEvery = 2, fadeEvery = 2;
constexpr int presenceFrom = 1, popFrom = 5;
constexpr double popHigh = 1.15, popLow = 0.85;
constexpr double backX = rt::screenMidX, backY = 1280, backYScale = 1.3, backAlpha = 0.7;
constexpr double boxX = rt::screenMidX;
// Below the typed text, the hint; under a picture's headline, its line and the hint, as
// shares of the picture's height from its centre.
constexpr double hintBelowBox = 92, explanationAt = 0.24, hintAt = 0.38, lineMargin = 20;
}  // namespace

void TutorialParent::onCreate() {
  txtSpeed = 1;
  temSpeed = 0.87;
  playEffectSound("snd_TutorialAppear");
  // Virtual, and run before the derived onCreate has gone past its base call, so an override
  // cannot count on anything set up later there.
  takeFocus();
  PersonAlpha = 0;
  TemSize = 0;
  TemAlpha = 0;
  TemAnimationPhase = 1;
  Fading = 0;
  arm(raisePresence, presenceFrom);
  arm(popBoxPanel, popFrom);
}

void TutorialParent::startTextBox(std::string page1, std::string page2) {
  textBox_ = true;
  Text_In = std::move(page1);
  page2_ = std::move(page2);
  Text_Out.clear();
  TextPosition = 1;
  TextEnded = 0;
  GlobalTestPhase = 1;
  arm(typeNextLetter, typingFrom);
}

void TutorialParent::startPictureBox(int picture, double pictureScale, int tapDelay,
                                     std::string explanation) {
  textBox_ = false;
  picture_ = picture;
  pictureScale_ = pictureScale;
  explanation_ = std::move(explanation);
  canExit = 0;
  arm(allowTap, tapDelay);
}

int TutorialParent::boxPicture() const { return spr_tutorialBox; }

void TutorialParent::onTimer(int slot) {
  switch (slot) {
    case raisePresence:
      // From 0, the 24th step gives 1.02 and is cut to 1; with the first at frame 1 and the others
      // 2 apart, that is frame 47.
      PersonAlpha += presenceStep;
      if (PersonAlpha >= 1) {
        PersonAlpha = 1;
      } else {
        arm(raisePresence, presenceEvery);
      }
      break;
    case popBoxPanel:
      // A pop still running during a fade must not put the alpha back to 1.
      if (Fading == 0) TemAlpha = 1;
      // A phase change applies the next phase's step in the same firing.
      if (TemAnimationPhase == 1) {
        // With temSpeed 0.87 the firings leave 0.87, then 1.74 falling back to 0.87, then 0 rising
        // back to 0.87, then 1.74 cut to 1. The pop is over after four firings.
        TemSize += temSpeed;
        if (TemSize > popHigh) TemAnimationPhase = 2;
      }
      if (TemAnimationPhase == 2) {
        TemSize -= temSpeed;
        if (TemSize < popLow) TemAnimationPhase = 3;
      }
      if (TemAnimationPhase == 3) {
        TemSize += temSpeed;
        if (TemSize > 1) {
          TemSize = 1;
          TemAnimationPhase = 4;
        }
      }
      if (TemAnimationPhase != 4) arm(popBoxPanel, popEvery);
      break;
    case typeNextLetter:
      if (TextPosition <= static_cast<int>(Text_In.size())) {
        Text_Out += Text_In[TextPosition - 1];
        ++TextPosition;
      }
      // Tested after the letter is added, so the last letter ends the page in its own firing; an
      // empty page ends at the first firing.
      if (TextPosition > static_cast<int>(Text_In.size())) {
        TextEnded = 1;
      } else {
        arm(typeNextLetter, txtSpeed);
      }
      break;
    case allowTap: canExit = 1; break;
    case fadeOutBox:
      // From full presence the 14th step is the first below 0 (1 - 14 * 0.075 = -0.05). If the
      // presence is still rising, it gains 0.0425 for each 0.075 lost, so the fade is slower but
      // still ends.
      PersonAlpha -= fadeStep;
      TemAlpha -= fadeStep;
      if (PersonAlpha >= 0) {
        arm(fadeOutBox, fadeEvery);
      } else if (!handedOff_) {
        // Set before handOff: from here taps and drawing are ignored, which keeps a box that
        // removes itself later silent and unseen until then.
        handedOff_ = true;
        disarm(raisePresence);
        disarm(popBoxPanel);
        handOff();
        if (!removesItself) destroy();
      }
      break;
    default: break;
  }
}

void TutorialParent::startFade() {
  // Takes the text, picture lines and hint away at once; the box itself goes gradually through
  // TemAlpha.
  Fading = 1;
  arm(fadeOutBox, fadeFrom);
}

void TutorialParent::onGlobalTap() {
  if (handedOff_) return;
  if (!textBox_) {
    if (canExit == 1) {
      // Used up by this tap, so the next one does not start the fade again.
      canExit = 0;
      startFade();
    }
    return;
  }
  // A tap during typing only completes the page. A two-page box can therefore take four taps:
  // finish page 1, turn, finish page 2, close.
  if (TextEnded == 0) {
    Text_Out = Text_In;
    TextEnded = 1;
    disarm(typeNextLetter);
  } else if (GlobalTestPhase == 1 && !page2_.empty()) {
    Text_In = page2_;
    Text_Out.clear();
    TextPosition = 1;
    TextEnded = 0;
    GlobalTestPhase = 2;
    // The box already stands, so page 2 starts after 3 frames where page 1 waited 40 for the pop.
    arm(typeNextLetter, fadeFrom);
  } else if (Fading == 0) {
    startFade();
  }
}

void TutorialParent::onDraw(rt::Draw& d) {
  if (handedOff_) return;
  // The fade takes TemAlpha slightly below 0 on its last step, so it is clamped before drawing.
  const double alpha = std::max(0.0, TemAlpha);
  d.sprite(spr_tutorialBack, 0, {backX, backY},
           {.scale = {1, backYScale * TemSize}, .alpha = backAlpha * alpha});
  d.sprite(boxPicture(), 0, {boxX, boxY}, {.scale = rt::uniform(TemSize * boxScale), .alpha = alpha});
  if (textBox_) {
    if (Fading == 0) {
      d.setFont(Font::font23);
      d.setHalign(rt::HAlign::left);
      draw_outline(d, textX, textY, Text_Out);
      // The offset grows with the box, which keeps the hint at the same place on it during the
      // pop.
      if (TextEnded == 1) drawTapToContinue(d, boxX, boxY + hintBelowBox * TemSize * boxScale, HintOn::dark);
    }
  } else {
    d.sprite(picture_, 0, {boxX, pictureY}, {.scale = rt::uniform(TemSize * pictureScale_), .alpha = alpha});
    drawPictureLines(d);
  }
}

// The lines stand once the picture has popped, and go with the fade like the typed text.
void TutorialParent::drawPictureLines(rt::Draw& d) const {
  if (Fading != 0 || TemAnimationPhase != 4) return;
  const rt::SpriteInfo& info = rt::sprites().info(picture_);
  const double high = info.height * pictureScale_;
  // A headline on a title strip leaves the middle free; one across the middle, its lower part.
  const double lineAt = painted::carriesTitleStrip(info.width, info.height) ? 0 : explanationAt;
  // A line too long for the picture is written smaller, so it stays on it.
  const double room = info.width * pictureScale_ - 2 * lineMargin;
  d.setFont(fontFitting(explanation_, room, {Font::font23, Font::font18}));
  d.setHalign(rt::HAlign::center);
  drawSh2(d, boxX, pictureY + lineAt * high, explanation_, rt::Colour::black);
  // Held back until allowTap has fired, so the hint does not invite a tap that would be ignored.
  if (canExit == 1) drawTapToContinue(d, boxX, pictureY + hintAt * high, HintOn::light);
}
