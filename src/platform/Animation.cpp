// What moves by itself from frame to frame: transitions and sprites.

#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Scheduler.hpp"

namespace platform {
namespace {

// Slack for summed frame times: a moment missed by less than this counts as reached, instead of
// costing one more frame.
constexpr double kRoundingMs = 0.001;

// Ties one optional target of a Tween to the getter and setter of the object's property, so that a
// transition can treat all of them alike.
struct Property {
  std::optional<double> Tween::*target;
  double (*get)(const Object&);
  void (*set)(const Object&, double);
};

// A transition's from values are stored under the same indexes. Width and height each write back
// the other's present value, so one tween can change both.
constexpr std::array<Property, 8> kProperties{{
    {&Tween::x, [](const Object& o) { return o.X(); }, [](const Object& o, double v) { o.SetX(v); }},
    {&Tween::y, [](const Object& o) { return o.Y(); }, [](const Object& o, double v) { o.SetY(v); }},
    {&Tween::alpha, [](const Object& o) { return o.Alpha(); }, [](const Object& o, double v) { o.SetAlpha(v); }},
    {&Tween::xScale, [](const Object& o) { return o.XScale(); }, [](const Object& o, double v) { o.SetXScale(v); }},
    {&Tween::yScale, [](const Object& o) { return o.YScale(); }, [](const Object& o, double v) { o.SetYScale(v); }},
    {&Tween::rotation, [](const Object& o) { return o.Rotation(); },
     [](const Object& o, double v) { o.SetRotation(v); }},
    {&Tween::width, [](const Object& o) { return o.Width(); },
     [](const Object& o, double v) {
       o.SetSize({v, o.Height()});
     }},
    {&Tween::height, [](const Object& o) { return o.Height(); },
     [](const Object& o, double v) {
       o.SetSize({o.Width(), v});
     }},
}};

// Settles a sequence so that SpriteNode::Advance can rely on at least one frame, frames within the
// sheet and a positive time. Listed frames win over a range; start 3 with count 4 gives 3 to 6,
// and a count of 0 runs to the sheet's end.
Sequence ListFrames(Sequence sequence, int frameCount) {
  if (sequence.frames.empty()) {
    const int last = sequence.count > 0 ? sequence.start + sequence.count - 1 : frameCount;
    for (int frame = sequence.start; frame <= last; ++frame) sequence.frames.push_back(frame);
  }
  if (std::erase_if(sequence.frames, [&](int frame) { return frame < 1 || frame > frameCount; }) > 0) {
    log::Warn("the sequence '{}' names frames outside its {}", sequence.name, frameCount);
  }
  if (sequence.frames.empty()) sequence.frames = {1};
  if (sequence.time <= 0) sequence.time = kFrameMs * static_cast<double>(sequence.frames.size());
  return sequence;
}

// The parent must be live, which the callers check. A texture may be null, so they test it before
// use.
std::shared_ptr<SpriteNode> NewSprite(const Group& parent, const std::vector<std::string>& paths, Point at) {
  const auto node = std::make_shared<SpriteNode>();
  node->paths = paths;
  for (const std::string& path : paths) node->textures.push_back(parent.Live()->display->Load(path));
  Attach(parent, node, at);
  return node;
}

}  // namespace

struct Transition : TaskState {
  Object object;
  Tween tween;
  double madeAt = 0;
  double startsAt = 0;
  bool started = false;
  std::array<double, kProperties.size()> from{};

  // Reads the starting values now rather than at creation, so a delay, an earlier transition or
  // onStart itself may still move the object. A relative target becomes absolute here: 20 from x
  // 100 is stored as 120.
  void Start() {
    started = true;
    if (tween.onStart) tween.onStart();
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
      std::optional<double>& target = tween.*kProperties[i].target;
      if (!target) continue;
      from[i] = kProperties[i].get(object);
      if (tween.relative) *target += from[i];
    }
  }

  void Advance(double now) {
    // Pushes the start back by each paused frame, which keeps the elapsed time where it was.
    if (paused) startsAt += kFrameMs;
    // A transition made during this frame waits for the next one.
    if (ended || paused || now == madeAt || now + kRoundingMs < startsAt) return;
    if (!started) Start();
    // onStart may have cancelled this very transition.
    if (ended) return;
    const double elapsed = std::max(0.0, now - startsAt);
    // Decided before the values are set, so the last frame writes the exact target instead of an
    // eased one. A time of 0 ends here at once, and the easing is not asked to divide by it.
    ended = elapsed + kRoundingMs >= tween.time;
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
      const std::optional<double>& target = tween.*kProperties[i].target;
      if (!target) continue;
      kProperties[i].set(object, ended ? *target : tween.easing(elapsed, tween.time, from[i], *target - from[i]));
    }
    if (ended && tween.onComplete) tween.onComplete();
  }
};

Task Object::Animate(Tween tween) const {
  Node* node = Live();
  if (!node) return {};
  // A scale sets both axes and overrides any xScale or yScale given beside it.
  if (tween.scale) tween.xScale = tween.yScale = tween.scale;
  const auto transition = std::make_shared<Transition>();
  transition->object = *this;
  transition->madeAt = node->display->scheduler.Milliseconds();
  transition->startsAt = transition->madeAt + std::max(0.0, tween.delay);
  transition->tween = std::move(tween);
  node->display->transitions.push_back(transition);
  // Finished tasks are cleared out on each call, so an object animated again and again does not
  // gather them.
  std::erase_if(node->tasks, [](const Task& task) { return !task.Active(); });
  return node->tasks.emplace_back(transition);
}

// Measures where the object will be once its moves are over: it and its ancestors are put at their
// destinations, measured and put back. Only x and y targets count; changes of scale, rotation or
// size are left out.
Box Object::RestingBounds() const {
  Node* node = Live();
  if (!node) return {};
  struct Destination {
    Object object;
    Point home, rest;
  };
  std::vector<Destination> moved;
  for (Object at = *this; at.Live(); at = at.Parent()) {
    Point rest = at.Position();
    // On each axis, the transition that ends last has the last word.
    double xEnds = -1, yEnds = -1;
    for (const auto& transition : node->display->transitions) {
      if (transition->ended || !(transition->object == at)) continue;
      const Tween& tween = transition->tween;
      const double ends = transition->startsAt + tween.time;
      // A relative target is still an offset until Start has added the position to it.
      const bool fromHere = tween.relative && !transition->started;
      // Of two moves ending at 300 and 500, the second decides; on a tie, the one added later
      // does.
      if (tween.x && ends >= xEnds) {
        xEnds = ends;
        rest.x = *tween.x + (fromHere ? at.X() : 0);
      }
      if (tween.y && ends >= yEnds) {
        yEnds = ends;
        rest.y = *tween.y + (fromHere ? at.Y() : 0);
      }
    }
    if (rest != at.Position()) moved.push_back({at, at.Position(), rest});
  }
  for (const Destination& destination : moved) destination.object.MoveTo(destination.rest);
  const Box resting = Bounds();
  // Every object moved above has to return before the result goes out, or the running transitions
  // would jump.
  for (const Destination& destination : moved) destination.object.MoveTo(destination.home);
  return resting;
}

void Object::CancelAnimations() const {
  if (!Live()) return;
  for (const auto& transition : node_->display->transitions) {
    // Only marked here, because a callback may call this while Display::State::Animate walks the
    // list, which then drops it. onComplete is not called.
    if (transition->object == *this) transition->ended = true;
  }
}

void Display::State::Animate() {
  // Callbacks may append to either list, so they are walked by index, and only as far as they reached at first.
  const double now = scheduler.Milliseconds();
  // Counted before the transitions run, so a sprite started by their callbacks first advances in
  // the next frame.
  const std::size_t spriteCount = sprites.size();
  for (std::size_t i = 0, count = transitions.size(); i < count; ++i) transitions[i]->Advance(now);
  for (std::size_t i = 0; i < spriteCount; ++i) sprites[i]->Advance();
  std::erase_if(transitions, [](const auto& transition) { return transition->ended; });
  // The assignment is meant: a sprite leaving the list has listed cleared, which lets Play add it
  // again.
  std::erase_if(sprites, [](const auto& sprite) { return !(sprite->listed = sprite->playing); });
}

void SpriteNode::OnRemoved() {
  playing = false;
  textures.clear();
  // A callback may hold the sprite itself, as the one from PlayAndRemove does; clearing it breaks
  // that circle.
  onEnd.Clear();
}

void SpriteNode::Advance() {
  // A sprite started at this very moment keeps its first frame until the next one.
  if (!playing || playedAt == display->scheduler.Milliseconds()) return;
  const Sequence& current = Current();
  elapsed += kFrameMs;
  const double passes = (elapsed + kRoundingMs) / current.time;
  finished = current.loops != kEndless && passes >= current.loops;
  const std::size_t count = current.frames.size();
  // With 20 frames over 700 ms, 350 ms make half a pass and index 10. Later passes wrap round, and
  // a finished sprite rests on its last frame.
  const std::size_t next = finished ? count - 1 : static_cast<std::size_t>(passes * static_cast<double>(count)) % count;
  if (std::exchange(frame, next) != next) Changed();
  if (!finished) return;
  // Cleared before the callbacks, so that one of them may call Play and start the sprite over.
  playing = false;
  onEnd.Call();
}

Sprite Group::AddSprite(const Sheet& sheet, const Sequence& sequence, Point at) const {
  return AddSequences(sheet, {sequence}, at);
}

Sprite Group::AddSequences(const Sheet& sheet, const std::vector<Sequence>& sequences, Point at) const {
  if (!Live() || sequences.empty() || sheet.frameWidth <= 0 || sheet.frameHeight <= 0) return {};
  const auto node = NewSprite(*this, {sheet.path}, at);
  node->size = node->cell = {static_cast<double>(sheet.frameWidth), static_cast<double>(sheet.frameHeight)};
  for (const Sequence& sequence : sequences) node->sequences.push_back(ListFrames(sequence, sheet.frameCount));
  if (auto& texture = node->textures.front()) {
    // Whole cells only: a 500 by 400 picture with cells of 100 by 100 holds 20. One with too few
    // loses its texture, but the sprite still exists and runs.
    const double cells =
        std::floor(texture->size.width / sheet.frameWidth) * std::floor(texture->size.height / sheet.frameHeight);
    if (cells < sheet.frameCount) {
      log::Warn("the sheet {} holds fewer than {} frames", sheet.path, sheet.frameCount);
      texture = nullptr;
    }
  }
  return Sprite(node);
}

Sprite Group::AddClip(const std::vector<std::string>& paths, Point at) const {
  if (!Live() || paths.empty()) return {};
  const auto node = NewSprite(*this, paths, at);
  // Each path is one frame, and the clip loops until it is paused or removed.
  node->sequences.push_back(ListFrames({.loops = kEndless}, static_cast<int>(paths.size())));
  if (node->textures.front()) node->size = node->textures.front()->size;
  return Sprite(node);
}

void Sprite::Play() const {
  auto* node = LiveAs<SpriteNode>(*this);
  if (!node) return;
  // A finished sprite starts over, while a paused one goes on from where it stood.
  if (node->finished) SetFrame(1);
  if (!std::exchange(node->playing, true)) node->playedAt = node->display->scheduler.Milliseconds();
  // After a quick pause the sprite may still be in the list, and a second entry would advance it
  // twice a frame.
  if (!std::exchange(node->listed, true)) node->display->sprites.push_back(std::static_pointer_cast<SpriteNode>(node_));
}

void Sprite::Pause() const {
  if (auto* node = LiveAs<SpriteNode>(*this)) node->playing = false;
}

void Sprite::SetSequence(std::string_view name) const {
  auto* node = LiveAs<SpriteNode>(*this);
  if (!node) return;
  const auto found = std::ranges::find(node->sequences, name, &Sequence::name);
  // An unknown name leaves the current sequence as it was.
  if (found == node->sequences.end()) return log::Warn("{} has no sequence '{}'", node->paths.front(), name);
  node->sequence = found - node->sequences.begin();
  StopAtFrame(1);
}

int Sprite::Frame() const {
  const auto* node = LiveAs<SpriteNode>(*this);
  return node ? static_cast<int>(node->frame) + 1 : 0;
}

void Sprite::SetFrame(int frame) const {
  auto* node = LiveAs<SpriteNode>(*this);
  if (!node) return;
  const int count = static_cast<int>(node->Current().frames.size());
  node->frame = std::clamp(frame, 1, count) - 1;
  // Sets the clock to the start of that frame: frame 11 of 20 over 700 ms is 350. Otherwise the
  // next Advance would jump back to the old place.
  node->elapsed = node->Current().time * static_cast<double>(node->frame) / count;
  node->finished = false;
  node->Changed();
}

Task Sprite::OnEnd(Callback callback) const {
  auto* node = LiveAs<SpriteNode>(*this);
  return node ? node->onEnd.Add(std::move(callback)) : Task();
}

// The sprite is already gone when onEnd runs. An endless sequence does not reach its end, so it is
// neither removed nor reported.
void Sprite::PlayAndRemove(Callback onEnd) const {
  OnEnd([sprite = *this, onEnd = std::move(onEnd)] {
    sprite.Remove();
    if (onEnd) onEnd();
  });
  Play();
}

}  // namespace platform
