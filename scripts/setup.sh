# Shared set-up of scripts/run and scripts/test (sourced, not run): installs
# the Debian packages the build needs when they are missing, then configures
# and builds. Each script has a build folder of its own (scripts/run build-run/,
# scripts/test build/, or $PELAGRUM_BUILD_DIR), so neither undoes the other.

PELAGRUM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and running the program need on Debian 12.
PELAGRUM_PACKAGES=(
    cmake
    ninja-build
    g++
    qt6-base-dev
    # Qt Linguist's lupdate and lrelease, which keep the program's
    # translations (translations/*.ts) up to date and compile them, and their
    # CMake functions.
    qt6-tools-dev
    qt6-l10n-tools
    # The measurement journal's database (Qt's SQLite driver).
    libqt6sql6-sqlite
    fonts-dejavu-core
    # Links open through xdg-open.
    xdg-utils
    # Qt's own texts (context menus, standard buttons) in Russian and English.
    qt6-translations-l10n
)

# What only the test suite needs besides.
PELAGRUM_TEST_PACKAGES=(
    libgtest-dev
    # The Windows way of opening links is tested with MinGW under Wine.
    g++-mingw-w64-x86-64
    wine64
    # The install tree is checked with the free desktop's validators.
    desktop-file-utils
    appstream
    # The tests under a real X server: a virtual X server, a window manager,
    # and XCB with its XTEST extension for the test's own clicks.
    xvfb
    openbox
    libxcb1-dev
    libxcb-xtest0-dev
)

# pelagrum_missing_packages PACKAGE...: prints those of the packages that are
# not installed, one a line.
pelagrum_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$package"
        fi
    done
}

pelagrum_install_packages() {
    local missing=()
    mapfile -t missing < <(pelagrum_missing_packages "$@")
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# pelagrum_build TARGET [CMAKE OPTION...]: builds TARGET ("all" for everything)
# in $PELAGRUM_BUILD_DIR. PELAGRUM_WERROR=ON in the environment makes every
# warning an error (CI does that).
pelagrum_build() {
    local target=$1
    shift
    pelagrum_install_packages "${PELAGRUM_PACKAGES[@]}"
    # Configuring again is quick when nothing changed, and applies new options.
    # Of CMake's status lines only the project's own are shown (what is left
    # out of the build, and why); warnings and errors come on stderr.
    local configure_log
    configure_log=$(mktemp)
    if ! cmake -S "$PELAGRUM_ROOT" -B "$PELAGRUM_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DPELAGRUM_WERROR="${PELAGRUM_WERROR:-OFF}" "$@" >"$configure_log"; then
        cat "$configure_log" >&2
        rm -f "$configure_log"
        return 1
    fi
    grep '^-- Pelagrum: ' "$configure_log" | sed 's/^-- //' >&2 || true
    rm -f "$configure_log"
    cmake --build "$PELAGRUM_BUILD_DIR" --parallel --target "$target"
}
