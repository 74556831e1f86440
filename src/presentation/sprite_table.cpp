/*
 * Turns the .def lists into one table, with SPRITE defined as a row, and adds the rows to the
 * sprite bank in order. A row's index must equal its sprite number, so registration has to run
 * before anything else adds to the bank. Repeated calls return at once.
 */
#include "presentation/sprite_table.h"

#include <cstdio>
#include <cstdlib>

#include "presentation/painted/looks.h"
#include "runtime/draw/sprite_bank.h"

namespace {

const rt::SpriteInfo rows[] = {
#define SPRITE(name, width, height, xorig, yorig, frames, look, colour, accent, label) \
  {#name, width, height, xorig, yorig, frames, int(painted::Look::look), colour, accent, label},
#include "presentation/effect_sprites.def"
#include "presentation/named_sprites.def"
#undef SPRITE
};
// A list that gains or loses a row without sprCount following stops the build.
static_assert(sizeof(rows) / sizeof(rows[0]) == sprCount);

}  // namespace

void registerGameSprites() {
  static bool done = false;
  if (done) return;
  done = true;
  rt::sprites().setLooks(painted::looks());
  for (int i = 0; i < sprCount; ++i) {
    const int n = rt::sprites().add(rows[i]);
    if (n != i) {
      // Every picture would be off by some rows: stop at once rather than draw nonsense.
      std::fprintf(stderr, "sprite %s got number %d instead of %d: the bank was not empty\n",
                   rows[i].name.c_str(), n, i);
      std::abort();
    }
  }
}
