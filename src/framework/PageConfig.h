// One row of the page configuration, and the reading of its document
// "PanelConfig/PanelConfig.json": a JSON array of {"name": id, "type": kind, "path": template,
// "des": description}, one row per page the game opens through the page manager. The template
// of a row is loaded from "UI/" + path.
#pragma once

#include "framework/PageName.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Assets;
}

namespace mg {

struct PageConfig {
    PageName name{};
    PageType type{};
    std::string path;
    std::string des;  // for designers only
};

// Broken page configuration data, saying which document, row and field.
class PageConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rows of `json`; `address` names the document in error messages.
std::vector<PageConfig> ReadPageConfigs(std::string_view json, std::string_view address);
// Reads the document `name` + ".json" from the assets ("PanelConfig/PanelConfig").
std::vector<PageConfig> LoadPageConfigs(const host::Assets& assets, std::string_view name = "PanelConfig/PanelConfig");

}  // namespace mg
