/*
 * Collects the guide marker names from the UI template documents and compares the operation table
 * against them. TemplateGuideMarkers loads each JSON file and lets Walk gather names from its node
 * tree; CheckGuideTargets then reports the rows whose NodeName is not in that set.
 */
#include "framework/guide/GuideTargetCheck.h"

#include "config/Tables.h"
#include "config/guide/GuideOperationConfig.h"
#include "host/Files.h"
#include "host/ui/JsonFields.h"

#include <simdjson.h>

#include <filesystem>

namespace mg {

namespace {

// Goes depth first through a node and its children. A missing field or one of another type is
// skipped without an error, so a node needs neither components nor children.
void Walk(simdjson::dom::element node, std::set<std::string>& out) {
    simdjson::dom::object object;
    if (node.get(object) != simdjson::SUCCESS) return;
    simdjson::dom::array components;
    if (object["components"].get(components) == simdjson::SUCCESS) {
        for (simdjson::dom::element component : components) {
            std::string_view type;
            std::string_view name;
            if (component["type"].get(type) == simdjson::SUCCESS && type == "GuideNodeInfo" &&
                component["name"].get(name) == simdjson::SUCCESS) {
                // Stores a copy, because the view points into the parser's memory, which the next
                // load reuses. A name carried by several templates is kept once.
                out.emplace(name);
            }
        }
    }
    simdjson::dom::array children;
    if (object["children"].get(children) == simdjson::SUCCESS) {
        for (simdjson::dom::element child : children) Walk(child, out);
    }
}

}  // namespace

std::set<std::string> TemplateGuideMarkers(const host::Assets& assets) {
    std::set<std::string> out;
    const std::filesystem::path root = assets.PathOf("UI");
    // One parser serves all files, so a tree must be walked before the next file is loaded.
    simdjson::dom::parser parser;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        simdjson::dom::element tree;
        if (const auto error = parser.load(it->path().string()).get(tree); error != simdjson::SUCCESS) {
            throw host::TemplateError("UI/" + std::filesystem::relative(it->path(), root).generic_string() +
                                      ": not valid JSON (" + simdjson::error_message(error) + ")");
        }
        Walk(tree, out);
    }
    return out;
}

void CheckGuideTargets(const host::Assets& assets, const cfg::Tables& tables, cfg::ValidationIssues& out) {
    const std::set<std::string> markers = TemplateGuideMarkers(assets);
    const auto& table = tables.TbGuideOperationConfig();
    const auto& rows = table.DataList();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& op = *rows[i];
        if (markers.count(op.NodeName) > 0) continue;
        // The index is the row's position in the table, counted from 0, while the message gives
        // the operation's Id.
        out.push_back({table.Name() + "[" + std::to_string(i) + "].NodeName",
                       "operation " + std::to_string(op.Id) + " points at the guide marker \"" + op.NodeName +
                           "\", which no screen template under UI/ carries"});
    }
}

}  // namespace mg
