#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command (default: `make test`) on a checkout of this tree inside a
# Debian 13 (trixie) root, as a newcomer on Debian 13 would run it. The root
# is made once per machine with debootstrap, from the archive this machine's
# own apt sources name, and cached outside the tree, as the Windows Qt is; the
# packages `make` installs in it stay there, so a later run only builds and
# tests. Runs as root (debootstrap, chroot and mounts), everything in a
# private mount namespace that goes when the command ends.
#   ZEMBRA_DEBIAN13_ROOT  the root folder (default: a folder under
#                         ~/.cache/zembra named by what makes it); a folder
#                         that is not empty and not a root this script made
#                         is refused, never removed
#   ZEMBRA_DEBIAN13_OUT   a folder of this machine's, seen inside the root as
#                         /usr/src/zembra-out, for what the command makes
# Caches made inside the root (the Qt for WebAssembly) live in this machine's
# $HOME/.cache/zembra/debian13-cache, seen inside as /var/cache/zembra, so
# that a new root finds them.
#   ZEMBRA_DEBIAN13_KEEP  1: the checkout stays from run to run, brought to
#                         this tree's state by git, so that files that did not
#                         change keep their times and a build there resumes
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mounts): run it with sudo" >&2; exit 1; }
archives=$("$src/tools/release/debian-archives.sh")
mirror=$(sed -n 1p <<<"$archives")
security=$(sed -n 2p <<<"$archives")
base_packages=git,make,ca-certificates,sudo
marker=.zembra-debian13-root
cache=$HOME/.cache/zembra

# How the root is made. Its text, with the archives, the packages and the
# machine's kind, names the cache, so that only a change to it makes a new
# root.
make_root=$(cat <<'MAKE'
command -v debootstrap >/dev/null || {
    echo "Installing debootstrap" >&2
    { apt-get update -qq && env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap; } >&2
}
echo "Making a Debian 13 root in $root from $mirror (a few minutes, once per machine)" >&2
[ -d "$root" ] && rm -rf --one-file-system "$root"
mkdir -p "$root"
touch "$root/$marker"
debootstrap --variant=minbase --include="$base_packages" trixie "$root" "$mirror" >&2
# The archives a default Debian 13 install reads, security updates included.
{
    echo "deb $mirror trixie main"
    echo "deb $mirror trixie-updates main"
    [ -z "$security" ] || echo "deb $security trixie-security main"
} >"$root/etc/apt/sources.list"
# Package scripts start no daemon in the root: nothing outlives the command.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
touch "$root/$marker.ready"
MAKE
)
key=$( (echo trixie "$mirror" "$security" "$base_packages"; uname -m; echo "$make_root") | sha256sum | cut -c1-12)
root=${ZEMBRA_DEBIAN13_ROOT:-$cache/debian-13-$key}
root=$(realpath -m "$root")
case "$root" in
    / | /bin | /boot | /dev | /etc | /home | /lib* | /proc | /root | /run | /sbin | /sys | /tmp | /usr | /var | "$HOME")
        echo "$0: refusing $root as a Debian 13 root" >&2; exit 1 ;;
esac
out=
if [ -n "${ZEMBRA_DEBIAN13_OUT:-}" ]; then
    mkdir -p "$ZEMBRA_DEBIAN13_OUT"
    out=$(cd "$ZEMBRA_DEBIAN13_OUT" && pwd)
fi

# The commit to check out, and what the work tree changes in tracked files.
commit=$(git -C "$src" rev-parse HEAD)
changes=$(mktemp)
trap 'rm -f "$changes"' EXIT
git -C "$src" diff --binary HEAD -- >"$changes"

# The rest in a private mount namespace: debootstrap's own mounts, and ours,
# go when it ends, however it ends, so that no removal can walk into them.
inside=$(cat <<'INSIDE'
set -euo pipefail
root=$1 mirror=$2 security=$3 base_packages=$4 marker=$5 src=$6 make_root=$7 cache=$8 commit=$9
changes=${10} out=${11} keep=${12}
shift 12
if [ ! -f "$root/$marker.ready" ]; then
    # Only a folder this script began, or an empty or missing one, is (re)made.
    if [ -d "$root" ] && [ -n "$(ls -A "$root")" ] && [ ! -f "$root/$marker" ]; then
        echo "refusing to use $root: it is not empty and holds no Debian 13 root of ours ($marker)" >&2
        exit 1
    fi
    eval "$make_root"
    # Roots this script made from an older recipe go; any other folder stays.
    for old in "$cache"/debian-13-*; do
        [ "$old" != "$root" ] && [ -d "$old" ] && [ ! -L "$old" ] && [ -f "$old/$marker" ] || continue
        echo "Removing the older Debian 13 root $old" >&2
        rm -rf --one-file-system "$old"
    done
fi

# A checkout of this tree's commit, with its changes to tracked files on
# top, as a clone would have them: git there names the tracked files.
copy="$root/usr/src/zembra"
if [ "$keep" != 1 ] || [ ! -d "$copy/.git" ]; then
    rm -rf --one-file-system "$copy"
    git -c safe.directory="$src" clone -q --no-local --no-checkout "$src" "$copy"
fi
git -c safe.directory="$src" -C "$copy" fetch -q "$src" "$commit"
git -C "$copy" checkout -q -f --detach "$commit"
git -C "$copy" clean -q -ffdx
[ ! -s "$changes" ] || git -C "$copy" apply --whitespace=nowarn "$changes"
git -C "$copy" remote remove origin 2>/dev/null || true
# The name server, as a new file: never written through a link in the root.
[ -d "$root/etc" ] && [ ! -L "$root/etc" ] || { echo "$root/etc is not a folder" >&2; exit 1; }
rm -f "$root/etc/resolv.conf"
(set -o noclobber; cat /etc/resolv.conf >"$root/etc/resolv.conf")

[ $# -gt 0 ] || set -- make test
echo "Debian 13:$(printf ' %q' "$@")" >&2
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/dev/shm"
mount -t tmpfs tmpfs "$root/tmp"
mkdir -p "$cache/debian13-cache" "$root/var/cache/zembra"
mount --bind "$cache/debian13-cache" "$root/var/cache/zembra"
if [ -n "$out" ]; then
    mkdir -p "$root/usr/src/zembra-out"
    mount --bind "$out" "$root/usr/src/zembra-out"
fi
cd /
exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=dumb sh -c 'cd /usr/src/zembra && exec "$@"' sh "$@"
INSIDE
)
unshare --mount --propagation private bash -c "$inside" bash "$root" "$mirror" "$security" "$base_packages" \
    "$marker" "$src" "$make_root" "$cache" "$commit" "$changes" "$out" "${ZEMBRA_DEBIAN13_KEEP:-0}" "$@"
