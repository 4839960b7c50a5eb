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

packages=(g++ clang libclang-rt-14-dev cmake ninja-build libgtest-dev libbenchmark-dev qt6-base-dev)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# Builds everything into the folder $1 with the C++ compiler $2 and the CMake options after it.
build() {
    CXX="$2" cmake -S . -B "$1" -G Ninja "${@:3}"
    cmake --build "$1"
}

build build g++
if [ "$1" = test ]; then
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    # The second compiler proves the code is standard C++; its build runs every test under the
    # sanitizers, and the fuzz targets.
    build build-clang clang++ -DSTEINFALL_FUZZ=ON
    ctest --test-dir build-clang --output-on-failure -j "$(nproc)"
else
    mkdir -p spielordner
    cd spielordner
    exec ../build/src/steinfall
fi
