#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of them (about ten minutes on eight cores).
source "$(dirname "$0")/common.sh"

install_packages clang-tidy
# The table records are generated, so they must be built before anything can be read.
build debug orvessa_core
if (($#)); then printf '%s\n' "$@"; else git ls-files '*.cpp'; fi |
  xargs --max-procs "$(job_count)" --max-args 1 clang-tidy --quiet -p build/debug
