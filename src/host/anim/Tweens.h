// Ready-made tweens: node moves (to a local or world position, or by an offset added to any
// move already running), scale, fades of a node's transparency group / image / text, value
// ramps through a getter and setter, pauses, callbacks and sequences.
#pragma once

#include "host/anim/Sequence.h"
#include "host/anim/Tween.h"
#include "host/ui/Geometry.h"

#include <functional>
#include <memory>

namespace host {

class Node;

namespace Tweens {

std::shared_ptr<Tween> MoveTo(Node& node, Vec2 localPosition, float duration);
std::shared_ptr<Tween> MoveBy(Node& node, Vec2 offset, float duration);
std::shared_ptr<Tween> WorldMoveTo(Node& node, Vec2 worldPosition, float duration);
std::shared_ptr<Tween> ScaleTo(Node& node, Vec2 scale, float duration);
// The node's transparency group alpha if it has one, else its image colour, else its text.
std::shared_ptr<Tween> FadeTo(Node& node, float alpha, float duration);
std::shared_ptr<Tween> FloatTo(std::function<float()> get, std::function<void(float)> set, float to,
                               float duration);
std::shared_ptr<Tween> Delay(float seconds);
std::shared_ptr<Tween> Call(std::function<void()> callback);
std::shared_ptr<Sequence> MakeSequence();

// The current alpha FadeTo would change, and a setter for it.
float NodeAlpha(const Node& node);
void SetNodeAlpha(Node& node, float alpha);

}  // namespace Tweens
}  // namespace host
