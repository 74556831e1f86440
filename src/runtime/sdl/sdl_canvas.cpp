/*
 * Turns drawing calls in design coordinates into SDL render calls in target pixels. beginFrame
 * sets the origin and scale that px, py and the size calculations use, so it has to run before a
 * frame's drawing. Sprite calls fetch a texture from a cache filled from the sprite bank on first
 * use, set its tint, and copy it; text follows the same path with textures from the text cache.
 * Cached textures belong to the renderer and therefore have to be destroyed before it.
 */
#include "runtime/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw/sprite_bank.h"

namespace rt {

namespace {

// Rounds to the nearest byte and clamps, so 0.5 becomes 128 and an alpha above 1 stays at 255
// instead of wrapping round.
Uint8 alphaByte(double alpha) { return Uint8(std::clamp(std::lround(alpha * 255.0), 0L, 255L)); }

// Game colours keep red in the low byte and blue in the top one.
SDL_Color colourOf(int colour, double alpha) {
  return {Uint8(colour & 0xFF), Uint8((colour >> 8) & 0xFF), Uint8((colour >> 16) & 0xFF), alphaByte(alpha)};
}

SDL_RendererFlip flipOf(bool horizontal, bool vertical) {
  return SDL_RendererFlip((horizontal ? SDL_FLIP_HORIZONTAL : 0) | (vertical ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

SdlCanvas::~SdlCanvas() {
  for (auto& [key, ft] : frames_)
    if (ft.texture) SDL_DestroyTexture(ft.texture);
}

void SdlCanvas::beginFrame(const View& view) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // The shake moves the view's corner, so the picture shifts the opposite way on the target.
  originX_ = view.x + view.shakeX;
  originY_ = view.y + view.shakeY;
  // A view 720 wide on a target 360 pixels wide gives 0.5 pixels per point. An empty view falls
  // back to 1 and avoids a division by zero.
  scaleX_ = view.w > 0 ? ow / view.w : 1;
  scaleY_ = view.h > 0 ? oh / view.h : 1;
  text_.setScale(scaleY_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::endFrame() { SDL_RenderPresent(renderer_); }

const SdlCanvas::FrameTexture* SdlCanvas::frameTexture(int spr, int frame) {
  SpriteBank& bank = sprites();
  if (!bank.valid(spr)) return nullptr;
  const int frames = std::max(1, bank.info(spr).frames);
  // Wrapping before the key is built lets equal frames share one texture: with 4 frames, both -1
  // and 7 become 3.
  frame %= frames;
  if (frame < 0) frame += frames;
  // The sprite takes the high 32 bits and the frame the low ones, so sprite 2 frame 3 gets the key
  // 0x0000000200000003 and no two pairs collide.
  const uint64_t key = (uint64_t(uint32_t(spr)) << 32) | uint32_t(frame);
  auto it = frames_.find(key);
  if (it == frames_.end()) {
    FrameTexture ft;
    const Image& img = bank.frameImage(spr, frame);
    if (img.width > 0 && img.height > 0) {
      ft.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width,
                                     img.height);
      if (ft.texture) {
        SDL_UpdateTexture(ft.texture, nullptr, img.pixels.data(), img.width * 4);
        SDL_SetTextureScaleMode(ft.texture, SDL_ScaleModeLinear);
        ft.w = img.width;
        ft.h = img.height;
      }
    }
    // Failures are stored as well, so an empty picture or failed texture is not retried each
    // frame. Map entries keep their address when the table grows, so returned pointers outlast
    // later insertions.
    it = frames_.emplace(key, ft).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

// Colour, alpha and blend mode stay on the texture, which is shared by the draws of that frame or
// caption. All three are therefore set each time, or the previous draw's look would carry over.
void SdlCanvas::tint(SDL_Texture* t, int colour, double alpha, bool additive) {
  const SDL_Color c = colourOf(colour, alpha);
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  SDL_SetTextureBlendMode(t, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

void SdlCanvas::sprite(int spr, int frame, double x, double y, double xs, double ys, double angle, int blend,
                       double alpha, bool additive) {
  if (xs == 0 || ys == 0 || alpha <= 0) return;
  const FrameTexture* ft = frameTexture(spr, frame);
  if (!ft) return;
  const SpriteInfo& info = sprites().info(spr);
  const double axs = std::fabs(xs), ays = std::fabs(ys);
  // A mirrored picture keeps its origin on the same pixel of the art, so it turns round it.
  const double ox = xs < 0 ? ft->w - info.xorig : info.xorig;
  const double oy = ys < 0 ? ft->h - info.yorig : info.yorig;
  // With a picture 64 wide, xorig 10 and xs -2, the mirrored origin is 54, so the left edge lies
  // 108 points left of x.
  const SDL_FRect dst{px(x - ox * axs), py(y - oy * ays), float(ft->w * axs * scaleX_),
                      float(ft->h * ays * scaleY_)};
  // SDL measures the turning point from the destination's corner, in target pixels, so it is
  // scaled but not shifted by the view.
  const SDL_FPoint centre{float(ox * axs * scaleX_), float(oy * ays * scaleY_)};
  tint(ft->texture, blend, alpha, additive);
  // The game turns counterclockwise, SDL clockwise.
  SDL_RenderCopyExF(renderer_, ft->texture, nullptr, &dst, -angle, &centre, flipOf(xs < 0, ys < 0));
}

void SdlCanvas::spriteStretched(int spr, int frame, double x, double y, double w, double h, int blend,
                                double alpha) {
  if (w == 0 || h == 0 || alpha <= 0) return;
  const FrameTexture* ft = frameTexture(spr, frame);
  if (!ft) return;
  // The sprite's origin plays no part here. A negative size extends left or up from the point and
  // mirrors: x 100 with w -40 covers 60 to 100.
  const SDL_FRect dst{px(std::min(x, x + w)), py(std::min(y, y + h)), float(std::fabs(w) * scaleX_),
                      float(std::fabs(h) * scaleY_)};
  tint(ft->texture, blend, alpha, false);
  SDL_RenderCopyExF(renderer_, ft->texture, nullptr, &dst, 0, nullptr, flipOf(w < 0, h < 0));
}

void SdlCanvas::spritePart(int spr, int frame, double left, double top, double w, double h, double x,
                           double y, double xs, double ys, int blend, double alpha) {
  if (xs == 0 || ys == 0 || alpha <= 0) return;
  const FrameTexture* ft = frameTexture(spr, frame);
  if (!ft) return;
  // Only the part inside the picture is drawn, where it would have been.
  const double l = std::max(0.0, left), t = std::max(0.0, top);
  // With left -10 and w 30 the part kept is 0 to 20, and x1 below moves in by 10 * xs, so the
  // visible piece stays in place.
  const double r = std::min(double(ft->w), left + w), b = std::min(double(ft->h), top + h);
  if (r <= l || b <= t) return;
  // SDL takes source rectangles in whole pixels, so the start is cut down and the size rounded up,
  // while the destination keeps its fractions.
  const SDL_Rect src{int(l), int(t), int(std::ceil(r - l)), int(std::ceil(b - t))};
  const double x1 = x + (l - left) * xs, x2 = x + (r - left) * xs;
  const double y1 = y + (t - top) * ys, y2 = y + (b - top) * ys;
  // A negative scale puts x2 left of x1; SDL needs the smaller corner and a positive size, and the
  // flip does the mirroring.
  const SDL_FRect dst{px(std::min(x1, x2)), py(std::min(y1, y2)), float(std::fabs(x2 - x1) * scaleX_),
                      float(std::fabs(y2 - y1) * scaleY_)};
  tint(ft->texture, blend, alpha, false);
  SDL_RenderCopyExF(renderer_, ft->texture, &src, &dst, 0, nullptr, flipOf(xs < 0, ys < 0));
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, int colour, double alpha) {
  if (alpha <= 0) return;
  const SDL_Color c = colourOf(colour, alpha);
  // The corners may come in either order, and equal ones give a rectangle of zero size.
  const SDL_FRect dst{px(std::min(x1, x2)), py(std::min(y1, y2)), float(std::fabs(x2 - x1) * scaleX_),
                      float(std::fabs(y2 - y1) * scaleY_)};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &dst);
}

void SdlCanvas::text(double x, double y, const std::string& s, Font font, HAlign align, int colour,
                     double alpha) {
  if (s.empty() || alpha <= 0) return;
  const RenderedText& rendered = text_.get(font, s);
  // Captions are rendered at the target's pixel size; this maps their pixels back.
  const double kx = scaleX_ / text_.scale(), ky = scaleY_ / text_.scale();
  const double top = py(y);
  for (size_t i = 0; i < rendered.lines.size(); ++i) {
    const RenderedLine& line = rendered.lines[i];
    // A line without a texture still takes up its row, because the vertical position comes from
    // the index.
    if (!line.texture) continue;
    const double w = line.w * kx;
    double left = px(x);
    // Each line is aligned by its own width: one 100 pixels wide, centred on pixel 300, starts at
    // 250.
    if (align == HAlign::center) left -= w / 2;
    if (align == HAlign::right) left -= w;
    // Whole pixels keep the glyphs crisp.
    const SDL_FRect dst{float(std::round(left)), float(std::round(top + double(i) * rendered.lineSkip * ky)),
                        float(w), float(line.h * ky)};
    tint(line.texture, colour, alpha, false);
    SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
  }
}

}  // namespace rt
