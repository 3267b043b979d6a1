#include "config/guide/GuideOperationConfig.h"

namespace cfg::guide {

std::unique_ptr<GuideOperationConfig> GuideOperationConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<GuideOperationConfig>();
    row->Id = json.Int("Id");
    row->Next = json.NullableInt("Next");
    json.Text("Content", row->Content, row->Content_l10n_key);
    row->ContentPos = json.Vec2("ContentPos");
    row->NodeName = json.String("NodeName");
    row->NodeSubIdentity = json.String("NodeSubIdentity");
    row->NodeIndexInList = json.Int("NodeIndexInList");
    return row;
}

void GuideOperationConfig::Resolve(const Registry& registry) {
    Next_Ref = registry.Find<GuideOperationConfig>("guide.TbGuideOperationConfig", Next);
}

void GuideOperationConfig::TranslateText(const Translator& translator) {
    Translate(Content, Content_l10n_key, translator);
}

}  // namespace cfg::guide
