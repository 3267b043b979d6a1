// The text ids that screen templates name in their LocalizationText components, read straight
// from the template documents, so validation can check that each has a row before a screen
// that shows it is ever opened.
#pragma once

#include "config/Validation.h"

#include <string>
#include <vector>

namespace host {
class Assets;
}

namespace mg {

struct TemplateTextId {
    std::string where;  // the document and the node: "UI/HangupPop.json: HangupPop/Window/Collect/Label"
    std::string key;    // as the template writes it
    bool hasText = false;  // the node also carries the Text the component fills
};

// Every LocalizationText key in the documents under UI/ of the assets, in file and tree order.
// Throws host::TemplateError naming a document that is not JSON.
std::vector<TemplateTextId> TemplateTextIds(const host::Assets& assets);

// Appends a problem for every key that is not a decimal text id or names no row of the
// localization table, and for every LocalizationText on a node without a Text.
void CheckTemplateTextIds(const host::Assets& assets, const cfg::Tables& tables, cfg::ValidationIssues& out);

}  // namespace mg
