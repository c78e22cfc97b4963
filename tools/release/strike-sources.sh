#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches into FOLDER what the source archives carry for the bitmap strikes
# under assets/fonts/, and prints its path: Debian's xfonts-wqy source
# package (the BDF strikes) of the version they were made from; where the
# machine's archive does not serve that source, the binary package of that
# version, whose PCF files are the strikes' very input. Either is kept in
# FOLDER, and so is the archive's answer: a later run needs no network. An
# archive that cannot be reached is an error, never taken for "not served".
# Usage: tools/release/strike-sources.sh FOLDER
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
folder=$(cd "$1" && pwd)
version=$("$src/tools/release/strike-source-version.sh")
status=0
"$src/tools/release/apt-source.sh" xfonts-wqy "$version" "$folder/source" 2>"$folder/source.log" || status=$?
case $status in
0) exit 0 ;;
3) ;;
*)
    cat "$folder/source.log" >&2
    echo "could not fetch the source of the bitmap strikes (xfonts-wqy $version): no release without it" >&2
    exit 1
    ;;
esac
echo "the archive serves no source of xfonts-wqy $version (see $folder/source.log): its binary package instead" >&2
deb="$folder/xfonts-wqy_${version#*:}_all.deb"
if [ ! -f "$deb" ]; then
    # Downloaded by apt's sandbox user, into a folder it can reach.
    download=$(mktemp -d)
    trap 'rm -rf "$download"' EXIT
    chmod 755 "$download"
    if [ "$(id -u)" -eq 0 ] && getent passwd _apt >/dev/null; then
        chown _apt "$download"
    fi
    if ! (cd "$download" && apt-get download -qq "xfonts-wqy=$version") >"$folder/download.log" 2>&1 ||
            grep -q unsandboxed "$folder/download.log"; then
        cat "$folder/download.log" >&2
        echo "could not fetch the binary package xfonts-wqy $version" >&2
        exit 1
    fi
    mv "$download/$(basename "$deb")" "$deb.part"
    mv "$deb.part" "$deb"
fi
echo "$deb"
