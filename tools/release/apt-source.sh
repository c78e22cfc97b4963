#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches one exact Debian source package (its .dsc and the files it names,
# which apt checks against the archive's signed lists) into a folder, through
# a private source list made from the machine's own binary sources: the
# system's apt configuration stays as it is, and a machine behind a mirror
# of its own gets the source from that mirror. Prints the path of the .dsc.
#
# The network is asked once per machine: the source indices are kept in a
# cache keyed by the machine's apt sources, and so is either answer, the
# files or the archive's "not served" (404 for the package's files, or no
# such version in fresh indices). Failing to reach the archive is no answer:
# it is an error. Downloads run in apt's sandbox, as _apt, in folders _apt
# can reach.
#
# Usage: tools/release/apt-source.sh PACKAGE VERSION FOLDER
# Exit status: 0 fetched (or cached), 3 the archive does not serve it,
# anything else an error (the archive not reached, say).
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 PACKAGE VERSION FOLDER" >&2; exit 2; }
package=$1 version=$2
mkdir -p "$3"
folder=$(cd "$3" && pwd)
dsc="$folder/${package}_${version#*:}.dsc"
stamp="$folder/.${package}_${version#*:}.complete"
if [ -f "$stamp" ] && [ -f "$dsc" ]; then
    echo "$dsc"
    exit 0
fi

apt=$(mktemp -d)
trap 'rm -rf "$apt"' EXIT
chmod 755 "$apt"
mkdir -p "$apt/etc/sources.list.d" "$apt/download"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/etc/sources.list"
else
    : >"$apt/etc/sources.list"
fi
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/etc/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb /deb-src /p' "$f" >"$apt/etc/sources.list.d/$(basename "$f")"
done
key=$(cd "$apt/etc" && find . -type f -print0 | sort -z | xargs -0 cat | sha256sum | cut -c1-12)
not_served="$folder/.${package}_${version#*:}.not-served-$key"
if [ -f "$not_served" ]; then
    echo "the archive of these apt sources serves no source of $package $version (remembered in $not_served)" >&2
    exit 3
fi

# The indices, kept between runs. apt works on a copy in a folder _apt can
# reach (a home folder is closed to it) and the cache takes the result.
indices="${XDG_CACHE_HOME:-$HOME/.cache}/zembra/apt-source-indices-$key"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
options=(-o Dir::Etc::SourceList="$apt/etc/sources.list" -o Dir::Etc::SourceParts="$apt/etc/sources.list.d"
         -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache")
if [ "$(id -u)" -eq 0 ] && getent passwd _apt >/dev/null; then
    chown _apt "$apt/download"
fi
# A failure to reach the archive, as apt words it.
unreachable='Temporary failure resolving|Could not resolve|Could not connect|Connection failed|Network is unreachable|Connection timed out'
in_sandbox() {
    if grep -q unsandboxed "$1"; then
        cat "$1" >&2
        echo "apt worked outside its sandbox" >&2
        exit 1
    fi
}
update() {
    if ! apt-get "${options[@]}" update -qq >"$apt/update.log" 2>&1 || grep -Eq "$unreachable" "$apt/update.log" ||
            ! ls "$apt/lists/"*_Sources* >/dev/null 2>&1; then
        cat "$apt/update.log" >&2
        echo "could not fetch the source indices of these apt sources: is the archive reachable?" >&2
        exit 1
    fi
    in_sandbox "$apt/update.log"
    rm -rf "$indices.part"
    mkdir -p "$indices.part"
    find "$apt/lists" -maxdepth 1 -type f ! -name lock -exec cp -p {} "$indices.part/" \;
    rm -rf "$indices"
    mv "$indices.part" "$indices"
}
fresh=false
if [ -d "$indices" ]; then
    cp -p "$indices/"* "$apt/lists/"
else
    update
    fresh=true
fi

# Which version the indices know: an unknown one is asked of fresh indices
# once, and then it is the archive's answer.
known() {
    apt-cache "${options[@]}" showsrc --only-source "$package" 2>/dev/null | grep -qxF "Version: $version"
}
if ! known && ! $fresh; then
    update
fi
remember_not_served() {
    cat >"$not_served"
    echo "the archive of these apt sources serves no source of $package $version (see $not_served)" >&2
    exit 3
}
if ! known; then
    remember_not_served <<<"no version $version of the source package $package in the indices"
fi
if ! (cd "$apt/download" && apt-get "${options[@]}" source --download-only -qq "$package=$version") \
        >"$apt/source.log" 2>&1; then
    # The archive's own answer that it has not got the files, where it was
    # reached and nothing else went wrong.
    if grep -q '^E: Failed to fetch .* 404 ' "$apt/source.log" && ! grep -Eq "$unreachable" "$apt/source.log"; then
        remember_not_served <"$apt/source.log"
    fi
    cat "$apt/source.log" >&2
    echo "could not fetch the source package $package $version: is the archive reachable?" >&2
    exit 1
fi
in_sandbox "$apt/source.log"
find "$apt/download" -maxdepth 1 -type f -exec mv -f {} "$folder/" \;
[ -f "$dsc" ] || { echo "apt-get gave no $dsc" >&2; exit 1; }
touch "$stamp"
echo "$dsc"
