# Sourced by the tests that listen to Orca: a virtual X server, a session bus of its own, the
# AT-SPI registry, and Orca with a fresh profile speaking through speech-dispatcher into a file
# (its generic module runs a command for each text instead of a synthesizer). Speech-dispatcher
# keeps Debian's stock settings otherwise, its symbol dictionaries included, so punctuation is
# spoken as a learner's machine speaks it.
#
# The script that sources it first calls `own_session "$@"`: it runs again in a process-number
# space of its own with its own session bus, so this Orca sees no other Orca of the user (Orca
# refuses to start beside one) and no other Orca can see it; nothing outside is touched.
#
# CARD_DRILL_ORCA_DEBUG=FILE has Orca write its debug record (every event, and what it did with
# it) to FILE: where Orca said nothing, that record says why.
# shellcheck shell=bash

own_session() {
    if [[ -z "${CARD_DRILL_OWN_PIDS:-}" ]]; then
        local as_root=()
        [[ "$(id -u)" -eq 0 ]] || as_root=(--user --map-root-user)
        local own=(unshare "${as_root[@]}" --pid --fork --mount-proc)
        if ! "${own[@]}" true 2>/dev/null; then
            # No namespaces here: Orca runs beside the user's processes, where it refuses to start
            # if another Orca of the user runs (the test then fails; nothing is replaced).
            echo "note: no process-number space of its own here; Orca runs in the user's" >&2
            own=()
        fi
        # Errors are passed on from outside: inside, everything ends with the script.
        exec env CARD_DRILL_OWN_PIDS=1 "${own[@]}" "$0" "$@" \
            2> >(grep -v "fd limit\|dbus-daemon\[\|ignoring unknown child" >&2)
    fi
    if [[ -z "${CARD_DRILL_IN_SESSION_BUS:-}" ]]; then
        exec env CARD_DRILL_IN_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
    fi
}

# Starts the desktop, the registry and Orca; exports SPOKEN, the file of what Orca spoke.
start_orca() {
    unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON LANGUAGE LC_ALL
    # A Japanese pupil's session: Orca speaks Japanese, and speech-dispatcher reads symbols so.
    export LANG=ja_JP.UTF-8
    start_virtual_desktop
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    pids+=($!)

    # A fresh profile for Orca and speech-dispatcher, and a sound device that plays nothing.
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" \
        "$XDG_CACHE_HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    export SPOKEN="$work/spoken.txt"
    : >"$SPOKEN"
    {
        grep -v '^Include' /etc/speech-dispatcher/speechd.conf
        printf 'AudioOutputMethod "alsa"\n'
        printf 'AddModule "capture" "sd_generic" "capture.conf"\nDefaultModule capture\n'
    } >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    # Each text Orca has spoken, one line each.
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $SPOKEN"
AddVoice "en" "MALE1" "en"
AddVoice "ja" "MALE1" "ja"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
CONF

    orca ${CARD_DRILL_ORCA_DEBUG:+--debug-file="$CARD_DRILL_ORCA_DEBUG"} >"$work/orca.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do grep -q "Screen reader on" "$SPOKEN" && break; sleep 0.05; done
    grep -q "Screen reader on" "$SPOKEN" ||
        { echo "FAILED: Orca did not start" >&2; cat "$work/orca.log" >&2; return 1; }
}
