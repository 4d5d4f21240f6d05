/*
 * Switches between named scenes, each with a view that is created once and then kept hidden for
 * its return. A request passes through Dispatch to Begin, which ends any change under way, calls
 * OnExit on the old scene and OnWillEnter on the new, and either finishes at once or lets Play
 * animate the two views. Finish then hides the old view and calls OnEnter. While `entering` holds
 * a value, a change is under way.
 */
#include "platform/Scenes.hpp"

#include <deque>

#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Scheduler.hpp"

namespace platform {
namespace {

void ShowAtRest(const Group& view) {
  view.SetVisible(true);
  view.SetAlpha(1);
  view.MoveTo({});
  view.ToFront();
}

}  // namespace

struct Scenes::State {
  struct Entry {
    Scene* scene = nullptr;
    Group view;
  };

  State(Display& display, Scheduler& scheduler)
      : display(display.Internals()), layer(display.Stage().AddGroup()), effect(scheduler) {}

  /// Runs a scene's event, and then the requests that were made inside it.
  void Dispatch(const Callback& event);
  void Begin(const std::string& name, const SceneChange& change);
  void Play(const SceneChange& change, const Group& to);
  void Finish();
  /// Ends the change under way where it stands, without entering its scene.
  void Abandon();

  Display::State& display;
  Group layer;
  Scope effect;
  std::function<Scene*(std::string_view)> finder;
  std::map<std::string, Entry, std::less<>> scenes;
  std::string current;
  Group leaving;
  /// The parameters of the change under way.
  std::optional<std::any> entering;
  std::deque<Callback> waiting;
  bool dispatching = false;
};

void Scenes::State::Dispatch(const Callback& event) {
  waiting.push_back(event);
  // A request made inside an event is only queued; the outermost call runs it once that event has
  // returned, so scene events never nest.
  if (std::exchange(dispatching, true)) return;
  while (!waiting.empty()) {
    const Callback next = std::move(waiting.front());
    waiting.pop_front();
    next();
  }
  dispatching = false;
}

void Scenes::State::Begin(const std::string& name, const SceneChange& change) {
  Scene* scene = finder ? finder(name) : nullptr;
  if (!scene) return log::Warn("there is no scene named {}", name);
  // Finish still gives the half-entered scene its OnEnter before its OnExit below; Abandon skips
  // it.
  change.interrupts ? Abandon() : Finish();
  const auto old = scenes.find(current);
  leaving = old == scenes.end() ? Group() : old->second.view;
  if (old != scenes.end()) old->second.scene->OnExit();
  current = name;

  const bool isNew = !scenes.contains(name);
  const Group view = isNew ? layer.AddGroup() : scenes[name].view;
  scenes[name] = {scene, view};
  // An earlier change may have left this view hidden, transparent or off to one side.
  ShowAtRest(view);
  entering = change.params;
  if (isNew) scene->OnCreate(view, change.params);
  scene->OnWillEnter(change.params);
  if (change.effect == SceneEffect::None || change.time <= 0 || leaving == view) return Finish();
  Play(change, view);
}

void Scenes::State::Play(const SceneChange& change, const Group& to) {
  display.touchesBlocked = true;
  const double time = change.time;
  // A fade runs in two halves: with a time of 300 the old view fades until 300, the new one
  // appears from 300 to 600, and Finish is due at 600. The other effects move both views at once.
  const double delay = change.effect == SceneEffect::Fade ? time : 0;
  if (change.effect == SceneEffect::Fade || change.effect == SceneEffect::CrossFade) {
    to.SetAlpha(0);
    effect.Animate(leaving, {.time = time, .alpha = 0});
    effect.Animate(to, {.time = time, .delay = delay, .alpha = 1});
  } else {
    const auto is = [&](SceneEffect slide) { return change.effect == slide ? 1.0 : 0.0; };
    // The way the old view leaves; the new one starts on the opposite side. For SlideLeft at a
    // width of 600, the old view goes to x = -600 while the new one comes from 600 to 0.
    const Point way{(is(SceneEffect::SlideRight) - is(SceneEffect::SlideLeft)) * display.content.width,
                    (is(SceneEffect::SlideDown) - is(SceneEffect::SlideUp)) * display.content.height};
    to.MoveTo(way * -1);
    effect.Animate(leaving, {.time = time, .x = way.x, .y = way.y});
    effect.Animate(to, {.time = time, .x = 0, .y = 0});
  }
  effect.After(delay + time, [this] { Dispatch([this] { Finish(); }); });
}

void Scenes::State::Finish() {
  if (!entering) return;
  // Cleared before OnEnter runs, so Changing is already false there and a second Finish does
  // nothing.
  const std::any params = *std::exchange(entering, std::nullopt);
  effect.Cancel();
  display.touchesBlocked = false;
  // Must come before ShowAtRest: when a scene is entered again from itself, both are the same
  // view, which would otherwise end hidden.
  leaving.SetVisible(false);
  const auto entered = scenes.find(current);
  // The scene may have been removed during the change; then there is nothing to enter.
  if (entered == scenes.end()) return;
  const auto [scene, view] = entered->second;
  ShowAtRest(view);
  scene->OnEnter(params);
}

void Scenes::State::Abandon() {
  if (!std::exchange(entering, std::nullopt)) return;
  effect.Cancel();
  display.touchesBlocked = false;
  leaving.SetVisible(false);
}

Scenes::Scenes(Display& display, Scheduler& scheduler) : state_(std::make_unique<State>(display, scheduler)) {}
Scenes::~Scenes() = default;

void Scenes::SetFinder(std::function<Scene*(std::string_view name)> finder) { state_->finder = std::move(finder); }

void Scenes::GotoScene(std::string_view name, SceneChange change) {
  // The name is copied because the request may wait in the queue after the caller's text is gone.
  state_->Dispatch([this, name = std::string(name), change = std::move(change)] { state_->Begin(name, change); });
}

void Scenes::RemoveScene(std::string_view name) {
  const auto found = state_->scenes.find(name);
  if (found == state_->scenes.end()) return;
  const State::Entry entry = found->second;
  // Erased first, so OnDestroy can no longer find the scene here, while the copied entry keeps its
  // view until the end. The current name stays, and the next change then finds no scene to leave.
  state_->scenes.erase(found);
  entry.scene->OnDestroy();
  entry.view.Remove();
}

const std::string& Scenes::CurrentName() const { return state_->current; }
bool Scenes::Changing() const { return state_->entering.has_value(); }

}  // namespace platform
