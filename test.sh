#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
install_missing_packages
build_game
ctest --test-dir "$KELVARA_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 300
