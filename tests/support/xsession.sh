# Sourced, not run: starts a private X server (no window manager) on a free display for the
# scripts that run the real program, optionally with a private session bus that carries the
# accessibility bus, and stops it all when the sourcing script exits.
#   xsession_start WIDTHxHEIGHTxDEPTH   Xvfb, DISPLAY, XDG_RUNTIME_DIR; scratch in $xsession_work
#   xsession_atspi SECONDS check.py ARGS...   the Python check on the session and accessibility
#                                             buses, with this folder on its import path

xsession_support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
xsession_work=
xsession_xvfb_pid=

xsession_stop() {
    if [ -n "$xsession_xvfb_pid" ]; then
        kill "$xsession_xvfb_pid" 2>/dev/null || true
        wait "$xsession_xvfb_pid" 2>/dev/null || true
    fi
    [ -z "$xsession_work" ] || rm -rf "$xsession_work"
}

xsession_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/deps.sh" >&2; exit 1; }
    done
}

xsession_start() {
    xsession_require Xvfb
    xsession_work=$(mktemp -d)
    trap xsession_stop EXIT
    # Xvfb picks a free display itself and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset \
        3>"$xsession_work/display" 2>"$xsession_work/xvfb.log" &
    xsession_xvfb_pid=$!
    local _
    for _ in $(seq 100); do
        [ -s "$xsession_work/display" ] && break
        kill -0 "$xsession_xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$xsession_work/display" ] || {
        echo "Xvfb did not start" >&2
        cat "$xsession_work/xvfb.log" >&2
        exit 1
    }
    DISPLAY=:$(head -n 1 "$xsession_work/display")
    export DISPLAY
    export XDG_RUNTIME_DIR=$xsession_work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# A private session bus; the accessibility bus and its registry start on demand inside it.
# Their routine start-up chatter is left out of the log.
xsession_atspi() {
    local seconds=$1 script
    script=$(readlink -f "$2")
    shift 2
    xsession_require xdotool dbus-run-session
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export PYTHONPATH=$xsession_support${PYTHONPATH:+:$PYTHONPATH}
    timeout "$seconds" dbus-run-session -- /usr/bin/python3 "$script" "$@" \
        > >(xsession_quiet) 2> >(xsession_quiet >&2)
}

xsession_quiet() {
    grep -v -e 'Failed to set fd limit' -e 'ctivat' -e 'SpiRegistry daemon' || true
}
