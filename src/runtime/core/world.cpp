/*
 * Runs the frame loop and owns every instance from adoption until it is freed. step() advances the
 * frame number, then sends timers, input, steps, motion and replies to the instances, draws, and
 * last frees the dead and changes scene. Destroying an instance only marks it: the object and its
 * place in instances_ stay until sweepDead, so the walks can go by index while handlers create and
 * destroy. Kind lookups read member lists in books_, which adopt, listKind and sweepDead must keep
 * in step with instances_. Input, posted jobs and scene changes are queued and taken up at their
 * own phase.
 */
#include "runtime/core/world.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <utility>

#include "runtime/core/motion.h"
#include "runtime/draw/sprite_bank.h"
#include "runtime/services/platform.h"

namespace rt {

namespace {
// Not owned. The constructor, start() and step() each set it, so with several worlds the one
// stepped last is current.
World* currentWorld = nullptr;

// Shared by the constructor and beginNewRun, so a new run gets the same frame-count lookup. An
// invalid sprite counts as one frame.
ParticleService freshParticles(Random* random) {
  ParticleService ps(random);
  ps.setFrameCounts([](int spr) { return sprites().valid(spr) ? sprites().info(spr).frames : 1; });
  return ps;
}
}  // namespace

World* World::current() { return currentWorld; }

World::World(Platform& platform, Canvas& canvas)
    : platform_(platform),
      canvas_(&canvas),
      draw_(canvas),
      particles_(freshParticles(platform.random.get())) {
  currentWorld = this;
}

World::~World() {
  // Another world may have become current since; its pointer must stay.
  if (currentWorld == this) currentWorld = nullptr;
}

void World::setCanvas(Canvas& canvas) {
  canvas_ = &canvas;
  draw_.setCanvas(canvas);
}

void World::defineScene(SceneDef scene) {
  std::string name = scene.name;
  scenes_[name] = std::move(scene);
}

void World::start(const std::string& firstScene) {
  currentWorld = this;
  firstScene_ = firstScene;
  enterScene(firstScene);
}

// Several calls in one frame leave only the last name; nothing is left or placed until
// finishFrame.
void World::changeScene(const std::string& name) {
  pendingScene_ = name;
  pendingChange_ = true;
}

void World::restartScene() { changeScene(scene_); }

void World::restartGame() { pendingRestart_ = true; }

int World::nextKindNumber() {
  static std::atomic<int> next{0};
  return next++;
}

// Brings the answers of the instance's class up to every kind asked for so far.
void World::testKinds(const Instance& in) const {
  // Answers belong to the class, so its first instance settles them for all the others. tested is
  // a cursor into asked_: with three kinds asked for and tested at 1, only the second and third
  // are tried. The reference holds because nothing in the loop resizes books_.
  KindBook& cls = books_[size_t(in.kind_)];
  for (; cls.tested < asked_.size(); ++cls.tested) {
    const int k = asked_[cls.tested];
    if (books_[size_t(k)].test(in)) cls.answers.push_back(k);
  }
}

// A kind's first lookup: its list from the instances already there, in their order.
void World::listKind(int kind, bool (*test)(const Instance&)) const {
  if (size_t(kind) >= books_.size()) books_.resize(size_t(kind) + 1);
  books_[size_t(kind)].test = test;
  asked_.push_back(kind);
  for (auto& p : instances_) {
    // The new kind is the last in asked_, so if this class answers to it, it is the last of the
    // answers; looking at back() is enough.
    testKinds(*p);
    const std::vector<int>& answers = books_[size_t(p->kind_)].answers;
    if (!answers.empty() && answers.back() == kind) books_[size_t(kind)].members.push_back(p.get());
  }
}

bool World::answersTo(const Instance& in, int kind) const {
  const std::vector<int>& answers = books_[size_t(in.kind_)].answers;
  return std::find(answers.begin(), answers.end(), kind) != answers.end();
}

void World::adopt(std::unique_ptr<Instance> inst, int kind, double x, double y, double depth) {
  if (size_t(kind) >= books_.size()) books_.resize(size_t(kind) + 1);
  inst->kind_ = kind;
  // Needs kind_ set and the book to exist. No game code runs from here to the push into
  // instances_, so a later listKind cannot miss the instance or list it twice.
  testKinds(*inst);
  for (int k : books_[size_t(kind)].answers) books_[size_t(k)].members.push_back(inst.get());
  inst->id = nextId_++;
  inst->world_ = this;
  inst->bornFrame_ = frame_;
  inst->x = inst->xstart = x;
  inst->y = inst->ystart = y;
  inst->depth = depth;
  byId_[inst->id] = inst.get();
  instances_.push_back(std::move(inst));
}

Instance* World::find(InstanceId id) const {
  auto it = byId_.find(id);
  // A destroyed instance stays in byId_ until the sweep, so the flag has to be checked too.
  if (it == byId_.end() || it->second->dead_) return nullptr;
  return it->second;
}

int World::instanceCount() const {
  int c = 0;
  for (auto& p : instances_)
    if (!p->dead_) ++c;
  return c;
}

// Instances born this frame get their first timer tick, input and step next frame.
template <class F>
void World::eachActive(F&& fn) {
  // The count is fixed before the walk and the vector is indexed anew each turn, because a handler
  // that creates an instance may reallocate it. The instances themselves do not move.
  const size_t n = instances_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* p = instances_[i].get();
    if (!p->dead_ && p->bornFrame_ < frame_) {
      fn(*p);
      runEvents();
    }
  }
}

template <class F>
void World::eachFingerTarget(F&& fn) {
  // Looked up for each call, so if the owner is destroyed in onTap, the onGlobalTap that follows
  // already reaches everyone. An owner born this frame gets nothing yet, and nor does any other
  // instance.
  Instance* owner = find(fingerOwner_);
  if (!owner) return eachActive(fn);
  if (owner->bornFrame_ < frame_) {
    fn(*owner);
    runEvents();
  }
}

void World::step() {
  currentWorld = this;
  stepping_ = true;
  ++frame_;
  runTimers();
  runInput();
  runSteps();
  runMotion();
  runReplies();
  particles_.update();
  drawFrame();
  finishFrame();
  stepping_ = false;
}

void World::runTimers() {
  eachActive([this](Instance& in) {
    // Only armed slots, in slot order; a handler may arm or disarm the later ones.
    for (unsigned left = in.armedSlots_; left != 0 && !in.dead_;) {
      const int s = std::countr_zero(left);
      long& at = in.fireAt_[size_t(s)];
      if (at <= frame_) {
        // Disarmed before the handler runs, so onTimer can arm the same slot again without that
        // being wiped.
        at = 0;
        in.armedSlots_ &= ~(1u << s);
        in.onTimer(s);
      }
      // Read afresh to see what the handler changed, keeping only higher slots: after slot 2, bits
      // 3 and up. A slot armed at or below the current one waits for a later frame.
      left = in.armedSlots_ & (~0u << s << 1);
    }
  });
}

void World::queueFinger(FingerEvent e) { fingerQueue_.push_back(e); }

void World::holdFingers(bool held) {
  // Only the change to held queues the lift, at the last handled position; runInput lets it
  // through because it still accepts up events.
  if (held && !fingersHeld_ && fingerDown_) queueFinger({FingerEvent::up, fingerX_, fingerY_});
  fingersHeld_ = held;
}

void World::keyPress(int key) { keyQueue_.push_back(key); }

void World::rightPress() { ++rightPresses_; }

void World::runInput() {
  // Taken out first, so input queued by a handler waits for the next frame.
  std::vector<FingerEvent> events;
  events.swap(fingerQueue_);
  bool moved = false;
  for (const FingerEvent& e : events) {
    if (fingersHeld_ && e.kind != FingerEvent::up) continue;
    const double lastX = fingerX_, lastY = fingerY_;
    fingerX_ = e.x;
    fingerY_ = e.y;
    switch (e.kind) {
      case FingerEvent::down:
        fingerDown_ = true;
        dragging_ = false;
        pressX_ = e.x;
        pressY_ = e.y;
        gesture_ = {e.x, e.y, 0, 0};
        eachFingerTarget([&](Instance& in) {
          if (in.containsPoint(e.x, e.y)) in.onTap();
        });
        eachFingerTarget([](Instance& in) { in.onGlobalTap(); });
        break;
      case FingerEvent::move:
        if (!fingerDown_) break;
        moved = true;
        // The difference is from the previous event, not the previous frame: x going 10, 14, 20
        // gives 4, then 6.
        gesture_ = {e.x, e.y, e.x - lastX, e.y - lastY};
        if (!dragging_) {
          // Measured from the press point: after a press at (100, 100), (105, 105) is 7.07 away
          // and still a tap, while (106, 106) is 8.49 away and starts the drag.
          if (std::hypot(e.x - pressX_, e.y - pressY_) < dragThreshold) break;
          dragging_ = true;
          eachFingerTarget([&](Instance& in) { in.onDragStart(gesture_); });
        } else {
          eachFingerTarget([&](Instance& in) { in.onDragMove(gesture_); });
        }
        break;
      case FingerEvent::up:
        if (!fingerDown_) break;
        fingerDown_ = false;
        eachFingerTarget([&](Instance& in) {
          if (in.containsPoint(e.x, e.y)) in.onTapRelease();
        });
        eachFingerTarget([](Instance& in) { in.onGlobalRelease(); });
        if (dragging_) {
          dragging_ = false;
          // Only the position is updated; diffX and diffY keep the last movement, which is the
          // flick onDragEnd sees.
          gesture_.posX = e.x;
          gesture_.posY = e.y;
          eachFingerTarget([&](Instance& in) { in.onDragEnd(gesture_); });
        }
        break;
    }
  }
  // A frame without movement is a last movement of zero: a finger that stops kills the flick.
  if (!moved && dragging_) gesture_.diffX = gesture_.diffY = 0;

  std::vector<int> keys;
  keys.swap(keyQueue_);
  // Keys go through eachActive, so capturing the finger does not hold them back.
  for (int k : keys) eachActive([k](Instance& in) { in.onKeyPress(k); });
  for (int n = std::exchange(rightPresses_, 0); n > 0; --n)
    eachActive([](Instance& in) { in.onGlobalRightTap(); });

  // Runs in the frame of the press too, but a press and release handled in the same frame give no
  // hold.
  if (fingerDown_) {
    eachFingerTarget([this](Instance& in) {
      if (in.containsPoint(fingerX_, fingerY_)) in.onPressHold();
    });
    eachFingerTarget([](Instance& in) { in.onGlobalHold(); });
  }
}

void World::runSteps() {
  eachActive([](Instance& in) { in.onStep(); });
}

void World::runMotion() {
  eachActive([](Instance& in) {
    if (in.path_) {
      in.pathPos_ += in.pathSpeed_;
      const MotionPath::Point p = in.path_->at(in.pathPos_);
      in.x = p.x + in.pathOx_;
      in.y = p.y + in.pathOy_;
      if (in.pathPos_ >= in.path_->length()) {
        // Cleared before onPathEnd so the handler can set a new path that lasts.
        in.path_ = nullptr;
        in.onPathEnd();
      }
    } else if (in.speed != 0) {
      // Degrees, with y growing downwards: direction 90 at speed 4 lowers y by 4.
      const double r = in.direction * M_PI / 180.0;
      in.x += in.speed * std::cos(r);
      in.y -= in.speed * std::sin(r);
    }
    if (in.dead_) return;

    if (in.image_speed != 0 && sprites().valid(in.sprite_index)) {
      const int frames = sprites().info(in.sprite_index).frames;
      in.image_index += in.image_speed;
      if (in.image_index >= frames || in.image_index < 0) {
        // With 4 frames, 4.5 wraps to 0.5. fmod keeps the sign, so -0.5 stays -0.5 and the next
        // line makes it 3.5.
        in.image_index = std::fmod(in.image_index, double(frames));
        if (in.image_index < 0) in.image_index += frames;
        in.onAnimationEnd();
      }
    }
    if (in.dead_) return;

    if (const Timeline* tl = in.timeline_) {
      const double from = in.timelinePos_;
      double to = from + in.timelineSpeed_;
      auto runBetween = [&](double a, double b) {
        for (const auto& m : tl->moments)
          if (m.at >= a && m.at < b && !in.dead_ && in.timeline_ == tl) m.run(in);
      };
      // The end is left out, so a moment exactly at `to` runs next frame and not twice. A moment
      // that switches the timeline stops the rest of the old one.
      runBetween(from, to);
      const double cycle = tl->end() + 1;  // moments 0..3 loop every 4 positions
      if (in.timeline_ == tl) {
        if (to >= cycle) {
          if (in.timelineLoop_) {
            // With the last moment at 3 the cycle is 4: going from 3.5 to 4.5 wraps to 0.5 and
            // runs the moment at 0.
            to -= cycle;
            runBetween(0, to);
          } else {
            in.timeline_ = nullptr;
          }
        }
        in.timelinePos_ = to;
      }
    }
  });
}

void World::post(std::function<void(World&)> job) {
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.push_back(std::move(job));
}

void World::runReplies() {
  std::vector<std::function<void(World&)>> jobs;
  {
    std::lock_guard<std::mutex> lock(postMutex_);
    // Jobs run after the lock is released, so a job may post another without deadlock; that one
    // runs next frame.
    jobs.swap(posted_);
  }
  for (auto& job : jobs) {
    job(*this);
    runEvents();
  }
}

void World::runEvents() {
  if (events_.pending()) events_.deliver([this](InstanceId owner) { return exists(owner); });
}

void World::broadcastWebReply(const WebReply& r) {
  // Unlike eachActive, this also reaches instances born this frame.
  forEach<Instance>([&](Instance& in) {
    in.onWebReply(r);
    runEvents();
  });
}

void World::broadcastDialogReply(const DialogReply& r) {
  forEach<Instance>([&](Instance& in) {
    in.onDialogReply(r);
    runEvents();
  });
}

void World::broadcastAdReply(const AdReply& r) {
  forEach<Instance>([&](Instance& in) {
    in.onAdReply(r);
    runEvents();
  });
}

void World::broadcastPurchaseReply(const PurchaseReply& r) {
  forEach<Instance>([&](Instance& in) {
    in.onPurchaseReply(r);
    runEvents();
  });
}

void World::drawFrame() {
  std::vector<DrawItem>& items = drawScratch_;
  items.clear();
  for (int s = 0; s < particles_.systemCount(); ++s)
    items.push_back({particles_.systemDepth(s), 0, size_t(s)});
  for (size_t i = 0; i < instances_.size(); ++i)
    if (!instances_[i]->dead_ && instances_[i]->visible) items.push_back({instances_[i]->depth, 1, i});
  // The order follows from the list alone: most frames it is last frame's.
  if (items != drawList_) {
    // Entries hold indices, not pointers, so an equal list means the old order still fits even if
    // instances were replaced.
    drawList_.swap(items);
    drawOrder_ = drawList_;
    // Greater depth draws first and so lies underneath; the stable sort keeps creation order among
    // instances of equal depth.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.kind < b.kind;
    });
  }
  canvas_->beginFrame(view_);
  for (const DrawItem& it : drawOrder_) {
    if (it.kind == 0) {
      particles_.drawSystem(int(it.order), *canvas_);
    } else {
      Instance& in = *instances_[it.order];
      // An earlier onDraw may have destroyed it since the list was built.
      if (!in.dead_) in.onDraw(draw_);
    }
  }
  canvas_->endFrame();
}

void World::sweepDead() {
  bool any = false;
  for (auto& p : instances_) {
    if (!p->dead_) continue;
    any = true;
    byId_.erase(p->id);
    for (int k : books_[size_t(p->kind_)].answers) books_[size_t(k)].sweep = true;
  }
  if (!any) return;
  // Must follow the byId_ erasures above, since a missing id is what marks a subscriber as gone.
  events_.dropSubscribers([this](InstanceId owner) { return byId_.contains(owner); });
  // The kind lists let go first: they read the flags of instances about to be freed.
  for (int k : asked_) {
    KindBook& book = books_[size_t(k)];
    if (!book.sweep) continue;
    book.sweep = false;
    std::erase_if(book.members, [](const Instance* p) { return p->dead_; });
  }
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& p) { return p->dead_; });
}

void World::finishFrame() {
  sweepDead();
  if (pendingRestart_) {
    // A new run wins over a scene change asked for in the same frame.
    pendingRestart_ = pendingChange_ = false;
    beginNewRun();
  } else if (pendingChange_) {
    // Cleared before entering, so a changeScene from the new scene's own handlers stands for the
    // next frame's end.
    pendingChange_ = false;
    enterScene(pendingScene_);
  }
}

void World::beginNewRun() {
  // Ids and the frame number are not reset, so an id kept from the old run finds nothing in the
  // new one.
  for (auto& p : instances_) p->dead_ = true;
  sweepDead();
  events_.clear();
  particles_ = freshParticles(platform_.random.get());
  draw_ = Draw(*canvas_);
  view_.shakeX = view_.shakeY = 0;
  enterScene(firstScene_);
}

void World::enterScene(const std::string& name) {
  // Leaving: non-persistent instances go without their destroy handlers.
  for (auto& p : instances_)
    if (!p->persistent) p->dead_ = true;
  sweepDead();

  scene_ = name;
  auto it = scenes_.find(name);
  // An undefined name still becomes the current scene, with only the persistent instances in it.
  if (it != scenes_.end())
    for (auto& place : it->second.placed) place(*this);
  // Called once everything is placed, so handlers can find each other; persistent instances get it
  // again in each scene.
  forEach<Instance>([](Instance& in) { in.onSceneStart(); });
}

}  // namespace rt
