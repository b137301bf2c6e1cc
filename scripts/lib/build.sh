# shellcheck shell=bash
# Shared by the scripts that build: moves to the project's root and offers `build PRESET [TARGET...]`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/lib/packages.sh

build() {
    local preset=$1
    shift
    install_packages "${GAME_PACKAGES[@]}"
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
}
