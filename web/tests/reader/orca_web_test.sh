#!/usr/bin/env bash
# The web site heard through the real screen reader in a real browser (see
# testing/orca_session.sh): the site served on 127.0.0.1, the browser on the virtual desktop with a
# fresh profile, and orca_web_test.py working the drill with keys alone, Orca in its default
# settings (browse mode, as it starts on a web page).
# Usage: orca_web_test.sh chromium|firefox SITE-FOLDER
set -euo pipefail

browser="${1:?usage: $0 chromium|firefox site-folder}"
site="$(realpath "${2:?usage: $0 chromium|firefox site-folder}")"
here="$(cd "$(dirname "$0")" && pwd)"
testing="$here/../../../testing"
source "$testing/orca_session.sh"
own_session "$@"
source "$testing/script_kit.sh"
start_orca

/usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "port" "$work/server.log" && break; sleep 0.05; done
port="$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | head -n 1)"
url="http://127.0.0.1:$port/"

# The same site with its module missing, on a server of its own: the failure heard.
mkdir -p "$work/broken"
cp -r "$site/." "$work/broken/"
rm "$work/broken/card-drill.wasm"
/usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$work/broken" 0 >"$work/broken.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "port" "$work/broken.log" && break; sleep 0.05; done
broken_port="$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/broken.log" | head -n 1)"
export BROKEN_URL="http://127.0.0.1:$broken_port/"

case "$browser" in
chromium)
    # Root may not use the sandbox; nothing beyond the page is asked for.
    sandbox=()
    [[ "$(id -u)" -ne 0 ]] || sandbox=(--no-sandbox)
    # A Japanese page in a browser that speaks English offers a translation: not here.
    mkdir -p "$work/profile/Default"
    printf '{"translate":{"enabled":false}}\n' >"$work/profile/Default/Preferences"
    chromium "${sandbox[@]}" --user-data-dir="$work/profile" --no-first-run \
        --no-default-browser-check --disable-background-networking --disable-component-update \
        --disable-sync --disable-gpu --password-store=basic --force-renderer-accessibility \
        --window-size=900,700 --test-type "$url" >"$work/browser.log" 2>&1 &
    ;;
firefox)
    # No welcome, update or telemetry page of its own beside the site, and no new tab made ready
    # in the background: its "Finished loading New Tab" would take Orca away from the site.
    mkdir -p "$work/profile"
    cat >"$work/profile/user.js" <<'PREFS'
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.enabled", false);
user_pref("app.normandy.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("browser.safebrowsing.update.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("browser.newtab.preload", false);
user_pref("browser.newtabpage.enabled", false);
PREFS
    GNOME_ACCESSIBILITY=1 firefox-esr --no-remote --profile "$work/profile" --width 900 \
        --height 700 "$url" >"$work/browser.log" 2>&1 &
    ;;
*)
    echo "unknown browser: $browser" >&2
    exit 2
    ;;
esac
pids+=($!)

status=0
BROWSER="$browser" PYTHONPATH="$testing" /usr/bin/python3 "$here/orca_web_test.py" || status=$?
if [[ "$status" -ne 0 || -n "${CARD_DRILL_SHOW_SPEECH:-}" ]]; then
    echo "--- all Orca spoke:" >&2
    cat "$SPOKEN" >&2
fi
exit "$status"
