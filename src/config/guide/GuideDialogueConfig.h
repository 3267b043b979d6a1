// One dialogue line of a guide step: speaker, portrait and side, and the next line of the
// chain (none at the chain's end).
#pragma once

#include "config/core/Table.h"

namespace cfg::guide {

class GuideDialogueConfig : public RowBase {
public:
    static std::unique_ptr<GuideDialogueConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::optional<int32_t> Next;
    std::string Role;  // portrait name; empty for none
    std::string Name;
    std::string Name_l10n_key;
    std::string Content;
    std::string Content_l10n_key;
    bool IsRight = false;
    const GuideDialogueConfig* Next_Ref = nullptr;
};

class TbGuideDialogueConfig : public MapTable<GuideDialogueConfig> {
public:
    TbGuideDialogueConfig()
        : MapTable("guide_tbguidedialogueconfig", [](const GuideDialogueConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::guide
