#!/usr/bin/env bash
# Puts the web site together in build-web/site/ from the WebAssembly build in build-web/: the page
# and its script (the page's modules bundled), the module, the program's font cut down to its
# characters, the card pictures, the icon and the licences; the menu's first frame written into the
# page; then a service worker that keeps exactly these files. Static files only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-web"
site="$build/site"
rm -rf "$site"
mkdir -p "$site/cards"

cp "$root"/web/site/{index.html,worksheet.html,results.html,manifest.webmanifest} "$site/"
# Each page's script with the modules it imports, in one file: on a slow network every module
# fetched after the one that names it would cost the page a round trip before the menu. Minified:
# 19 KB against 33 KB as written, which keeps the site within its size.
# The kept libraries the pages bundle, as web/vendor's lockfile pins them.
if ! (cd "$root/web/vendor" && npm ls --silent >/dev/null 2>&1); then
    (cd "$root/web/vendor" && npm ci --no-audit --no-fund)
fi
# Marked for compiling whole: the engine that reads the mark compiles every function of it while
# the file streams in, off the page's thread, and not each one on its first call during the start.
compile_whole='//# allFunctionsCalledOnLoad'
esbuild "$root/web/site/face.js" --bundle --format=esm --minify --charset=utf8 --log-level=warning \
    --banner:js="$compile_whole" --external:./qr.js --outfile="$site/face.js"
# The teachers' pages, minified as well: nothing of them stands before a pupil's menu.
for script in worksheet.js results.js; do
    esbuild "$root/web/site/$script" --bundle --format=esm --minify --charset=utf8 \
        --external:./qr_reader.js --log-level=warning --outfile="$site/$script"
done
# The kept QR libraries, each in a file of its own: the closing screen's writer, asked for only
# when a run ends (none of it stands before the menu), and the teacher's camera's reader, asked
# for only when the teacher's page turns its camera on.
for script in qr.js qr_reader.js; do
    NODE_PATH="$root/web/vendor/node_modules" esbuild "$root/web/site/$script" --bundle --format=esm \
        --minify --charset=utf8 --log-level=warning --outfile="$site/$script"
done
# The style sheets with the prefixes that the browsers on web/style's list still need.
if [[ ! -d "$root/web/style/node_modules/autoprefixer" ]] || ! (cd "$root/web/style" && npm ls --silent >/dev/null 2>&1); then
    (cd "$root/web/style" && npm ci --no-audit --no-fund)
fi
for sheet in style.css window.css teacher.css worksheet.css results.css; do
    node "$root/web/style/build_css.mjs" "$root/web/site/$sheet" "$site/$sheet"
done
# The module's loader, marked as the page's script is.
{ echo "$compile_whole"; cat "$build/card-drill.js"; } >"$site/card-drill.js"
cp "$build/card-drill.wasm" "$site/"
for face in "$root"/assets/cards/{minus5,minus4,minus3,minus2,minus1,joker,plus1,plus2,plus3,plus4,plus5}.svg; do
    cp "$face" "$site/cards/"
done
cp "$root/assets/cards/icon.svg" "$site/icon.svg"
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$root/assets/cards/icon.svg" -o "$site/icon-$size.png"
done

# The font: IPAPGothic renamed and cut down, under its own licence, which goes along.
/usr/bin/python3 "$root/web/font/make_font.py" /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf \
    "$site/card-drill-gothic.woff2" "$site/font-metrics.json" "$root/core" "$root/web/site"
awk '/IPA Font License Agreement v1.0/ {on = 1} /^License: / && on > 1 {exit} on {on++; print}' /usr/share/doc/fonts-ipafont-gothic/copyright |
    sed 's/^ //; s/^\.$//' >"$site/IPA_Font_License_Agreement_v1.0.txt"
cp "$root/LICENSE" "$site/LICENSE.txt"
cp "$root/web/vendor/node_modules/lean-qr/LICENSE" "$site/LICENSE-lean-qr.txt"
cp "$root/web/vendor/node_modules/jsqr/LICENSE" "$site/LICENSE-jsqr.txt"

# The menu's first frame written into the page by the core itself: it stands before any script runs.
node "$root/web/write_first_frame.mjs" "$site"

# The service worker keeps exactly this build: every file with its digest.
read -r build_name kept_bytes < <(/usr/bin/python3 "$root/web/write_worker.py" "$site" "$root/web/site/sw.js")

# The release a school hosts: the same files in one archive named by the program's version.
version=$(sed -n 's/^project(card_drill VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
/usr/bin/python3 "$root/web/archive_site.py" "$site" "$build/card-drill-site-$version.zip" "card-drill-site-$version"
all_kb=$(find "$site" -type f -printf "%s\n" | awk '{s += $1} END {printf "%.0f", s / 1024}')
echo "The site is in $site ($all_kb KB in all, $((kept_bytes / 1024)) KB of them kept on a pupil's device; build $build_name)"
