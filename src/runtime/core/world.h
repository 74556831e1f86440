#pragma once
// The world: every instance, the scenes, the frame loop and the platform.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/core/game_events.h"
#include "runtime/core/instance.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/view.h"
#include "runtime/fx/particles.h"

namespace rt {

struct Platform;
class Canvas;

// A scene: the instances placed in it, created in this order when it starts.
struct SceneDef {
  std::string name;
  std::vector<std::function<void(World&)>> placed;
};

// One finger, in design-space points.
struct FingerEvent {
  enum Kind { down, move, up } kind;
  double x, y;
};

class World {
 public:
  World(Platform& platform, Canvas& canvas);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Platform& platform() { return platform_; }
  Draw& draw() { return draw_; }
  View& view() { return view_; }
  ParticleService& particles() { return particles_; }
  void setCanvas(Canvas& canvas);

  // Scenes.
  void defineScene(SceneDef scene);
  void start(const std::string& firstScene);  // places the first scene's instances
  void changeScene(const std::string& name);  // at the end of the frame
  void restartScene();                        // at the end of the frame
  // A new run, at the end of the frame: every instance goes (persistent ones too, without
  // their destroy handlers), with the particle systems and types, the drawing state and
  // the shake offset; then the first scene given to start() begins again.
  void restartGame();
  const std::string& sceneName() const { return scene_; }

  // One frame: timers, input, step, motion and animation, replies, particles, drawing,
  // pending scene change.
  void step();
  long frame() const { return frame_; }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }

  // Instances.
  template <class T, class... Args>
  T* create(double x, double y, double depth, Args&&... args) {
    auto inst = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = inst.get();
    adopt(std::move(inst), kindNumber<T>(), x, y, depth);
    raw->onCreate();
    return raw;
  }
  // A destroyed instance is freed at the end of its frame: across frames keep its id and
  // find it again, never its pointer.
  Instance* find(InstanceId id) const;  // nullptr when missing or destroyed
  bool exists(InstanceId id) const { return find(id) != nullptr; }
  // Kind lookups cover a kind and its child kinds, in creation order. They read the kind's
  // own list, which the world keeps as instances come and go.
  template <class T>
  T* find(InstanceId id) const {
    Instance* p = find(id);
    if constexpr (std::is_same_v<T, Instance>) {
      return p;
    } else {
      return p && answersTo(*p, openKind<T>()) ? static_cast<T*>(p) : nullptr;
    }
  }
  template <class T>
  T* first() const {
    for (Instance* p : members<T>())
      if (!p->dead_) return static_cast<T*>(p);
    return nullptr;
  }
  // Instances created during the walk are not visited.
  template <class T, class F>
  void forEach(F&& fn) {
    if constexpr (std::is_same_v<T, Instance>) {
      const size_t n = instances_.size();
      for (size_t i = 0; i < n; ++i)
        if (!instances_[i]->dead_) fn(*instances_[i]);
    } else {
      // The handler may open new kinds, which moves the books: look the list up each time.
      const size_t k = size_t(openKind<T>());
      const size_t n = books_[k].members.size();
      for (size_t i = 0; i < n; ++i) {
        Instance* p = books_[k].members[i];
        if (!p->dead_) fn(static_cast<T&>(*p));
      }
    }
  }
  // Every instance of the kind and its child kinds, each once.
  template <class T>
  void destroyAll() {
    forEach<T>([](T& i) { i.destroy(); });
  }
  template <class T>
  int count() const {
    if constexpr (std::is_same_v<T, Instance>) {
      return instanceCount();
    } else {
      int c = 0;
      for (Instance* p : members<T>())
        if (!p->dead_) ++c;
      return c;
    }
  }
  int instanceCount() const;

  // Input from the host, in design-space points; handled at the next frame's input phase.
  void fingerDown(double x, double y) { queueFinger({FingerEvent::down, x, y}); }
  void fingerMove(double x, double y) { queueFinger({FingerEvent::move, x, y}); }
  void fingerUp(double x, double y) { queueFinger({FingerEvent::up, x, y}); }
  void keyPress(int key);
  void rightPress();  // the right mouse button: no finger, only onGlobalRightTap
  // While the instance given here exists, the finger reaches it alone: a window drawn over
  // everything answers for the whole screen. noInstance gives the finger back to all.
  void captureFinger(InstanceId owner) { fingerOwner_ = owner; }
  bool fingerIsDown() const { return fingerDown_; }
  // While held (a full-screen advert covers the game) the finger reaches no instance: one
  // that is down is lifted where it is, and new touches and moves are dropped.
  void holdFingers(bool held);
  bool fingersHeld() const { return fingersHeld_; }
  double fingerX() const { return fingerX_; }
  double fingerY() const { return fingerY_; }
  static constexpr double dragThreshold = 8;

  // Asynchronous replies: any thread may post; they run in the reply phase.
  void post(std::function<void(World&)> job);
  void broadcastWebReply(const WebReply& r);
  void broadcastDialogReply(const DialogReply& r);
  void broadcastAdReply(const AdReply& r);
  void broadcastPurchaseReply(const PurchaseReply& r);

  // Events: emit queues one; when the handler that emitted it returns (a timer, input,
  // step, motion or reply handler of the frame), the queue goes to the subscribers of each
  // type (see GameEvents), so one kind's news lands where a call would have, between that
  // kind's handler and the next instance's. Events emitted while drawing or changing scene
  // wait for the next frame's first handler; outside a frame they are delivered at once.
  template <class E>
  void emit(E e) {
    events_.emit(std::move(e));
    if (!stepping_) runEvents();
  }
  template <class E, class F>
  void subscribe(const Instance& owner, F&& handler) {
    events_.subscribe<E>(owner.id, std::forward<F>(handler));
  }

  // The running world, for game code (world()).
  static World* current();

 private:
  friend class Instance;

  // Every class created or asked for gets a kind number, the same in every world.
  static int nextKindNumber();
  template <class T>
  static int kindNumber() {
    static const int n = nextKindNumber();
    return n;
  }
  template <class T>
  static bool isKind(const Instance& in) {
    return dynamic_cast<const T*>(&in) != nullptr;
  }
  // A kind's book. Once the kind is asked for: its members, live and destroyed this frame,
  // in creation order. For a class instances are created as: the asked-for kinds it
  // answers to, each tested once.
  struct KindBook {
    bool (*test)(const Instance&) = nullptr;  // set when the kind is first asked for
    std::vector<Instance*> members;
    std::vector<int> answers;
    size_t tested = 0;   // how many of asked_ the answers cover
    bool sweep = false;  // a member was destroyed
  };
  template <class T>
  int openKind() const {
    const int k = kindNumber<T>();
    if (size_t(k) >= books_.size() || !books_[size_t(k)].test) listKind(k, &isKind<T>);
    return k;
  }
  template <class T>
  const std::vector<Instance*>& members() const {
    return books_[size_t(openKind<T>())].members;
  }
  void listKind(int kind, bool (*test)(const Instance&)) const;
  void testKinds(const Instance& in) const;
  bool answersTo(const Instance& in, int kind) const;

  void adopt(std::unique_ptr<Instance> inst, int kind, double x, double y, double depth);
  void queueFinger(FingerEvent e);
  void runTimers();
  void runInput();
  void runSteps();
  void runMotion();
  void runReplies();
  void runEvents();
  void drawFrame();
  void finishFrame();
  void enterScene(const std::string& name);
  void sweepDead();
  void beginNewRun();
  template <class F>
  void eachActive(F&& fn);  // live instances born before this frame
  template <class F>
  void eachFingerTarget(F&& fn);  // the capturing instance, or every active one

  Platform& platform_;
  Canvas* canvas_;
  Draw draw_;
  View view_;
  ParticleService particles_;
  // Lazily filled by const lookups; declared first so the instances go before them.
  mutable std::vector<KindBook> books_;  // by kind number
  mutable std::vector<int> asked_;       // kinds in the order they were first asked for
  std::vector<std::unique_ptr<Instance>> instances_;
  std::unordered_map<InstanceId, Instance*> byId_;
  std::unordered_map<std::string, SceneDef> scenes_;
  std::string scene_;
  std::string pendingScene_;
  std::string firstScene_;
  bool pendingChange_ = false, pendingRestart_ = false;
  long frame_ = 0;
  double frameRate_ = 60;
  InstanceId nextId_ = 100000;

  std::vector<FingerEvent> fingerQueue_;
  std::vector<int> keyQueue_;
  int rightPresses_ = 0;
  InstanceId fingerOwner_ = noInstance;
  bool fingerDown_ = false, dragging_ = false, fingersHeld_ = false;
  double fingerX_ = 0, fingerY_ = 0, pressX_ = 0, pressY_ = 0;
  Gesture gesture_;

  // One entry of the drawing order.
  struct DrawItem {
    double depth;
    int kind;  // 0 particle layer, 1 instance: layers draw first at equal depth
    size_t order;
    bool operator==(const DrawItem&) const = default;
  };
  // This frame's list, the last list sorted and its order: sorted again only when they differ.
  std::vector<DrawItem> drawScratch_, drawList_, drawOrder_;

  GameEvents events_;
  bool stepping_ = false;  // inside step(): events wait for the emitting handler to return

  std::mutex postMutex_;
  std::vector<std::function<void(World&)>> posted_;
};

inline World& world() { return *World::current(); }

}  // namespace rt
