#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
# Usage: scripts/test.sh [release|debug|asan] [ctest options]
source "$(dirname "$0")/common.sh"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
  preset=$1
  shift
fi

install_packages
build "$preset"
ctest --preset "$preset" --parallel "$(job_count)" --no-tests=error "$@"
