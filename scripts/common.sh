# SPDX-License-Identifier: MIT
# Shared by scripts/run and scripts/test: installs what a fresh Debian or Ubuntu machine lacks,
# then configures (once) and builds incrementally.
set -euo pipefail

LUMIVAR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LUMIVAR_BUILD="${LUMIVAR_BUILD:-$LUMIVAR_ROOT/build}"

# Packages the build needs; callers append their own. Keeping the display awake on Wayland takes
# libwayland-client with wayland-scanner, the protocols, and Qt's private Gui headers; the update
# check libcurl (OpenSSL's flavour); the X11 window manager hints libxcb and xcb-icccm (found
# with pkg-config); DDC/CI for external monitors' brightness libddcutil (optional, loaded at need).
LUMIVAR_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-tools-dev-tools
    qt6-l10n-tools qt6-translations-l10n libgl-dev libvulkan-dev
    libwayland-dev wayland-protocols qt6-base-private-dev libcurl4-openssl-dev pkgconf
    libxcb1-dev libxcb-icccm4-dev libddcutil-dev libglib2.0-dev)

lumivar_install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends \
        "${missing[@]}"
}

lumivar_build() {
    if [ ! -f "$LUMIVAR_BUILD/CMakeCache.txt" ]; then
        cmake -S "$LUMIVAR_ROOT" -B "$LUMIVAR_BUILD" -G Ninja -DLUMIVAR_WERROR=ON "$@"
    fi
    cmake --build "$LUMIVAR_BUILD"
}
