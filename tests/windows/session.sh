#!/bin/sh
# SPDX-License-Identifier: MIT
# The fixtures of the cross-built tests under wine, in the folder STATE:
#   session.sh prefix STATE    a fresh wine prefix, whose programs all run in one
#                              virtual desktop (which draws Windows' own frames)
#   session.sh display STATE   a private X server for the window tests
#   session.sh end STATE       ends wine's server and that X server
set -eu
what=$1 state=$2
wine=${ZEMBRA_WINE:-wine}
wineserver=${ZEMBRA_WINESERVER:-wineserver}
export WINEPREFIX="$state/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$state"
case $what in
prefix)
    # Setting a prefix up takes a while; a prefix from an earlier run is kept.
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        "$wine" wineboot --init >/dev/null 2>&1 || true
        "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    fi
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    test -f "$WINEPREFIX/system.reg"
    ;;
display)
    rm -f "$state/display"
    # Detached, with no descriptor of ctest's: ctest waits for those to close.
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$state/display" </dev/null >/dev/null 2>&1 &
    echo $! >"$state/xvfb.pid"
    # Should ctest stop before its last fixture runs (interrupted, killed),
    # a watcher ends this X server and wine's server as ctest goes.
    setsid sh -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done
                  kill "$2" 2>/dev/null; WINEPREFIX="$3" "$4" -k 2>/dev/null' \
        watcher "$PPID" "$(cat "$state/xvfb.pid")" "$WINEPREFIX" "$wineserver" </dev/null >/dev/null 2>&1 &
    echo $! >"$state/watcher.pid"
    for _ in $(seq 100); do [ -s "$state/display" ] && exit 0; sleep 0.1; done
    echo "the X server did not start" >&2
    exit 1
    ;;
end)
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    for pid in xvfb watcher; do
        [ -f "$state/$pid.pid" ] && kill "$(cat "$state/$pid.pid")" 2>/dev/null || true
    done
    rm -f "$state/display" "$state/xvfb.pid" "$state/watcher.pid"
    ;;
*)
    echo "usage: session.sh prefix|display|end STATE" >&2
    exit 2
    ;;
esac
