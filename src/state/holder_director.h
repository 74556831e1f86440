#pragma once
// What the game above the holder does at the holder's own moments. The game gives the
// holder one director as it places it; the holder calls it and reaches no feature itself.
namespace rt {
struct DialogReply;
}

class Controller;

class HolderDirector {
 public:
  virtual ~HolderDirector() = default;

  // The start-up's two steps that belong to the features, at their places in it: the
  // objects that live for the whole run, then the checks once analytics has started.
  virtual void placeRunObjects(Controller&) {}
  virtual void runStartUpChecks(Controller&) {}
  // Every scene start, at the holder's turn among the instances, after the frame rate.
  virtual void startScene(Controller&) {}
  // The holder's input: the developer keys and right press of the desktop builds.
  virtual void onKeyPress(Controller&, int /*key*/) {}
  virtual void onDialogReply(Controller&, const rt::DialogReply&) {}
  virtual void onGlobalRightTap(Controller&) {}
};
