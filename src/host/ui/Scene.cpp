/*
 * Runs the frame over a list of active nodes gathered at its start, parents before children.
 * Callbacks may destroy or deactivate nodes, so states are read again before each call, and memory
 * is freed only at the end.
 */
#include "host/ui/Scene.h"

namespace host {

namespace {

void Collect(Node& node, std::vector<Node*>& out) {
    if (!node.ActiveInHierarchy()) return;
    out.push_back(&node);
    for (size_t i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), out);
}

}  // namespace

// The input keeps a reference to the root, so root_ must be declared before input_. Zero anchors
// and pivot put the root's corner at the origin.
Scene::Scene(Vec2 designSize) : root_(std::make_unique<Node>("Scene")), input_(*root_) {
    root_->rect.anchorMin = {0.0f, 0.0f};
    root_->rect.anchorMax = {0.0f, 0.0f};
    root_->rect.pivot = {0.0f, 0.0f};
    root_->rect.sizeDelta = designSize;
}

void Scene::Update(float dt) {
    time_.Advance(dt);
    // Nodes destroyed during the frame stay in memory until the sweep below, so the list of
    // this frame's nodes stays valid; each is checked again before its turn.
    order_.clear();
    Collect(*root_, order_);
    for (Node* node : order_) {
        const auto& components = node->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            if (!node->ActiveInHierarchy()) break;
            Component* c = components[i].get();
            if (!c->awake_ || c->destroyed_) continue;
            if (!c->started_) {
                c->started_ = true;
                c->Start();
                if (!node->ActiveInHierarchy()) break;
            }
            c->Update(time_);
        }
    }
    for (Node* node : order_) {
        const auto& components = node->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            if (!node->ActiveInHierarchy()) break;
            Component* c = components[i].get();
            // Components without a Start yet, such as those on nodes added during the first pass,
            // wait for a later frame.
            if (c->awake_ && !c->destroyed_ && c->started_) c->LateUpdate(time_);
        }
    }
    tweens_.Step(dt);
    order_.clear();
    root_->Sweep();
}

void Scene::UnloadNonPersistent() {
    // Gathered first because Destroy removes entries from the child list being walked.
    std::vector<Node*> doomed;
    for (size_t i = 0; i < root_->ChildCount(); ++i) {
        Node* child = root_->Child(i);
        if (!child->dontDestroyOnLoad) doomed.push_back(child);
    }
    for (Node* n : doomed) n->Destroy();
}

}  // namespace host
