# Shared by the scripts here and by .ci/run, which source it.

set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

fail() {
    echo "$*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "There is no sudo here. As root, run: $*"
    fi
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# install_packages NAME...: installs those that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. The build needs your system's counterparts of: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
        fail "Some packages are missing, and there is no sudo here. As root, run:
apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    fi
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq || echo "Could not refresh the package lists; trying those that are here." >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# install_listed FILE...: the same for the packages that these files in scripts/ list.
install_listed() {
    local packages
    mapfile -t packages < <(cd "$root/scripts" && grep -hvE '^(#|$)' "$@")
    install_packages "${packages[@]}"
}

# One compiler for each core, but no more than the memory holds at a gigabyte each.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET [CMAKE_BUILD_OPTION...]
build() (
    cd "$root"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --parallel "$(build_jobs)" --preset "$@"
)

# run_tests PRESET [CTEST_OPTION...]
run_tests() (
    cd "$root"
    ctest --parallel "$(build_jobs)" --preset "$@"
)
