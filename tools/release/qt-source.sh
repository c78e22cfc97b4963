#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches Debian's qt6-base source package, of the version of the installed
# qt6-base-dev (whose host tools build it), into WORK/source (apt checks its
# checksums), unpacks it into WORK/qt6-base with the given patches applied,
# and prints that folder. A later run finds it there. WORK stays after a
# failure, so that a second run resumes the build where it stopped; the
# caller removes it once Qt is installed, keeping the source package beside
# the installed Qt, for the download's source archive.
# Usage: tools/release/qt-source.sh WORK [PATCH ...]
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$1
shift
mkdir -p "$work"
dsc=$("$src/tools/release/apt-source.sh" qt6-base "$(dpkg-query -W -f='${Version}' qt6-base-dev)" "$work/source")
qtsrc="$work/qt6-base"
if [ ! -d "$qtsrc" ]; then
    rm -rf "$qtsrc.part"
    dpkg-source -x "$dsc" "$qtsrc.part" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log" >&2; exit 1; }
    for p in "$@"; do
        patch -d "$qtsrc.part" -p1 --no-backup-if-mismatch <"$p" >>"$work/unpack.log" 2>&1 \
            || { cat "$work/unpack.log" >&2; exit 1; }
    done
    mv "$qtsrc.part" "$qtsrc"
fi
echo "$qtsrc"
