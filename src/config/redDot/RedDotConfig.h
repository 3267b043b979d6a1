// One badge of the red-dot tree and the badges under it. Children_Ref has one entry per id
// in Children, empty where the id has no row, so the two lists stay index for index.
#pragma once

#include "config/core/Table.h"

namespace cfg::redDot {

class RedDotConfig : public RowBase {
public:
    static std::unique_ptr<RedDotConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    std::vector<int32_t> Children;
    std::vector<const RedDotConfig*> Children_Ref;
};

class TbRedDotConfig : public MapTable<RedDotConfig> {
public:
    TbRedDotConfig() : MapTable("reddot_tbreddotconfig", [](const RedDotConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::redDot
