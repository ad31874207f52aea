#!/usr/bin/env bash
# Installs what is missing, builds, lays out the game folder and starts the game
# from it. Arguments are passed on to the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
install_missing_packages
build_game
cd "$KELVARA_BUILD/game"
exec ./kelvara "$@"
