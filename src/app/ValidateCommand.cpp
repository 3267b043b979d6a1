// The 'validate' command (not built yet: reports so and fails).
#include "app/Commands.h"

#include <cstdio>

namespace mg::app {

int RunValidate(const CommonOptions&, std::vector<std::string>) {
    std::fputs("mousegang: this command is not available in this build yet\n", stderr);
    return 1;
}

}  // namespace mg::app
