#!/usr/bin/env bash
# The real program heard through the real screen reader: Orca with a fresh profile, in a virtual X
# server with its own session bus and AT-SPI registry, speaking through speech-dispatcher into a
# file (its generic module runs a command for each text instead of a synthesizer).
# orca_test.py works the drill with keys alone and judges what was spoken.
# Usage: orca_test.sh PATH/TO/card-drill
set -euo pipefail

program="$(realpath "${1:?usage: $0 path/to/card-drill}")"
here="$(cd "$(dirname "$0")" && pwd)"
if [[ -z "${CARD_DRILL_IN_SESSION_BUS:-}" ]]; then
    exec env CARD_DRILL_IN_SESSION_BUS=1 dbus-run-session -- "$0" "$@" 2> >(grep -v "fd limit\|dbus-daemon\[" >&2)
fi

unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
source "$here/../../testing/script_kit.sh"
start_virtual_desktop
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

# A fresh profile for Orca and speech-dispatcher, and a sound device that plays nothing.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
export SPOKEN="$work/spoken.txt"
: >"$SPOKEN"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
CONF
# Each text Orca has spoken, one line each.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $SPOKEN"
AddVoice "en" "MALE1" "en"
AddVoice "ja" "MALE1" "ja"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
CONF

orca --replace >"$work/orca.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do grep -q "Screen reader on" "$SPOKEN" && break; sleep 0.05; done
grep -q "Screen reader on" "$SPOKEN" || { echo "FAILED: Orca did not start" >&2; cat "$work/orca.log" >&2; exit 1; }

# Qt turns its AT-SPI bridge on because a screen reader runs, as on a learner's desktop.
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

status=0
/usr/bin/python3 "$here/orca_test.py" || status=$?
if [[ "$status" -ne 0 ]]; then
    echo "--- all Orca spoke:" >&2
    cat "$SPOKEN" >&2
fi
exit "$status"
