#include "runtime/draw/fonts.h"

namespace rt {

namespace {
constexpr FontFace faces[] = {
    {"font14", "DejaVuSans-Bold.ttf", 14}, {"font16", "DejaVuSans-Bold.ttf", 16},
    {"font18", "DejaVuSans-Bold.ttf", 18}, {"font23", "DejaVuSans-Bold.ttf", 23},
    {"font27", "DejaVuSans-Bold.ttf", 27}, {"font35", "DejaVuSans-Bold.ttf", 35},
    {"font42", "DejaVuSans-Bold.ttf", 42},
};
}  // namespace

const FontFace& fontFace(Font f) { return faces[static_cast<int>(f)]; }

}  // namespace rt
