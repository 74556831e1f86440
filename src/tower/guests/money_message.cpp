/*
 * Stays hidden for two frames so that the creator can set the amount, then turns it into text
 * once, rises and destroys itself.
 */
#include "tower/guests/money_message.h"

#include "presentation/fonts.h"
#include "presentation/text_styles.h"
#include "runtime/draw/draw.h"
#include "state/amount_text.h"

namespace {}

void moneyMessage::onCreate() {
  visible = false;
  arm(showText, 2);
}

void moneyMessage::onTimer(int slot) {
  switch (slot) {
    case showText:
      rewardText = tieredText(myMoney, myMonada);
      visible = true;
      arm(rise, 3);
      arm(vanish, 30);
      break;
    case rise:
      // The rise slows slightly, from 2.49 points a move; about 14 moves lift the text some 34
      // points.
      sped -= 0.01;
      y -= sped;
      arm(rise, 2);
      break;
    case vanish: destroy(); break;
  }
}

void moneyMessage::onDraw(rt::Draw& d) {
  d.setFont(Font::font27);
  d.setHalign(rt::HAlign::center);
  draw_outline2(d, x, y - 20, "+" + rewardText, rt::Colour::yellow);
}
