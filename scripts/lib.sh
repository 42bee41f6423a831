# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# shellcheck shell=bash

project_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

install_missing_packages() {
    local wanted missing=()
    while read -r wanted; do
        [[ -z "$wanted" || "$wanted" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$wanted" 2>/dev/null | grep -q "ok installed" || missing+=("$wanted")
    done <"$project_root/scripts/packages.txt"
    ((${#missing[@]} == 0)) && return 0

    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_preset() {
    local preset="$1"
    cd "$project_root"
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)"
}

# The web face: the core compiled to WebAssembly (preset web, into build-web/) and the site put
# together in build-web/site/.
build_web_site() {
    cd "$project_root"
    # Debian's emscripten keeps its prebuilt system libraries where a build may not write: the
    # build gets a copy of its own.
    if [[ ! -d build-web/em-cache ]]; then
        mkdir -p build-web
        cp -r "$(em-config CACHE)" build-web/em-cache
    fi
    build_preset web
    "$project_root/web/build_site.sh"
}
