#!/bin/sh
# The long kill loop: the game killed COUNT times (default 1000) at random moments during play
# and during recovery from a damaged save, checking after each kill that the save in place
# reads and holds every finished save. Run from the repository after a build:
#   tools/kill_loop.sh [COUNT] [BUILD_DIR]   (BUILD_DIR defaults to build/test)
set -eu
count=${1:-1000}
build=${2:-build/test}
MG_KILL_LOOP_COUNT=$count exec "$build/mousegang_app_tests" --gtest_filter='KillLoop.*'
