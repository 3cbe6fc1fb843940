# Shared by the commands at the top of the tree. Sourcing it changes to that folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    local section package missing=() as_root=()
    for section in "$@"; do
        for package in $(awk -v wanted="[$section]" '/^\[/ { on = $1 == wanted } on && /^[a-z]/' packages.txt); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --preset "$1" --parallel "${JOBS:-$(nproc)}" "${@:2}"
}
