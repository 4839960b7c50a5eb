#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds, and then starts the game, runs every
# test or builds the Debian package.
#
#   bash steinfall.sh spielen   start the game; its files go to spielordner/ in this checkout
#   bash steinfall.sh test      run every test
#   bash steinfall.sh paket     build the Debian package; its path is the last line printed
#   bash steinfall.sh windows   build the Windows installer and zip; the installer's path is the
#                               last line printed
#   bash steinfall.sh web       build the game for the browser and serve it on
#                               http://127.0.0.1:8080/
#
# Each command builds in a folder of its own, so they can follow each other in any order.
set -euo pipefail
cd "$(dirname "$0")"

# What each command needs from Debian.
play_packages=(g++ cmake ninja-build qt6-base-dev)
package_packages=("${play_packages[@]}" dpkg-dev file lintian)
# The host compiler builds the tool that draws the icon file; wine runs what the build runs.
windows_packages=(g++ cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 nsis zip)
# Debian's emscripten; node runs its tools and draws the icons; python3 serves the site. The
# browser tests drive Debian's browsers with puppeteer-core from npm.
web_packages=(emscripten nodejs cmake ninja-build zip python3)
browser_test_packages=("${web_packages[@]}" chromium firefox-esr)
test_packages=("${play_packages[@]}" libgtest-dev libbenchmark-dev desktop-file-utils appstream
    libxml2-utils clang clang-format libclang-rt-14-dev gnuplot-nox ccache weston qt6-wayland sway
    x11-utils xdotool "${windows_packages[@]}" xvfb "${browser_test_packages[@]}")

# Installs the packages that are missing. Only root may: anyone else is told what to run.
need() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    if [ "$(id -u)" -ne 0 ]; then
        echo "Es fehlen Pakete: ${missing[*]}" >&2
        echo "Installieren Sie sie als root mit:" >&2
        echo "    apt-get install ${missing[*]}" >&2
        exit 1
    fi
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# The game without the test tools: configuring finds neither GoogleTest nor Google Benchmark.
configure_game() {
    cmake -S . -B build-spiel -G Ninja -DBUILD_TESTING=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
}

play() {
    need "${play_packages[@]}"
    configure_game
    cmake --build build-spiel --target steinfall
    mkdir -p spielordner
    cd spielordner
    exec ../build-spiel/steinfall
}

# Everything, with the tests and the benchmark.
build_everything() {
    cmake -S . -B build -G Ninja -DBUILD_TESTING=ON
    cmake --build build
}

# Proves that the game, its icons and its other installed files build without the test tools.
build_game_alone() {
    configure_game
    cmake --build build-spiel
}

# The second compiler proves the code is standard C++; its build runs every test under the
# sanitizers, and the fuzz targets.
build_with_clang() {
    CXX=clang++ cmake -S . -B build-clang -G Ninja -DBUILD_TESTING=ON -DSTEINFALL_FUZZ=ON &&
        cmake --build build-clang
}

# The test command compiles through ccache, with its cache in build-ccache/ unless CCACHE_DIR
# names another. Paths count from the checkout, so the game-alone build takes the objects the
# first build made.
use_ccache() {
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_DIR="${CCACHE_DIR:-$PWD/build-ccache}" CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
}

# The game cross-built for Windows, with every test that does not need POSIX, run under wine in a
# prefix of its own in build-windows/. One wineserver serves the whole run and is stopped at its
# end; no display is needed, but for the window's tests, which start an X display of their own.
build_for_windows() {
    cmake -S . -B build-windows -G Ninja -DBUILD_TESTING=ON --toolchain cmake/windows-x86_64.cmake &&
        cmake --build build-windows
}

test_on_windows() {
    export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY WAYLAND_DISPLAY
    # Wine names files on the Linux side in the locale's character set: in the C locale of a
    # bare system a folder named with umlauts cannot be made. UTF-8 holds every name.
    export LC_ALL=C.UTF-8
    mkdir -p "$WINEPREFIX"
    wineserver --persistent
    # The first start fills the prefix, which takes a while.
    wineboot --init >/dev/null 2>&1
    local status=0
    ctest --test-dir build-windows --output-on-failure -j "$(nproc)" || status=$?
    wineserver --kill
    wineserver --wait
    return "$status"
}

# Tests that mostly wait (for the programs they kill, for wine, for a display) run in the
# background while the next build compiles or the browsers play. Their reports follow at the end, and any failure
# fails the command.
background_runs=()
in_background() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    background_runs+=("$!:$log")
}

await_background() {
    local run status=0
    for run in "${background_runs[@]}"; do
        wait "${run%%:*}" || status=1
        cat "${run#*:}"
    done
    return "$status"
}

# A build that fails stops none of the others; its tests are left out, and the command fails.
test_everything() {
    need "${test_packages[@]}"
    use_ccache
    build_everything
    build_game_alone
    local status=0
    in_background build/ctest.log ctest --test-dir build --output-on-failure -j "$(nproc)"
    if build_for_windows; then
        in_background build-windows/ctest.log test_on_windows
    else
        status=1
    fi
    if build_with_clang; then
        in_background build-clang/ctest.log \
            ctest --test-dir build-clang --output-on-failure -j "$(nproc)"
    else
        status=1
    fi
    test_in_browsers || status=1
    await_background || status=1
    return "$status"
}

# Builds in build-paket/ (from nothing with --clean-first) and packs what it built.
build_package() {
    cmake --build build-paket "$@"
    rm -f build-paket/steinfall_*.deb
    (cd build-paket && cpack)
}

# A release build for /usr with Debian's hardening flags; the program goes to /usr/games. Every
# date in the package is the last commit's, so that anyone building the same commit gets the
# same bytes; a second build from nothing proves it.
package() {
    need "${package_packages[@]}"
    SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
    export SOURCE_DATE_EPOCH DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        cmake -S . -B build-paket -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
    build_package
    local deb first=build-paket/erster-bau.deb
    deb="$(realpath build-paket/steinfall_*.deb)"
    mv "$deb" "$first"
    build_package --clean-first
    if ! cmp "$first" "$deb"; then
        echo "Zwei Bauten desselben Stands ergeben verschiedene Pakete." >&2
        exit 1
    fi
    rm "$first"
    lintian --fail-on error "$deb"
    echo "$deb"
}

# A release cross-built for Windows in build-windows-paket/, without the tests: the installer and
# the zip land at the top of that folder.
windows_release() {
    need "${windows_packages[@]}"
    cmake -S . -B build-windows-paket -G Ninja --toolchain cmake/windows-x86_64.cmake \
        -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
    rm -f build-windows-paket/STEINFALL-*
    cmake --build build-windows-paket
    realpath build-windows-paket/STEINFALL-*-setup.exe
}

# The game for the browser in build-web/: the site in build-web/site/, its zip beside it, and the
# test site the browser tests play. Debian's emscripten runs its node tools with node modules
# from /usr/share/nodejs and uses the system libraries Debian built for it.
build_web() {
    need "${web_packages[@]}"
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release &&
        cmake --build build-web
}

web() {
    build_web
    realpath build-web/STEINFALL-*-web.zip
    echo "STEINFALL läuft unter http://127.0.0.1:8080/ (Strg+C beendet den Server)."
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
}

# The web window and the browser's files in headless Chromium and Firefox ESR. puppeteer-core
# comes from npm at the version package-lock.json pins (it runs on Debian's Node.js 18) and
# downloads no browser.
test_in_browsers() {
    need "${browser_test_packages[@]}"
    command -v npm >/dev/null || need npm
    build_web &&
        (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) &&
        node tests/web/browser_test.js build-web/test-site tests/expected
}

case "${1:-}" in
    spielen) play ;;
    test) test_everything ;;
    paket) package ;;
    windows) windows_release ;;
    web) web ;;
    *) echo "Aufruf: bash steinfall.sh spielen|test|paket|windows|web" >&2; exit 2 ;;
esac
