#include "config/guide/GuideConfig.h"

namespace cfg::guide {

std::unique_ptr<GuideConfig> GuideConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<GuideConfig>();
    row->Id = json.Int("Id");
    row->Trigger = json.Record<GuideTrigger>("Trigger");
    row->GuideList = json.RecordList<GuideData>("GuideList");
    row->NeedRecord = json.Bool("NeedRecord");
    return row;
}

void GuideConfig::Resolve(const Registry& registry) {
    Trigger->Resolve(registry);
    ResolveAll(GuideList, registry);
}

void GuideConfig::TranslateText(const Translator& translator) {
    Trigger->TranslateText(translator);
    TranslateAll(GuideList, translator);
}

}  // namespace cfg::guide
