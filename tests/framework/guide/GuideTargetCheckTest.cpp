// The check of the tutorial's targets on a few templates and operation rows written here:
// markers count wherever a template carries them (nested, on an included node), and every
// operation aimed elsewhere is named with its row.
#include "config/FixtureTables.h"
#include "framework/guide/GuideTargetCheck.h"
#include "host/ui/JsonFields.h"
#include "host/ui/TempAssets.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// One operation row with only its id and marker name variable. The name is put in unescaped, so it
// must not contain quotes.
std::string Op(int id, const std::string& node) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Next": null, "Content": {"key": "o", "text": ""},
        "ContentPos": {"x": 0.0, "y": 0.0}, "NodeName": ")" + node + R"(", "NodeSubIdentity": "", "NodeIndexInList": -1})";
}

TEST(GuideTargetCheck, NamesEveryOperationWhoseMarkerNoTemplateCarries) {
    testing_assets::TempAssets files;
    // Go sits two levels down, and the include adds barBtn on top of the marker that Bar already
    // has in its own template. Both cases must be found.
    files.Write("UI/Main.json", R"({"name": "Main", "children": [
        {"name": "Buttons", "children": [{"name": "Go", "components": [{"type": "GuideNodeInfo", "name": "goBtn"}]}]},
        {"include": "UI/Kit/Bar", "components": [{"type": "GuideNodeInfo", "name": "barBtn"}]}]})");
    files.Write("UI/Kit/Bar.json", R"({"name": "Bar", "components": [{"type": "GuideNodeInfo", "name": "backBtn"}]})");
    files.Write("UI/Plain.json", R"({"name": "Plain", "components": [{"type": "Image"}]})");
    // Plain.json has no marker and adds nothing. backBtn is found in the template that declares
    // it.
    EXPECT_EQ(TemplateGuideMarkers(files.Assets()), (std::set<std::string>{"backBtn", "barBtn", "goBtn"}));

    auto tables = cfg::fixture::FixtureDocs()
                      .Set("guide_tbguideoperationconfig",
                           "[" + Op(1, "goBtn") + "," + Op(2, "gone") + "," + Op(3, "backBtn") + "," + Op(4, "") + "]")
                      .Build();
    cfg::ValidationIssues issues;
    CheckGuideTargets(files.Assets(), *tables, issues);
    ASSERT_EQ(issues.size(), 2u);
    // The index in brackets is the position in the table, counted from 0, while the message gives
    // the row's Id: operation 2 stands at [1].
    EXPECT_EQ(issues[0].Text(), "guide_tbguideoperationconfig[1].NodeName: operation 2 points at the guide marker \"gone\", "
                                "which no screen template under UI/ carries");
    // An empty NodeName is reported as well; it does not mean that the operation has no target.
    EXPECT_EQ(issues[1].where, "guide_tbguideoperationconfig[3].NodeName");
}

TEST(GuideTargetCheck, ATemplateThatIsNotJsonIsNamed) {
    testing_assets::TempAssets files;
    files.Write("UI/Broken.json", "{\"name\": ");
    // Only TemplateError is caught, so an exception of another type still fails the test. The path
    // in the message tells which file to repair.
    try {
        TemplateGuideMarkers(files.Assets());
        FAIL() << "a broken template must be reported";
    } catch (const host::TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("UI/Broken.json"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace mg
