// The 'validate' command: loads every table from the assets folder as the game does, then runs
// the checks every game start runs (what the rules rely on, the text ids the screen templates
// show, the pictures and fighters the tables name). Prints one line on success, else the first problem with its document, row and
// column, and fails. It never opens the data folder.
#include "app/Commands.h"
#include "app/DataSetCheck.h"
#include "config/ConfigManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace mg::app {

int RunValidate(const CommonOptions& options, std::vector<std::string> args) {
    const auto allFlag = std::find(args.begin(), args.end(), "--all");
    const bool listAll = allFlag != args.end();
    if (listAll) args.erase(allFlag);
    if (!args.empty()) {
        std::fprintf(stderr, "mousegang validate: unknown argument '%s'\nusage: mousegang validate [--assets DIR] [--all]\n",
                     args[0].c_str());
        return 2;
    }

    cfg::ConfigManager configs{host::Assets(options.assetsDir)};
    try {
        configs.InitTables();
    } catch (const cfg::ConfigError& e) {
        std::fprintf(stderr, "mousegang validate: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mousegang validate: loading the tables failed: %s\n", e.what());
        return 1;
    }

    const cfg::ValidationIssues issues = CheckDataSet(configs);
    if (issues.empty()) {
        std::printf("mousegang validate: %zu tables in %s loaded, every check passed\n", cfg::Tables::kTableCount,
                    configs.Assets().PathOf("Config").string().c_str());
        return 0;
    }
    const size_t shown = listAll ? issues.size() : 1;
    for (size_t i = 0; i < shown; ++i) std::fprintf(stderr, "mousegang validate: %s\n", issues[i].Text().c_str());
    if (shown < issues.size()) {
        std::fprintf(stderr, "mousegang validate: %zu more problem(s); --all lists every one\n", issues.size() - shown);
    }
    return 1;
}

}  // namespace mg::app
