/*
 * Builds the tweens used on nodes, plain values, pauses and callbacks. Each concrete class takes
 * its start state in OnStart and writes the result in Apply, both reached through Tween::Goto.
 * Tweens on a node pass through Bound, which lets them hold a plain reference to it: Goto checks
 * the life token before it calls either method. FloatTo, Delay and Call return theirs unbound.
 */
#include "host/anim/Tweens.h"

#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "host/ui/TransparencyGroup.h"

#include <utility>

namespace host::Tweens {

namespace {

// Moves a node from where it is when the tween starts to a point given by `resolve`.
class MoveToTween final : public Tween {
public:
    MoveToTween(Node& node, std::function<Vec2(Node&)> resolve, float duration)
        : Tween(duration), node_(node), resolve_(std::move(resolve)) {}

protected:
    // Both ends are fixed here, not at construction, so a move queued in a sequence begins where
    // the earlier parts left the node.
    void OnStart() override {
        from_ = node_.rect.localPosition;
        to_ = resolve_(node_);
    }
    // Writes an absolute position, replacing whatever else moved the node since the last step.
    void Apply(float f) override { node_.rect.localPosition = from_ + (to_ - from_) * f; }

private:
    Node& node_;
    std::function<Vec2(Node&)> resolve_;
    Vec2 from_;
    Vec2 to_;
};

// Adds its offset bit by bit, so it adds up with other moves running on the same node.
class MoveByTween final : public Tween {
public:
    MoveByTween(Node& node, Vec2 offset, float duration) : Tween(duration), node_(node), offset_(offset) {}

protected:
    void OnStart() override { applied_ = 0.0f; }
    void Apply(float f) override {
        // Adds only the progress since the last call: with an offset of 10, fractions 0.3 and then
        // 0.5 add 3 and then 2. When an overshooting ease comes back towards 1, the difference is
        // negative and takes the excess away.
        node_.rect.localPosition += offset_ * (f - applied_);
        applied_ = f;
    }

private:
    Node& node_;
    Vec2 offset_;
    float applied_ = 0.0f;
};

class ScaleTween final : public Tween {
public:
    ScaleTween(Node& node, Vec2 to, float duration) : Tween(duration), node_(node), to_(to) {}

protected:
    void OnStart() override { from_ = node_.rect.localScale; }
    void Apply(float f) override { node_.rect.localScale = from_ + (to_ - from_) * f; }

private:
    Node& node_;
    Vec2 from_;
    Vec2 to_;
};

class FloatTween final : public Tween {
public:
    FloatTween(std::function<float()> get, std::function<void(float)> set, float to, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

protected:
    void OnStart() override { from_ = get_(); }
    // An overshooting ease passes values beyond the target to the setter, so it must accept them.
    void Apply(float f) override { set_(from_ + (to_ - from_) * f); }

private:
    std::function<float()> get_;
    std::function<void(float)> set_;
    float from_ = 0.0f;
    float to_;
};

class IntervalTween final : public Tween {
public:
    explicit IntervalTween(float duration) : Tween(duration) {}

protected:
    void Apply(float) override {}
};

class CallTween final : public Tween {
public:
    explicit CallTween(std::function<void()> callback) : Tween(0.0f), callback_(std::move(callback)) {}

protected:
    void Apply(float) override {
        // Emptied before it is called, so the callback runs at most once even if it leads back
        // here.
        if (callback_) std::exchange(callback_, nullptr)();
    }

private:
    std::function<void()> callback_;
};

// The token makes the tween kill itself once the node is gone; the target lets
// TweenRunner::KillTarget find it by the node's address.
template <class T>
std::shared_ptr<Tween> Bound(Node& node, std::shared_ptr<T> tween) {
    tween->BindTo(node.LifeToken());
    tween->SetTarget(&node);
    return tween;
}

}  // namespace

std::shared_ptr<Tween> MoveTo(Node& node, Vec2 localPosition, float duration) {
    return Bound(node, std::make_shared<MoveToTween>(node, [localPosition](Node&) { return localPosition; }, duration));
}

std::shared_ptr<Tween> MoveBy(Node& node, Vec2 offset, float duration) {
    return Bound(node, std::make_shared<MoveByTween>(node, offset, duration));
}

std::shared_ptr<Tween> WorldMoveTo(Node& node, Vec2 worldPosition, float duration) {
    // Runs when the tween starts. It puts the node at the world position, reads the local position
    // that results, and puts the node back. The end point is then fixed in local terms, so a
    // parent that moves during the tween carries it along.
    auto resolve = [worldPosition](Node& n) {
        Vec2 keep = n.rect.localPosition;
        n.SetWorldPosition(worldPosition);
        Vec2 local = n.rect.localPosition;
        n.rect.localPosition = keep;
        return local;
    };
    return Bound(node, std::make_shared<MoveToTween>(node, resolve, duration));
}

std::shared_ptr<Tween> ScaleTo(Node& node, Vec2 scale, float duration) {
    return Bound(node, std::make_shared<ScaleTween>(node, scale, duration));
}

// The first component found decides, in the order group, image, text. SetNodeAlpha must keep the
// same order, or a fade would read its start from one component and write to another.
float NodeAlpha(const Node& node) {
    if (auto* g = node.GetComponent<TransparencyGroup>()) return g->alpha;
    if (auto* i = node.GetComponent<Image>()) return i->color.a;
    if (auto* t = node.GetComponent<Text>()) return t->color.a;
    return 1.0f;
}

// A node with none of these components is left unchanged, while NodeAlpha reports 1 for it.
void SetNodeAlpha(Node& node, float alpha) {
    if (auto* g = node.GetComponent<TransparencyGroup>()) {
        g->alpha = alpha;
    } else if (auto* i = node.GetComponent<Image>()) {
        i->color.a = alpha;
    } else if (auto* t = node.GetComponent<Text>()) {
        t->color.a = alpha;
    }
}

std::shared_ptr<Tween> FadeTo(Node& node, float alpha, float duration) {
    Node* n = &node;
    auto tween = std::make_shared<FloatTween>([n] { return NodeAlpha(*n); }, [n](float a) { SetNodeAlpha(*n, a); },
                                              alpha, duration);
    return Bound(node, tween);
}

// Neither bound nor given a target: whatever the two functions capture must outlive the tween
// unless the caller uses BindTo.
std::shared_ptr<Tween> FloatTo(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return std::make_shared<FloatTween>(std::move(get), std::move(set), to, duration);
}

std::shared_ptr<Tween> Delay(float seconds) {
    return std::make_shared<IntervalTween>(seconds);
}

std::shared_ptr<Tween> Call(std::function<void()> callback) {
    return std::make_shared<CallTween>(std::move(callback));
}

std::shared_ptr<Sequence> MakeSequence() {
    return std::make_shared<Sequence>();
}

}  // namespace host::Tweens
