#include "config/guide/GuideTrigger.h"

#include <string>

namespace cfg::guide {

std::unique_ptr<GuideTrigger> GuideTrigger::Deserialize(const Json& json) {
    const std::string_view type = json.TypeName();
    if (type == "GuideTriggerNone") return GuideTriggerNone::Deserialize(json);
    if (type == "GuideTriggerLevelBegin") return GuideTriggerLevelBegin::Deserialize(json);
    if (type == "GuideTriggerLevelEnd") return GuideTriggerLevelEnd::Deserialize(json);
    json.FailAt("$type", "unknown guide trigger \"" + std::string(type) +
                             "\" (expected GuideTriggerNone, GuideTriggerLevelBegin or GuideTriggerLevelEnd)");
}

std::unique_ptr<GuideTriggerNone> GuideTriggerNone::Deserialize(const Json& json) {
    (void)json;
    return std::make_unique<GuideTriggerNone>();
}

std::unique_ptr<GuideTriggerLevelBegin> GuideTriggerLevelBegin::Deserialize(const Json& json) {
    auto row = std::make_unique<GuideTriggerLevelBegin>();
    row->LevelId = json.Int("LevelId");
    return row;
}

std::unique_ptr<GuideTriggerLevelEnd> GuideTriggerLevelEnd::Deserialize(const Json& json) {
    auto row = std::make_unique<GuideTriggerLevelEnd>();
    row->LevelId = json.Int("LevelId");
    return row;
}

}  // namespace cfg::guide
