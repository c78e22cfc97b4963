#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches into FOLDER what a source archive carries for one Debian package
# of an exact version, and prints its path: the source package's .dsc; where
# the machine's archive does not serve that source, the binary package of
# that version, whose files are what our download was made from. Either is
# kept in FOLDER, and so is the archive's answer: a later run needs no
# network. An archive that cannot be reached is an error, never taken for
# "not served".
# Usage: tools/release/package-sources.sh PACKAGE VERSION FOLDER
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 PACKAGE VERSION FOLDER" >&2; exit 2; }
src=$(cd "$(dirname "$0")/../.." && pwd)
package=$1 version=$2
mkdir -p "$3"
folder=$(cd "$3" && pwd)
log="$folder/$package.source.log"
status=0
"$src/tools/release/apt-source.sh" "$package" "$version" "$folder/source" 2>"$log" || status=$?
case $status in
0) exit 0 ;;
3) ;;
*)
    cat "$log" >&2
    echo "could not fetch the source of $package $version: no release without it" >&2
    exit 1
    ;;
esac
echo "the archive serves no source of $package $version (see $log): its binary package instead" >&2
deb=$(ls "$folder/${package}_${version#*:}"_*.deb 2>/dev/null | head -n 1 || true)
if [ -z "$deb" ]; then
    # Downloaded by apt's sandbox user, into a folder it can reach.
    download=$(mktemp -d)
    trap 'rm -rf "$download"' EXIT
    chmod 755 "$download"
    if [ "$(id -u)" -eq 0 ] && getent passwd _apt >/dev/null; then
        chown _apt "$download"
    fi
    if ! (cd "$download" && apt-get download -qq "$package=$version") >"$folder/$package.download.log" 2>&1 ||
            grep -q unsandboxed "$folder/$package.download.log"; then
        cat "$folder/$package.download.log" >&2
        echo "could not fetch the binary package $package $version" >&2
        exit 1
    fi
    fetched=$(ls "$download"/*.deb)
    mv "$fetched" "$folder/$(basename "$fetched").part"
    deb="$folder/$(basename "$fetched")"
    mv "$deb.part" "$deb"
fi
echo "$deb"
