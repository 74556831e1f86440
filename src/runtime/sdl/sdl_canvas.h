#pragma once
// A canvas over an SDL renderer: the window, or a software surface for screenshots.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "runtime/draw/canvas.h"
#include "runtime/draw/view.h"
#include "runtime/sdl/text_cache.h"

namespace rt {

class SdlCanvas : public Canvas {
 public:
  // Does not own the renderer; destroy the canvas first.
  explicit SdlCanvas(SDL_Renderer* renderer);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // The view is fitted onto the whole render target; clears it to black.
  void beginFrame(const View& view) override;
  void endFrame() override;
  void sprite(int spr, int frame, double x, double y, double xs, double ys, double angle, int blend,
              double alpha, bool additive) override;
  void spriteStretched(int spr, int frame, double x, double y, double w, double h, int blend,
                       double alpha) override;
  void spritePart(int spr, int frame, double left, double top, double w, double h, double x, double y,
                  double xs, double ys, int blend, double alpha) override;
  void rect(double x1, double y1, double x2, double y2, int colour, double alpha) override;
  void text(double x, double y, const std::string& s, Font font, HAlign align, int colour,
            double alpha) override;

  TextCache& textCache() { return text_; }

 private:
  struct FrameTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  // The texture of one sprite frame, made on first use; null texture when the sprite is unknown.
  const FrameTexture* frameTexture(int spr, int frame);
  float px(double x) const { return float((x - originX_) * scaleX_); }
  float py(double y) const { return float((y - originY_) * scaleY_); }
  void tint(SDL_Texture* t, int colour, double alpha, bool additive);

  SDL_Renderer* renderer_;
  TextCache text_;
  std::unordered_map<uint64_t, FrameTexture> frames_;
  double originX_ = 0, originY_ = 0;  // design point at the target's top-left corner
  double scaleX_ = 1, scaleY_ = 1;    // target pixels per design point
};

}  // namespace rt
