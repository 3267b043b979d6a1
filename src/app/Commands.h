// The subcommands of the mousegang executable. Each lives in its own file; main.cpp parses
// the options they share and dispatches.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mg::app {

struct CommonOptions {
    std::filesystem::path dataDir;    // empty: the default per-user data folder
    std::filesystem::path assetsDir;  // the bundled assets folder
    std::optional<uint64_t> seed;     // a deterministic run when set
};

// Splits `args` into the shared options (taken out) and the rest (left in `args`). Returns an
// error text, or empty on success.
std::string ParseCommonOptions(std::vector<std::string>& args, CommonOptions& out);

// Reads "--name VALUE" from args (removing both); nothing when absent. Sets `error` when the
// option is given without a value.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name, std::string& error);

// Takes "--name" from args; whether it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& name);

int RunPlay(const CommonOptions& options, std::vector<std::string> args);
int RunValidate(const CommonOptions& options, std::vector<std::string> args);
int RunHeadless(const CommonOptions& options, std::vector<std::string> args);
int RunFight(const CommonOptions& options, std::vector<std::string> args);
int RunScreenshot(const CommonOptions& options, std::vector<std::string> args);
int RunScript(const CommonOptions& options, std::vector<std::string> args);
int RunGallery(const CommonOptions& options, std::vector<std::string> args);
int RunExport(const CommonOptions& options, std::vector<std::string> args);
int RunImport(const CommonOptions& options, std::vector<std::string> args);
int RunStats(const CommonOptions& options, std::vector<std::string> args);
int RunBot(const CommonOptions& options, std::vector<std::string> args);

int Main(std::vector<std::string> args);

}  // namespace mg::app
