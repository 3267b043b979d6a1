// Entry point of the mousegang executable.
#include "app/Commands.h"

#include <exception>
#include <cstdio>

int main(int argc, char** argv) {
    try {
        // Starting at argv + 1 drops the program name, so the commands see only what the user
        // typed.
        return mg::app::Main(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mousegang: %s\n", e.what());
        return 1;
    }
}
