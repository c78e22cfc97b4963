#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `make web`: the game as a static web site, in BUILD/site (index.html, the
# loader, the .wasm, the strikes in fonts/, the licences), with a ZIP of the
# site and the source archive beside it. Built with Debian 13's Emscripten
# against a Qt for WebAssembly made from Debian 13's qt6-base source (once
# per machine, by build-qt.sh): elsewhere the build runs inside the Debian 13
# root of tools/debian13/run.sh, as root, and its results land here.
# Usage: tools/web/build.sh [BUILD_FOLDER]   (default build-web)
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-$src/build-web}" && cd "${1:-$src/build-web}" && pwd)

if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo="sudo --preserve-env=ZEMBRA_DEBIAN13_ROOT"
    # The strikes' source is of Debian 12's xfonts-wqy, which Debian 13's
    # archive does not carry: fetched here into the cache the root sees.
    shared=$($sudo sh -c 'echo "$HOME"')/.cache/zembra/debian13-cache
    $sudo "$src/tools/release/strike-sources.sh" "$shared/sources" >/dev/null
    ZEMBRA_DEBIAN13_OUT=$out ZEMBRA_DEBIAN13_KEEP=1 $sudo tools/debian13/run.sh \
        sh -c 'make deps-web && tools/web/build.sh /usr/src/zembra-out'
    [ "$(id -u)" -eq 0 ] || $sudo chown -R "$(id -u):$(id -g)" "$out"
    exit 0
fi

qt=$("$src/tools/web/build-qt.sh")
export EMSDK="$qt.emsdk"  # made by build-qt.sh
# A build folder made against another Qt starts again: CMake keeps the
# toolchain it was first configured with.
if [ -f "$out/cmake/CMakeCache.txt" ] && ! grep -q "^CMAKE_TOOLCHAIN_FILE:[A-Z]*=$qt/" "$out/cmake/CMakeCache.txt"; then
    rm -rf "$out/cmake"
fi
# Debian's Qt leaves its plugins' packages out unless asked: the static
# game links the page's platform plugin from them. Built for size, as Qt is:
# the page's download is the module.
"$qt/bin/qt-cmake" -S "$src" -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZEMBRA_BUILD_TESTS=OFF -DQT_HOST_PATH=/usr -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-Os >/dev/null
cmake --build "$out/cmake" --target zembra bare_window

version=$(sed -n 's/^project(Zembra VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
site="$out/site"
rm -rf "$site"
mkdir -p "$site/fonts"
cp "$out/cmake/zembra.js" "$out/cmake/zembra.wasm" "$out/cmake/qtloader.js" "$site/"
cp "$src/web/index.html" "$src/web/page.js" "$src/assets/zembra-32.png" "$src/assets/zembra-128.png" "$site/"
cp "$src"/assets/fonts/*.otb "$site/fonts/"
# What the page fetches, with the sizes its progress bar counts.
python3 - "$site" <<'PY'
import json, os, sys
site = sys.argv[1]
strikes = sorted(os.listdir(os.path.join(site, "fonts")))
sizes = {"zembra.wasm": os.path.getsize(os.path.join(site, "zembra.wasm"))}
sizes.update({"fonts/" + f: os.path.getsize(os.path.join(site, "fonts", f)) for f in strikes})
with open(os.path.join(site, "files.json"), "w") as f:
    json.dump({"sizes": sizes, "strikes": strikes}, f, indent=1)
PY

# The benchmarks' peer: the bare window, in the same page.
bench="$out/bare-site"
rm -rf "$bench"
cp -r "$site" "$bench"
cp "$out/cmake/tests/web/bare_window.js" "$bench/zembra.js"
cp "$out/cmake/tests/web/bare_window.wasm" "$bench/zembra.wasm"

# The licences. The site as a whole is under the GPL version 3 (Qt's
# WebAssembly platform is GPL-3.0-only); our own code in it stays MIT. The
# strikes in fonts/ are a separate work under their own licence.
source_archive="zembra-$version-web-source.tar.gz"
cp "$src/LICENSE" "$site/LICENSE.txt"
cp /usr/share/common-licenses/GPL-3 "$site/COPYING.txt"
qt_dsc=$(ls "$qt"/source/qt6-base_*.dsc)
emscripten_dsc=$("$src/tools/release/package-sources.sh" emscripten "$(dpkg-query -W -f='${Version}' emscripten)" \
    /var/cache/zembra/sources)
wqy_dsc=$("$src/tools/release/strike-sources.sh" /var/cache/zembra/sources)
{
    echo "The faces in this folder are bitmap strikes of WenQuanYi Bitmap Song, a separate"
    echo "work from the game, which fetches them when it starts (without them it draws the"
    echo "outlines of its own Song face). They are under the GNU GPL version 2 with the font"
    echo "embedding exception, as follows; their complete source is in $source_archive,"
    echo "offered beside the site's ZIP."
    echo
    sed -n '/^zembra-song-12.otb/,/^------/p' "$src/assets/fonts/LICENSES.txt" | sed '$d'
    sed -n '/^WenQuanYi Bitmap Song: GNU General Public License version 2/,$p' "$src/assets/fonts/LICENSES.txt"
} >"$site/fonts/COPYING.txt"
{
    echo "Zembra in a web browser. zembra.wasm and zembra.js are Zembra's own code, under"
    echo "the MIT licence (LICENSE.txt), built with Emscripten $(dpkg-query -W -f='${Version}' emscripten) (Debian's"
    echo "$(basename "$emscripten_dsc" .dsc), whose runtime code is under the MIT and University of"
    echo "Illinois/NCSA licences) and statically linked with Qt $(basename "$qt" | cut -d- -f2) (Debian's"
    echo "$(basename "$qt_dsc" .dsc)). Qt's WebAssembly platform, which it contains, is available"
    echo "under the GNU GPL version 3 only (or a commercial licence), so the web build as a"
    echo "whole is distributed under the GNU GPL version 3 (COPYING.txt); our MIT code inside"
    echo "it stays MIT. qtloader.js is Qt's, under the GPL version 3. index.html and page.js"
    echo "are ours, under the MIT licence. The game carries fonts under the SIL Open Font"
    echo "License 1.1 and the Bitstream Vera licence. The bitmap faces in fonts/ are a"
    echo "separate work under the GNU GPL version 2 (fonts/COPYING.txt)."
    echo
    echo "Source: $source_archive, offered beside the site's ZIP, holds Zembra's tree at"
    echo "the commit the site was built from and the exact Debian source packages of Qt"
    echo "(qt6-base), of Emscripten and of the bitmap faces (xfonts-wqy). tools/web/build-qt.sh"
    echo "builds that Qt as used here, and tools/web/build.sh (make web) builds the site"
    echo "against it. The licences follow: Qt's copyright file (Qt and the libraries it"
    echo "bundles), Emscripten's, and the fonts'."
    for f in /usr/share/doc/libqt6core6t64/copyright /usr/share/doc/emscripten/copyright \
             "$src/assets/fonts/LICENSES.txt"; do
        printf '\n==================== %s ====================\n\n' "$(basename "$(dirname "$f")")/$(basename "$f")"
        cat "$f"
    done
} >"$site/THIRD-PARTY.txt"

# The site's ZIP, entry by entry with fixed dates and modes: the same tree
# gives the same bytes.
zip="$out/zembra-$version-web.zip"
python3 - "$zip" "$site" "zembra-$version-web" <<'PY'
import os, sys, zipfile
zip_path, site, folder = sys.argv[1:]
names = sorted(os.path.relpath(os.path.join(d, f), site) for d, _, fs in os.walk(site) for f in fs)
with zipfile.ZipFile(zip_path + ".part", "w") as z:
    for name in names:
        entry = zipfile.ZipInfo(folder + "/" + name, date_time=(2026, 1, 1, 0, 0, 0))
        entry.compress_type = zipfile.ZIP_DEFLATED
        entry.external_attr = 0o644 << 16
        with open(os.path.join(site, name), "rb") as f:
            z.writestr(entry, f.read(), compresslevel=9)
os.replace(zip_path + ".part", zip_path)
PY
python3 "$src/tools/release/source_archive.py" "$out/$source_archive" "zembra-$version-web-source" \
    "$(date -u -d 2026-01-01 +%s)" "$src" "$qt_dsc" "$emscripten_dsc" "$wqy_dsc"
for f in "$site/zembra.wasm" "$zip" "$out/$source_archive"; do
    printf '%s  %s bytes\n' "${f#/usr/src/zembra-out/}" "$(stat -c %s "$f")"
done
