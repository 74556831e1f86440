#include "presentation/fonts.h"

void useGameFonts() { rt::setDefaultFont(Font::font23); }
