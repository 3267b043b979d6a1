#include "app/DataSetCheck.h"

#include "config/ConfigManager.h"
#include "config/core/ConfigError.h"
#include "framework/TemplateTextIds.h"

#include <exception>

namespace mg::app {

cfg::ValidationIssues CheckDataSet(const cfg::ConfigManager& configs) {
    cfg::ValidationIssues issues = cfg::Validate(configs.Configs());
    try {
        CheckTemplateTextIds(configs.Assets(), configs.Configs(), issues);
    } catch (const std::exception& e) {
        issues.push_back({"UI", e.what()});
    }
    return issues;
}

void RequireValidDataSet(const cfg::ConfigManager& configs) {
    const cfg::ValidationIssues issues = CheckDataSet(configs);
    if (issues.empty()) return;
    throw cfg::ConfigError(cfg::ConfigError::Kind::Rule, "", issues.front().where, issues.front().detail);
}

}  // namespace mg::app
