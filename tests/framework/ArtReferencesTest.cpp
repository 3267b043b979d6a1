// Every picture and actor the bundled tables name exists in its sheet or as a template, and a
// missing or broken one is reported with its name and the row that asked for it.
#include "config/ConfigManager.h"
#include "framework/ArtReferences.h"
#include "TemplateWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace mg {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the first `from` in the file with `to`; fails the test when it is not there.
void Patch(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadAll(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << text;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// A world over a copy of the bundled assets, broken by `damage` before anything is loaded.
class ArtWorld : public test::TemplateWorld {
public:
    explicit ArtWorld(const std::function<void(const fs::path&)>& damage = {}) {
        // What the check reads: the tables, the pictures and their sheets, the actor templates.
        for (const char* folder : {"Config", "Art", "SpriteAtlas", "Cat", "Particles"}) {
            fs::copy(fs::path(MG_DEFAULT_ASSETS) / folder, files.Root() / folder, fs::copy_options::recursive);
        }
        if (damage) damage(files.Root());
        configs.InitTables();
    }
    std::vector<std::string> Missing() {
        return ArtReferences::Missing(ArtReferences::FromTables(configs.Configs()), addresses);
    }
    cfg::ConfigManager configs{assets};
};

TEST(ArtReferencesTest, EveryNameTheBundledTablesUseResolves) {
    ArtWorld world;
    const auto refs = ArtReferences::FromTables(world.configs.Configs());
    // Every kind of reference is collected, so an empty report means something.
    for (const std::string name : {"Icon_icon_item_10009", "collection_1012", "soldier_1007", "Cat/soldier_1007",
                                   "mouse_5", "mouse_09", "role_boss", "industry_8", "goods_8", "draw_pool_3",
                                   "Particles/Fumes"}) {
        EXPECT_TRUE(std::any_of(refs.begin(), refs.end(), [&](const ArtReference& r) { return r.name == name; }))
            << name;
    }
    const auto missing = world.Missing();
    EXPECT_TRUE(missing.empty()) << Lines(missing);
}

struct BrokenCase {
    const char* what;
    std::function<void(const fs::path&)> damage;
    const char* reported;  // the line that must name the fault
};

TEST(ArtReferencesTest, AMissingOrBrokenPictureIsNamedWithItsRow) {
    const std::vector<BrokenCase> cases = {
        {"an item icon without its file",
         [](const fs::path& a) { fs::remove(a / "Art/ItemIconAtlas/Icon_icon_item_10009.svg"); },
         "SpriteAtlas/ItemIconAtlas.spriteatlas has no sprite \"Icon_icon_item_10009\", named by item_tbitemconfig "
         "10009 Icon"},
        {"a souvenir renamed in its table",
         [](const fs::path& a) {
             Patch(a / "Config/collection_tbcollectionconfig.json", "\"collection_1004\"", "\"collection_1404\"");
         },
         "has no sprite \"collection_1404\", named by collection_tbcollectionconfig 1004 Icon"},
        {"a soldier whose actor does not exist",
         [](const fs::path& a) {
             Patch(a / "Config/soldier_tbsoldierconfig.json", "\"Spine\": \"soldier_1003\"", "\"Spine\": \"ninja\"");
         },
         "no template \"Cat/ninja\", named by soldier_tbsoldierconfig 1003 Spine"},
        {"an actor whose jump lost its take-off",
         [](const fs::path& a) { Patch(a / "Cat/soldier_1002.json", "\"name\": \"go\"", "\"name\": \"gone\""); },
         "template \"Cat/soldier_1002\" animation \"jump\" must have the events \"go\" in that order"},
        {"an actor without a death",
         [](const fs::path& a) { Patch(a / "Cat/soldier_1005.json", "\"name\": \"death\"", "\"name\": \"dying\""); },
         "template \"Cat/soldier_1005\" has no animation \"death\""},
        {"a cloud whose events come in the wrong order",
         [](const fs::path& a) { Patch(a / "Particles/Fumes.json", "\"name\": \"return\"", "\"name\": \"jump\""); },
         "template \"Particles/Fumes\" animation \"idle\" must have the events \"jump\", \"return\", \"idle\""},
        {"a guide line naming a portrait nobody drew",
         [](const fs::path& a) {
             Patch(a / "Config/guide_tbguidedialogueconfig.json", "\"role_boss\"", "\"role_cat\"");
         },
         "SpriteAtlas/CatRoleAtlas.spriteatlas has no sprite \"role_cat\", named by guide_tbguidedialogueconfig 2 Role"},
        {"a mouse grade added without its picture",
         [](const fs::path& a) { fs::remove(a / "Art/MouseAtlas/mouse_4.svg"); },
         "has no sprite \"mouse_4\", named by mouse_tbmouseconst star 4"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        ArtWorld world(c.damage);
        const auto missing = world.Missing();
        ASSERT_EQ(missing.size(), 1u) << Lines(missing);
        EXPECT_NE(missing[0].find(c.reported), std::string::npos) << missing[0];
    }
}

}  // namespace
}  // namespace mg
