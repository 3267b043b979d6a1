/*
 * Lists the art that the tables and a few fixed rules refer to, then checks that each piece can be
 * loaded. FromTables gathers the references through a Collector that drops repeats, and Missing
 * tests each one through AddressManager and returns a readable line per problem. An empty sheet
 * name is what marks a reference as a template instead of a sprite, and the checks are chosen by
 * it. Every reference carries the place that named it, so a message leads back to the table row.
 */
#include "framework/ArtReferences.h"

#include "config/Tables.h"
#include "framework/AddressManager.h"
#include "host/anim/SkeletonActor.h"
#include "host/ui/Node.h"
#include "rules/MouseFactory.h"

#include <cstdio>
#include <exception>
#include <set>

namespace mg {

namespace {

// The animations the battle plays on a fighter, and the one event it waits for.
const std::vector<std::string> kActorAnimations = {"idle", "jump", "return", "attack", "hit", "death"};

std::string Row(const char* table, int32_t id, const char* column) {
    return std::string(table) + " " + std::to_string(id) + " " + column;
}

// Collects references in the order found and keeps the first of any repeats, so a shared sprite is
// reported once, under the first row that named it.
class Collector {
public:
    void Sprite(const char* sheet, std::string name, std::string from) {
        // The sheet is part of the key, so equal names on two sheets stay separate entries.
        if (!seen_.insert(std::string(sheet) + "|" + name).second) return;
        list.push_back(ArtReference{sheet, std::move(name), std::move(from), {}, {}});
    }
    void Actor(const std::string& spine, std::string from) {
        std::string address = "Cat/" + spine;
        if (!seen_.insert("|" + address).second) return;
        // The empty sheet marks a template. Besides having all the battle animations, its "jump"
        // must carry exactly one event, "go".
        list.push_back(ArtReference{"", address, std::move(from), kActorAnimations, {{"jump", {"go"}}}});
    }
    std::vector<ArtReference> list;

private:
    std::set<std::string> seen_;
};

// Splits at the first slash: "Cat/a" gives the prefix "Cat" and the name "a". Any prefix other
// than "Cat" is looked up among the particles.
std::unique_ptr<host::Node> Instantiate(const std::string& address, AddressManager& addresses) {
    const std::string prefix = address.substr(0, address.find('/'));
    const std::string name = address.substr(address.find('/') + 1);
    if (prefix == "Cat") return addresses.GetCat(name);
    return addresses.GetParticles(name);
}

// What is wrong with a template reference, or empty.
std::string CheckTemplate(const ArtReference& ref, AddressManager& addresses) {
    // The node owns the actor examined below, so it has to live until the checks are done.
    std::unique_ptr<host::Node> node;
    try {
        node = Instantiate(ref.name, addresses);
    } catch (const std::exception& e) {
        // A template that throws exists but cannot be built; one that is absent comes back as null
        // and gets its own message.
        return "template \"" + ref.name + "\" is broken (" + e.what() + ")";
    }
    if (!node) return "no template \"" + ref.name + "\"";
    const host::SkeletonActor* actor = node->GetComponent<host::SkeletonActor>();
    if (!actor || !actor->data) return "template \"" + ref.name + "\" has no SkeletonActor";
    for (const std::string& name : ref.animations) {
        // Only the first problem of a template is reported, so fixing one may bring up the next.
        if (!actor->data->Find(name)) return "template \"" + ref.name + "\" has no animation \"" + name + "\"";
    }
    for (const auto& [name, wanted] : ref.events) {
        const host::SkeletonAnimation* anim = actor->data->Find(name);
        std::vector<std::string> got;
        if (anim) {
            for (const auto& mark : anim->events) got.push_back(mark.name);
        }
        // The whole list must match in order and number: where "go" is wanted, a second "go" fails
        // as well. A missing animation counts as having no events.
        if (got != wanted) {
            std::string list;
            for (const auto& w : wanted) list += (list.empty() ? "\"" : ", \"") + w + "\"";
            return "template \"" + ref.name + "\" animation \"" + name + "\" must have the events " + list +
                   " in that order";
        }
    }
    return {};
}

std::string CheckSprite(const ArtReference& ref, AddressManager& addresses) {
    std::shared_ptr<const host::SpriteSheet> sheet;
    try {
        sheet = addresses.GetSpriteAtlas(ref.sheet);
    } catch (const std::exception& e) {
        return "sheet " + ref.sheet + " does not load (" + e.what() + ")";
    }
    if (!sheet) return ref.sheet + " is not a sprite sheet";
    if (!sheet->Find(ref.name)) return ref.sheet + " has no sprite \"" + ref.name + "\"";
    return {};
}

}  // namespace

std::vector<ArtReference> ArtReferences::FromTables(const cfg::Tables& tables) {
    Collector c;
    for (const auto* item : tables.TbItemConfig().DataList()) {
        // The table holds only the ending of the sprite name: an Icon of "a" refers to "Icon_a".
        c.Sprite(kItemIconAtlas, "Icon_" + item->Icon, Row("item_tbitemconfig", item->Id, "Icon"));
    }
    for (const auto* souvenir : tables.TbCollectionConfig().DataList()) {
        c.Sprite(AddressManager::kCollectionIconAtlas, souvenir->Icon,
                 Row("collection_tbcollectionconfig", souvenir->Id, "Icon"));
    }
    for (const auto* soldier : tables.TbSoldierConfig().DataList()) {
        // Each soldier needs two sprites of the icon sheet, one named after its id and one named
        // in its Img column.
        c.Sprite(AddressManager::kCatIconAtlas, "soldier_" + std::to_string(soldier->Id),
                 Row("soldier_tbsoldierconfig", soldier->Id, "Id"));
        c.Sprite(AddressManager::kCatIconAtlas, soldier->Img, Row("soldier_tbsoldierconfig", soldier->Id, "Img"));
        c.Actor(soldier->Spine, Row("soldier_tbsoldierconfig", soldier->Id, "Spine"));
    }
    // The enemy groups fight with the actors of their soldier rows.
    for (const auto* level : tables.TbLevelConfig().DataList()) {
        for (const auto& pair : level->SoldierList) {
            // A listed id without a soldier row adds nothing, as there is no Spine to look up.
            if (const auto* soldier = tables.TbSoldierConfig().GetOrDefault(pair->Id)) {
                c.Actor(soldier->Spine, Row("level_tblevelconfig", level->Id, "SoldierList"));
            }
        }
    }
    // Mouse grades are the entries of the per-star lists; skins are the ones mice are born with.
    const size_t stars = tables.TbMouseConst().MinBaseProperty().size();
    // Stars count from 1, so a list of 5 entries asks for "mouse_1" to "mouse_5".
    for (size_t star = 1; star <= stars; ++star) {
        c.Sprite(kMouseAtlas, "mouse_" + std::to_string(star), "mouse_tbmouseconst star " + std::to_string(star));
    }
    for (int skin = 1; skin <= MouseFactory::kSkinCount; ++skin) {
        char name[16];
        // Skins are padded to two digits, which keeps them apart from the stars on the same sheet:
        // skin 3 is "mouse_03", star 3 is "mouse_3".
        std::snprintf(name, sizeof name, "mouse_%02d", skin);
        c.Sprite(kMouseAtlas, name, "mouse skin " + std::to_string(skin));
    }
    for (const auto* line : tables.TbGuideDialogueConfig().DataList()) {
        // A line with an empty Role names no sprite, so there is nothing to check.
        if (!line->Role.empty()) c.Sprite(kCatRoleAtlas, line->Role, Row("guide_tbguidedialogueconfig", line->Id, "Role"));
    }
    for (const auto* industry : tables.TbIndustryConfig().DataList()) {
        c.Sprite(kBusinessAtlas, "industry_" + std::to_string(industry->Id),
                 Row("business_tbindustryconfig", industry->Id, "Id"));
    }
    for (const auto* goods : tables.TbGoodsConfig().DataList()) {
        c.Sprite(kBusinessAtlas, "goods_" + std::to_string(goods->Id), Row("business_tbgoodsconfig", goods->Id, "Id"));
    }
    for (const auto* pool : tables.TbDrawConfig().DataList()) {
        c.Sprite(kDrawAtlas, pool->Image, Row("draw_tbdrawconfig", pool->Id, "Image"));
    }
    // Added directly, because Actor would put "Cat/" before the name and demand the fighters'
    // animations. The three events must sit in "idle" in this order.
    c.list.push_back(ArtReference{"", "Particles/Fumes", "the battle's fight cloud", {"idle"},
                                  {{"idle", {"jump", "return", "idle"}}}});
    return c.list;
}

// Keeps the order of the references and adds at most one line for each; an empty result means that
// no check failed.
std::vector<std::string> ArtReferences::Missing(const std::vector<ArtReference>& references,
                                                AddressManager& addresses) {
    std::vector<std::string> missing;
    for (const ArtReference& ref : references) {
        std::string problem = ref.sheet.empty() ? CheckTemplate(ref, addresses) : CheckSprite(ref, addresses);
        // A full line ends with its source, for example: has no sprite "soldier_4", named by
        // soldier_tbsoldierconfig 4 Id.
        if (!problem.empty()) missing.push_back(problem + ", named by " + ref.from);
    }
    return missing;
}

}  // namespace mg
