#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless), then the
# same under the sanitizers with a short run of every fuzz harness.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
install_missing_packages
build_game
ctest --test-dir "$KELVARA_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 300
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of every fuzz harness.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/sanitize.sh"
build_sanitized
run_fuzz_smoke
run_sanitized_suite
