#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), builds, and then either starts the game
# or runs every test.
#
#   bash steinfall.sh spielen   start the game; its files go to spielordner/ in this checkout
#   bash steinfall.sh test      run every test
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
    spielen | test) ;;
    *) echo "Aufruf: bash steinfall.sh spielen|test" >&2; exit 2 ;;
esac

packages=(g++ cmake ninja-build libgtest-dev libbenchmark-dev qt6-base-dev gnuplot-nox)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

cmake -S . -B build -G Ninja
cmake --build build

if [ "$1" = test ]; then
    ctest --test-dir build --output-on-failure -j "$(nproc)"
else
    mkdir -p spielordner
    cd spielordner
    exec ../build/src/steinfall
fi
