/*
 * Lists what a draw pool holds, with the chance of each prize and a summary by quality. Init wires
 * the list and shows the first pool; the page that opens the pop-up then calls ApplyInfo with the
 * pool it wants. ApplyInfo replaces rows_, from which the list's callbacks later fill the row
 * nodes.
 */
#include "screens/draw/DrawPoolContentPop.h"

#include "config/Tables.h"
#include "features/DrawManager.h"
#include "features/FeatureServices.h"
#include "framework/AddressManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/GuideNodeInfo.h"
#include "framework/kit/ItemIcons.h"
#include "framework/kit/RecycleList.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "screens/ScreenParts.h"

#include <string>

namespace mg {

namespace {
// Gives null for a quality without a table row; the callers then show "?" for its name and grey
// for its colour.
const cfg::common::QualityInfoConfig* QualityRow(const cfg::Tables& tables, cfg::Quality quality) {
    return tables.TbQualityInfoConfig().GetOrDefault(quality);
}
}  // namespace

void DrawPoolContentPop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    ScreenContext& context = Context();
    model_ = std::make_unique<DrawPoolContentModel>(context.main, context.features.draws);
    title_ = &PartAt<host::Text>(root, "Window/Title", "text");
    qualities_ = &PartAt<host::Text>(root, "Window/Qualities", "text");
    list_ = &PartAt<RecycleList>(root, "Window/List", "recycle list");
    list_->SetBinder([this](host::Node& row, int index) { Bind(row, index); });
    // Identifies a row by its prize id; the test covers an index past the end of rows_.
    list_->SetRowIdentity([this](int index) {
        return index < int(rows_.size()) ? std::to_string(rows_[size_t(index)].id) : std::string();
    });
    close_ = PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); });
    // Fills the window before the opener has named a pool, provided there is one at all.
    if (context.features.draws.PoolCount() > 0) ApplyInfo(0);
}

void DrawPoolContentPop::ApplyInfo(int poolIndex) {
    DrawManager& draws = Context().features.draws;
    // An index out of range leaves the pool shown before in place.
    if (poolIndex < 0 || poolIndex >= draws.PoolCount()) return;
    const cfg::Tables& tables = Context().main.Tables();
    title_->text = draws.poolList[size_t(poolIndex)]->Name + " 奖池内容";
    rows_ = model_->Rows(poolIndex);
    std::string line;
    // Adds one entry per quality share, with a gap before each entry but the first.
    for (const DrawQualityShare& share : DrawPoolContentModel::ByQuality(rows_)) {
        const auto* quality = QualityRow(tables, share.quality);
        if (!line.empty()) line += "  ";
        line += (quality ? quality->Name : std::string("?")) + " " + DrawPoolContentModel::Percent(share.chance);
    }
    // No shares means that nothing is left to draw. Otherwise the chances hold for the next draw
    // only.
    qualities_->text = line.empty() ? "本池已抽完" : "下一抽：" + line;
    list_->SetCount(int(rows_.size()));
    // Asks for the visible rows to be filled again even when the new pool has as many rows as the
    // last one.
    list_->Refresh();
}

void DrawPoolContentPop::Bind(host::Node& row, int index) {
    if (index < 0 || index >= int(rows_.size())) return;
    const DrawContentRow& entry = rows_[size_t(index)];
    ScreenContext& context = Context();
    const cfg::Tables& tables = context.main.Tables();
    const auto* quality = QualityRow(tables, entry.quality);
    // Empty both when the quality has no row and when its colour text cannot be read; either way
    // the frame turns grey.
    std::optional<host::Color> colour = quality ? host::Color::FromHex(quality->Color) : std::nullopt;
    PartAt<host::Image>(row, "Frame", "image").color = colour.value_or(host::Color{0.62f, 0.62f, 0.62f, 1.0f});
    std::optional<host::Sprite> icon;
    // The type decides which table the id belongs to: souvenirs have their own, while industries
    // and items both use the item table.
    if (entry.type == DrawResultType::Colleciton) {
        icon = context.addresses.GetCollectionIcon(tables.TbCollectionConfig().Get(entry.id).Icon);
    } else {
        icon = ItemIcons(context.addresses, context.log).Icon(tables.TbItemConfig().Get(entry.id).Icon);
    }
    auto& image = PartAt<host::Image>(row, "Icon", "image");
    if (icon) {
        image.sprite = std::move(icon);
        // Resets the tint along with the sprite, so the icon does not take on a colour the image
        // had before.
        image.color = host::Color{};
    }
    PartAt<host::Text>(row, "Name", "text").text = entry.name;
    const char* kind = entry.type == DrawResultType::Colleciton ? "藏品" : entry.type == DrawResultType::Industry ? "产业" : "道具";
    std::string detail = std::string(kind) + " · " + (quality ? quality->Name : std::string("?"));
    // Only items come in amounts; a souvenir or an industry shows just its kind and quality.
    if (entry.type == DrawResultType::Item) detail += " · ×" + MathTools::GetAbbrevateNum(entry.num);
    PartAt<host::Text>(row, "Detail", "text").text = detail;
    // An owned prize stays in the list, with a word in place of its chance.
    PartAt<host::Text>(row, "Chance", "text").text = entry.owned ? "已拥有" : DrawPoolContentModel::Percent(entry.chance);
    // Written at every binding, because a reused node would otherwise keep the marker of its
    // previous prize.
    GuideNodeInfo::SetGuideNodeInfo(row, std::to_string(entry.id), index);
}

}  // namespace mg
