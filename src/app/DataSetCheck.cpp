/*
 * Gathers the problems of a data set into one list: the table rules first, then the template text
 * ids, the guide targets and the art names. The checks append to the same list, so one run can
 * report problems of several kinds. RequireValidDataSet runs them all as well but turns only the
 * front entry into an exception, so a table problem is reported ahead of a template or art one.
 */
#include "app/DataSetCheck.h"

#include "config/ConfigManager.h"
#include "config/core/ConfigError.h"
#include "framework/AddressManager.h"
#include "framework/ArtReferences.h"
#include "framework/TemplateTextIds.h"
#include "framework/guide/GuideTargetCheck.h"
#include "host/ui/ComponentRegistry.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"

#include <exception>
#include <string>

namespace mg::app {

cfg::ValidationIssues CheckDataSet(const cfg::ConfigManager& configs) {
    cfg::ValidationIssues issues = cfg::Validate(configs.Configs());
    try {
        // A template that cannot be read becomes an issue here, so the checks after it still run
        // and earlier findings are kept.
        CheckTemplateTextIds(configs.Assets(), configs.Configs(), issues);
    } catch (const std::exception& e) {
        issues.push_back({"UI", e.what()});
    }
    try {
        CheckGuideTargets(configs.Assets(), configs.Configs(), issues);
    } catch (const std::exception& e) {
        issues.push_back({"UI", e.what()});
    }
    {
        // Sheets are read, not drawn: a name is checked against the files of its atlas folder.
        host::ComponentRegistry registry;
        // Declared in order of use: the templates take the registry and sheets, and the addresses
        // take the templates and sheets.
        host::SpriteSheetLibrary sheets(configs.Assets());
        host::TemplateLibrary templates(configs.Assets(), registry, sheets);
        AddressManager addresses(configs.Assets(), templates, sheets);
        for (std::string& line : ArtReferences::Missing(ArtReferences::FromTables(configs.Configs()), addresses)) {
            issues.push_back({"art", std::move(line)});
        }
    }
    return issues;
}

void RequireValidDataSet(const cfg::ConfigManager& configs) {
    const cfg::ValidationIssues issues = CheckDataSet(configs);
    if (issues.empty()) return;
    throw cfg::ConfigError(cfg::ConfigError::Kind::Rule, "", issues.front().where, issues.front().detail);
}

}  // namespace mg::app
