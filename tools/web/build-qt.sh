#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds, once per machine, the static Qt for WebAssembly that the web build
# links: Debian 13's own qt6-base source (apt checks its checksums), compiled
# with Debian 13's Emscripten, single-threaded, for size, with only what the
# game uses. Runs on Debian 13 (tools/web/build.sh brings it there). Prints
# the folder Qt is installed in; a later run finds it there and only prints
# it again. Nothing is fetched but Debian's packages: Qt carries its own
# zlib, libpng, FreeType and HarfBuzz, and Emscripten's ports stay unused.
#   ZEMBRA_QT_WASM  the install folder (default: a folder under
#                   /var/cache/zembra named by Qt's version and the options)
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/[-+].*//')
[ -n "$version" ] || { echo "qt6-base-dev is not installed (its host tools build Qt for WebAssembly)" >&2; exit 1; }
emscripten=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null)
[ -n "$emscripten" ] || { echo "emscripten is not installed" >&2; exit 1; }

source "$src/tools/release/qt-unused-widgets.sh"
# Everything that decides the result; its hash names the cache. For size:
# -Os, and off every module and feature the game does not use (no network,
# SQL, D-Bus, XML, printing, threads), as for Windows. (OpenGL stays: the
# WebAssembly platform plugin does not build without it.)
options=(
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_GENERATE_SBOM=OFF
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
    -DFEATURE_thread=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_sql_sqlite=OFF -DFEATURE_accessibility=OFF -DFEATURE_highdpiscaling=ON
    -DFEATURE_style_fusion=OFF -DFEATURE_style_stylesheet=OFF
    "${qt_unused_widgets[@]}"
    -DFEATURE_itemviews=OFF -DFEATURE_gestures=OFF -DFEATURE_sha3_fast=OFF
)
# A small change to Qt's source: no bundled default fonts.
patches=("$src"/tools/web/qt-patches/*.patch)
key=$( (echo "$version" "$emscripten"; printf '%s\n' "${options[@]}"; cat "${patches[@]}") | sha256sum | cut -c1-12)
prefix=${ZEMBRA_QT_WASM:-/var/cache/zembra/qt-$version-wasm-$key}
# Qt, building itself and the game, finds Emscripten in an emsdk-like
# folder, as the folder its configuration names under that one: beside the
# installed Qt, a link to Debian's Emscripten.
export EMSDK="$prefix.emsdk"
mkdir -p "$EMSDK"
ln -sfn /usr/share/emscripten "$EMSDK/emscripten"
echo "EMSCRIPTEN_ROOT = '/emscripten'" >"$EMSDK/.emscripten"
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$prefix"
    exit 0
fi

echo "Building Qt $version for WebAssembly into $prefix (10 to 25 minutes on two cores, once per machine)" >&2
work="$prefix.work"
qtsrc=$("$src/tools/release/qt-source.sh" "$work" "${patches[@]}")
mkdir -p "$work/build"
(cd "$work/build" && "$qtsrc/configure" -platform wasm-emscripten -qt-host-path /usr -static -prefix "$prefix" \
    -no-feature-thread -release -- -G Ninja -Wno-dev \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    "${options[@]}") >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { grep -m5 -B2 -A10 'error' "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
mv "$work/source" "$prefix/source"
rm -rf "$work"
echo "$prefix"
