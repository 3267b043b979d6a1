// A named, timed animation of a node subtree ("In", "Out"): tracks of keyed values on nodes
// below the animated one, and named events at given times (the end of a page's "Out" clip
// fires "DestroySelf"). The document form, inline in a template or in its own ".anim" file:
//   {"name": "Out", "length": 0.2, "loop": false,
//    "tracks": [{"path": "Panel", "property": "alpha", "ease": "outCubic",
//                "keys": [[0, 1], [0.2, 0]]}],
//    "events": [{"time": 0.2, "name": "DestroySelf"}]}
#pragma once

#include "host/anim/Easing.h"

#include <simdjson.h>

#include <memory>
#include <string>
#include <vector>

namespace host {

class JsonFields;

struct AnimationKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct AnimationTrack {
    std::string path;      // from the animated node; empty for the node itself
    std::string property;  // as Node::SetAnimatedValue takes it
    Ease ease = Ease::Linear;  // between consecutive keys
    bool step = false;     // hold each key's value until the next key
    std::vector<AnimationKey> keys;

    float Sample(float time) const;
};

struct AnimationEventMark {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventMark> events;  // sorted by time

    // Reads a clip; `where` names the document and place for error messages.
    static std::shared_ptr<AnimationClip> FromJson(simdjson::dom::element element, const std::string& where);
    // Reads "tracks" and "events" of an object being read by `fields` into `tracks` and
    // `events`; returns the time of the last key or event. Skeleton animations share this form.
    static float ReadTracksAndEvents(JsonFields& fields, const std::string& where, std::vector<AnimationTrack>& tracks,
                                     std::vector<AnimationEventMark>& events);
};

}  // namespace host
