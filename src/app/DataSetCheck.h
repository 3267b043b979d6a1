// The one set of checks a data set must pass, run by `validate` and before every game starts
// on it: what the rules rely on in the tables, and the text ids the screen templates show. A
// data set that fails never starts a game.
#pragma once

#include "config/Validation.h"

namespace cfg {
class ConfigManager;
}

namespace mg::app {

// Every problem of the loaded tables and the templates beside them, in the order validate
// lists them.
cfg::ValidationIssues CheckDataSet(const cfg::ConfigManager& configs);

// Throws a cfg::ConfigError of Kind::Rule carrying the first problem's place and detail.
void RequireValidDataSet(const cfg::ConfigManager& configs);

}  // namespace mg::app
