#include "config/guide/GuideDialogueConfig.h"

namespace cfg::guide {

std::unique_ptr<GuideDialogueConfig> GuideDialogueConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<GuideDialogueConfig>();
    row->Id = json.Int("Id");
    row->Next = json.NullableInt("Next");
    row->Role = json.String("Role");
    json.Text("Name", row->Name, row->Name_l10n_key);
    json.Text("Content", row->Content, row->Content_l10n_key);
    row->IsRight = json.Bool("IsRight");
    return row;
}

void GuideDialogueConfig::Resolve(const Registry& registry) {
    Next_Ref = registry.Find<GuideDialogueConfig>("guide.TbGuideDialogueConfig", Next);
}

void GuideDialogueConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    Translate(Content, Content_l10n_key, translator);
}

}  // namespace cfg::guide
