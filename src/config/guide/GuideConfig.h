// A tutorial guide: what starts it, its steps in order, and whether it is recorded as done
// (and so never shown again) once it starts.
#pragma once

#include "config/core/Table.h"
#include "config/guide/GuideData.h"
#include "config/guide/GuideTrigger.h"

namespace cfg::guide {

class GuideConfig : public RowBase {
public:
    static std::unique_ptr<GuideConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::unique_ptr<GuideTrigger> Trigger;
    std::vector<std::unique_ptr<GuideData>> GuideList;
    bool NeedRecord = false;
};

class TbGuideConfig : public MapTable<GuideConfig> {
public:
    TbGuideConfig() : MapTable("guide_tbguideconfig", [](const GuideConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::guide
