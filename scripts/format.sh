#!/usr/bin/env bash
# Formats all C++ sources. With --check it changes nothing, and fails if one needs formatting.
source "$(dirname "$0")/common.sh"

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)

install_packages
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 50 -P "$(job_count)" clang-format "${mode[@]}"
