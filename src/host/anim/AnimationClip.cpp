/*
 * Reads animation clips from JSON and evaluates their tracks at a given time. FromJson reads the
 * clip's own fields and leaves the tracks and events to ReadTracksAndEvents, whose returned end
 * time gives the default and the lower bound for the clip's length. Sample relies on the key order
 * enforced during that read, because it finds its keys by binary search.
 */
#include "host/anim/AnimationClip.h"

#include "host/ui/JsonFields.h"

#include <algorithm>

namespace host {

// Holds the first value before the first key and the last value after the last one, so a single
// key gives a constant. A track without keys gives 0.
float AnimationTrack::Sample(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. The clamps above leave time strictly between the first
    // and last key, so next is neither begin() nor end() and the key before it exists. Where keys
    // share a time, the last of them becomes a, which makes an instant jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    if (step || b.time <= a.time) return a.value;
    // With linear easing, keys (1, 10) and (3, 20) at time 1.5 give f = 0.25 and a result of 12.5.
    float f = Evaluate(ease, (time - a.time) / (b.time - a.time));
    return a.value + (b.value - a.value) * f;
}

// Appends to both vectors and returns the latest key or event time, or 0 when there is none;
// negative times do not lower it.
float AnimationClip::ReadTracksAndEvents(JsonFields& fields, const std::string& at, std::vector<AnimationTrack>& tracks,
                                         std::vector<AnimationEventMark>& events) {
    float end = 0.0f;
    if (auto list = fields.Array("tracks")) {
        size_t index = 0;
        for (simdjson::dom::element t : *list) {
            JsonFields tf(t, at + " tracks[" + std::to_string(index++) + "]");
            AnimationTrack track;
            track.path = tf.String("path");
            track.property = tf.RequiredString("property");
            std::string easeName = tf.String("ease", "linear");
            auto ease = ParseEase(easeName);
            // Fail must not return here, since the next line dereferences ease.
            if (!ease) tf.Fail("ease", "is not a known easing (\"" + easeName + "\")");
            track.ease = *ease;
            track.step = tf.Bool("step", false);
            auto keys = tf.Array("keys");
            if (!keys || keys->size() == 0) tf.Fail("keys", "must be a non-empty array of [time, value]");
            for (simdjson::dom::element k : *keys) {
                simdjson::dom::array pair;
                bool okT = false;
                bool okV = false;
                if (k.get(pair) != simdjson::SUCCESS || pair.size() != 2) tf.Fail("keys", "entries must be [time, value]");
                AnimationKey key{JsonFields::ToFloat(pair.at(0).value_unsafe(), &okT),
                                 JsonFields::ToFloat(pair.at(1).value_unsafe(), &okV)};
                if (!okT || !okV) tf.Fail("keys", "entries must be [time, value] numbers");
                // Only a step backwards is refused; equal times are allowed and give Sample its
                // jumps.
                if (!track.keys.empty() && key.time < track.keys.back().time) tf.Fail("keys", "must be in time order");
                track.keys.push_back(key);
                end = std::max(end, key.time);
            }
            tf.Finish();
            tracks.push_back(std::move(track));
        }
    }
    if (auto list = fields.Array("events")) {
        size_t index = 0;
        for (simdjson::dom::element e : *list) {
            JsonFields ef(e, at + " events[" + std::to_string(index++) + "]");
            AnimationEventMark mark{ef.Float("time", 0.0f), ef.RequiredString("name")};
            ef.Finish();
            end = std::max(end, mark.time);
            events.push_back(std::move(mark));
        }
        // Events may be listed in any order, unlike keys. The stable sort keeps events with the
        // same time in the order they were listed.
        std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    return end;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(simdjson::dom::element element, const std::string& where) {
    JsonFields fields(element, where);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = fields.RequiredString("name");
    // The name is read first so that errors in tracks and events can say which clip they belong
    // to.
    std::string at = where + " clip \"" + clip->name + "\"";
    clip->loop = fields.Bool("loop", false);
    float end = ReadTracksAndEvents(fields, at, clip->tracks, clip->events);
    // A clip may run on past its last key: with end at 2.0, a length of 2.5 is kept, 1.5 fails and
    // an absent one becomes 2.0.
    clip->length = fields.Float("length", end);
    if (clip->length < end) fields.Fail("length", "is shorter than the clip's last key or event");
    fields.Finish();
    return clip;
}

}  // namespace host
