// What starts a guide: nothing but an explicit request, or a campaign level's fight (before it
// begins or after it is won). The document names the kind in "$type".
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"

#include <string_view>

namespace cfg::guide {

class GuideTrigger : public RowBase {
public:
    // Reads "$type" and builds that kind; an unknown or missing "$type" is a data fault.
    static std::unique_ptr<GuideTrigger> Deserialize(const Json& json);
    // The "$type" name of this kind, for logs.
    virtual std::string_view TypeName() const = 0;
};

class GuideTriggerNone : public GuideTrigger {
public:
    static std::unique_ptr<GuideTriggerNone> Deserialize(const Json& json);
    std::string_view TypeName() const override { return "GuideTriggerNone"; }
};

class GuideTriggerLevelBegin : public GuideTrigger {
public:
    static std::unique_ptr<GuideTriggerLevelBegin> Deserialize(const Json& json);
    std::string_view TypeName() const override { return "GuideTriggerLevelBegin"; }

    int32_t LevelId = 0;
};

class GuideTriggerLevelEnd : public GuideTrigger {
public:
    static std::unique_ptr<GuideTriggerLevelEnd> Deserialize(const Json& json);
    std::string_view TypeName() const override { return "GuideTriggerLevelEnd"; }

    int32_t LevelId = 0;
};

}  // namespace cfg::guide
