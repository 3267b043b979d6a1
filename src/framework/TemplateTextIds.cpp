/*
 * Collects LocalizationText keys from the JSON documents under UI/ and checks them against the
 * localization table. TemplateTextIds lists and parses the documents, and Walk goes down each tree
 * and adds one record per component. CheckTemplateTextIds turns the records into validation
 * issues, so a bad key is reported while an unparsable document ends the run with an exception.
 */
#include "framework/TemplateTextIds.h"

#include "config/LocalizationManager.h"
#include "framework/LocalizationText.h"
#include "host/Files.h"
#include "host/ui/JsonFields.h"

#include <simdjson.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace mg {

namespace {

// Visits the node before its children, which gives tree order. The path grows by one name per
// level: under parent "HangupPop/Window", a node named "Collect" becomes
// "HangupPop/Window/Collect". An element that is not an object is skipped with all below it.
void Walk(simdjson::dom::element node, const std::string& document, const std::string& parentPath,
          std::vector<TemplateTextId>& out) {
    simdjson::dom::object object;
    if (node.get(object) != simdjson::SUCCESS) return;
    std::string_view name;
    // A node without a name is shown by its include value, or as "?" when it has neither, so the
    // path still has a part for that level.
    if (object["name"].get(name) != simdjson::SUCCESS) {
        std::string_view include;
        name = object["include"].get(include) == simdjson::SUCCESS ? include : std::string_view("?");
    }
    const std::string path = parentPath.empty() ? std::string(name) : parentPath + "/" + std::string(name);
    simdjson::dom::array components;
    if (object["components"].get(components) == simdjson::SUCCESS) {
        // Found in a pass of its own, because the Text may stand after the LocalizationText in the
        // components array.
        bool hasText = false;
        for (simdjson::dom::element component : components) {
            std::string_view type;
            if (component["type"].get(type) == simdjson::SUCCESS && type == "Text") hasText = true;
        }
        for (simdjson::dom::element component : components) {
            std::string_view type;
            if (component["type"].get(type) != simdjson::SUCCESS || type != "LocalizationText") continue;
            simdjson::dom::element key;
            const bool hasKey = component["key"].get(key) == simdjson::SUCCESS;
            out.push_back({document + ": " + path, hasKey ? LocalizationText::KeyText(key) : std::string(), hasText});
        }
    }
    simdjson::dom::array children;
    if (object["children"].get(children) == simdjson::SUCCESS) {
        for (simdjson::dom::element child : children) Walk(child, document, path, out);
    }
}

}  // namespace

std::vector<TemplateTextId> TemplateTextIds(const host::Assets& assets) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root = assets.PathOf("UI");
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory iteration has no guaranteed order; sorting keeps the reported issues in the same
    // order on each run.
    std::sort(files.begin(), files.end());

    std::vector<TemplateTextId> out;
    simdjson::dom::parser parser;
    for (const std::filesystem::path& file : files) {
        const std::string document = "UI/" + std::filesystem::relative(file, root).generic_string();
        simdjson::dom::element tree;
        if (const auto error = parser.load(file.string()).get(tree); error != simdjson::SUCCESS) {
            throw host::TemplateError(document + ": not valid JSON (" + simdjson::error_message(error) + ")");
        }
        // The parsed tree belongs to the parser and is valid only until its next load, so Walk
        // copies what it keeps into strings.
        Walk(tree, document, "", out);
    }
    return out;
}

void CheckTemplateTextIds(const host::Assets& assets, const cfg::Tables& tables, cfg::ValidationIssues& out) {
    for (const TemplateTextId& used : TemplateTextIds(assets)) {
        // No continue here: the key is still checked, so one component can yield two issues, a
        // missing Text and a bad id.
        if (!used.hasText) out.push_back({used.where, "LocalizationText needs a Text on the same node to fill"});
        int32_t id = 0;
        try {
            id = cfg::LocalizationManager::ParseTextId(used.key);
        } catch (const std::invalid_argument&) {
            out.push_back({used.where, "LocalizationText key \"" + used.key + "\" is not a decimal text id"});
            continue;
        }
        if (!tables.TbL10nConfig().GetOrDefault(id)) {
            out.push_back({used.where, "LocalizationText shows text id " + std::to_string(id) + ", which has no row in " +
                                           tables.TbL10nConfig().Name()});
        }
    }
}

}  // namespace mg
