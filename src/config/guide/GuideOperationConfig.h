// One screen operation of a guide step: the marker to highlight, the hint beside it and where
// the hint box stands, and the next operation of the chain (none at the chain's end).
#pragma once

#include "config/core/Table.h"

namespace cfg::guide {

class GuideOperationConfig : public RowBase {
public:
    static std::unique_ptr<GuideOperationConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::optional<int32_t> Next;
    std::string Content;
    std::string Content_l10n_key;
    Vector2 ContentPos;
    std::string NodeName;
    std::string NodeSubIdentity;  // empty when the marker has no second identity
    int32_t NodeIndexInList = -1;  // below 0: the marker is not in a list
    const GuideOperationConfig* Next_Ref = nullptr;
};

class TbGuideOperationConfig : public MapTable<GuideOperationConfig> {
public:
    TbGuideOperationConfig()
        : MapTable("guide_tbguideoperationconfig", [](const GuideOperationConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::guide
