/*
 * Turns the page configuration text into PageConfig rows and stops at the first thing it does not
 * accept, throwing PageConfigError. LoadPageConfigs fetches the text and hands it to
 * ReadPageConfigs, which checks each row completely before adding it. Ids repeated across rows are
 * not checked here; PageManager::Awake refuses them.
 */
#include "framework/PageConfig.h"

#include "host/Files.h"

#include <simdjson.h>

namespace mg {

std::vector<PageConfig> ReadPageConfigs(std::string_view json, std::string_view address) {
    const std::string doc(address);
    // The parsed elements refer to memory owned by the parser, so it has to outlive the loop; the
    // strings are copied into the rows.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    auto error = parser.parse(simdjson::padded_string(json)).get(root);
    if (error != simdjson::SUCCESS) throw PageConfigError(doc + ": not valid JSON (" + simdjson::error_message(error) + ")");
    simdjson::dom::array rows;
    if (root.get(rows) != simdjson::SUCCESS) throw PageConfigError(doc + ": expected an array of page rows");
    std::vector<PageConfig> out;
    size_t index = 0;
    for (simdjson::dom::element row : rows) {
        // Rows count from 0, so a type of 7 in the third row is reported as:
        // PanelConfig/PanelConfig.json row 2 "type": 7 is no page type (1-4).
        const std::string where = doc + " row " + std::to_string(index++);
        simdjson::dom::object object;
        if (row.get(object) != simdjson::SUCCESS) throw PageConfigError(where + ": expected an object");
        PageConfig config;
        bool haveName = false;
        bool haveType = false;
        bool havePath = false;
        // Fields may come in any order, so the flags record which were seen and the check for
        // missing ones waits until the row ends. A key repeated within a row overwrites the
        // earlier value.
        for (auto [key, value] : object) {
            const std::string at = where + " \"" + std::string(key) + "\"";
            if (key == "name" || key == "type") {
                int64_t number = 0;
                if (value.get(number) != simdjson::SUCCESS) throw PageConfigError(at + ": expected an integer");
                if (key == "name") {
                    auto name = PageNameFromValue(int32_t(number));
                    if (!name) throw PageConfigError(at + ": " + std::to_string(number) + " is no page id");
                    config.name = *name;
                    haveName = true;
                } else {
                    auto type = PageTypeFromValue(int32_t(number));
                    if (!type) throw PageConfigError(at + ": " + std::to_string(number) + " is no page type (1-4)");
                    config.type = *type;
                    haveType = true;
                }
            } else if (key == "path" || key == "des") {
                std::string_view text;
                if (value.get(text) != simdjson::SUCCESS) throw PageConfigError(at + ": expected a string");
                (key == "path" ? config.path : config.des) = std::string(text);
                // Keeps the flag set when "des" follows "path".
                havePath = havePath || key == "path";
            } else {
                throw PageConfigError(at + ": unknown field");
            }
        }
        if (!haveName) throw PageConfigError(where + ": \"name\" is missing");
        if (!haveType) throw PageConfigError(where + ": \"type\" is missing");
        // An empty path counts as missing, since it would leave just "UI/" as the template
        // address. "des" may be absent.
        if (!havePath || config.path.empty()) throw PageConfigError(where + ": \"path\" is missing");
        out.push_back(std::move(config));
    }
    return out;
}

std::vector<PageConfig> LoadPageConfigs(const host::Assets& assets, std::string_view name) {
    const std::string address = std::string(name) + ".json";
    auto text = assets.ReadText(address);
    if (!text) throw PageConfigError(address + ": cannot read the file " + assets.PathOf(address).string());
    return ReadPageConfigs(*text, address);
}

}  // namespace mg
