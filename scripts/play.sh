#!/usr/bin/env bash
# Installs what is missing, builds and bakes the game, and starts it. Arguments go to the game (try --help).
started_in=$PWD
source "$(dirname "$0")/common.sh"

install_packages
build release orvessa orvessa_data
game=$PWD/build/release/bin/orvessa
cd "$started_in"
exec "$game" "$@"
