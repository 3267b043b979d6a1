// The check that every tutorial operation points at a guide marker some screen template
// carries, read straight from the template documents under UI/, so a step aimed at a renamed
// or removed element is caught before any player meets it.
#pragma once

#include "config/Validation.h"

#include <set>
#include <string>

namespace host {
class Assets;
}

namespace mg {

// The names of every GuideNodeInfo marker in the documents under UI/ of the assets.
// Throws host::TemplateError naming a document that is not JSON.
std::set<std::string> TemplateGuideMarkers(const host::Assets& assets);

// Appends a problem for every operation whose NodeName no template's marker carries.
void CheckGuideTargets(const host::Assets& assets, const cfg::Tables& tables, cfg::ValidationIssues& out);

}  // namespace mg
