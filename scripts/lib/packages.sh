# shellcheck shell=bash
# The Debian packages that Vesk needs, and a function that installs the missing ones.
# An entry "a|b" is satisfied by either package; the first that apt knows is installed.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev qtkeychain-qt6-dev libsecret-1-0
    libsqlitecpp-dev libsqlite3-dev 'libboost-json1.81-dev|libboost-json-dev' zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good qt6-translations-l10n ca-certificates openssl
    fonts-liberation fonts-dejavu-core fonts-paratype
)

# For driving the real program in a window, and listening to it.
WINDOW_PACKAGES=(xvfb xdotool openbox wmctrl imagemagick sqlite3 pulseaudio pulseaudio-utils)

# A sound server of their own, through which the tests play music to nowhere.
TEST_PACKAGES=(pulseaudio)

LINT_PACKAGES=(clang-format)

# A clang before 16 cannot compile the ranges of libstdc++, nor its clang-tidy read them.
FUZZ_PACKAGES=(clang-19 libclang-rt-19-dev llvm-19)
TIDY_PACKAGES=(clang-tidy-19)

BAKE_PACKAGES=(
    python3 python3-pil python3-numpy python3-fonttools librsvg2-bin
    abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-base
    fonts-oldstandard fonts-paratype fonts-liberation fonts-dejavu-core
)

is_installed() {
    local package
    for package in ${1//|/ }; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] && return 0
    done
    return 1
}

first_available() {
    local package
    for package in ${1//|/ }; do
        [[ -n $(apt-cache madison "$package") ]] && break
    done
    echo "$package"
}

# "a|b" reads "a or b".
readable() {
    local entry text=
    for entry in "$@"; do
        text+="${text:+, }${entry//|/ or }"
    done
    echo "$text"
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt, so Vesk installs nothing. It needs these Debian packages or their equivalents:"
        echo "  $(readable "$@")"
        return 0
    fi

    local entry missing=() chosen=() sudo=()
    for entry in "$@"; do
        is_installed "$entry" || missing+=("$entry")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Vesk needs these packages, and installing them needs root or sudo: $(readable "${missing[@]}")"
            return 0
        fi
        sudo=(sudo)
        echo "Installing with sudo the missing packages: $(readable "${missing[@]}")"
    else
        echo "Installing the missing packages: $(readable "${missing[@]}")"
    fi
    "${sudo[@]}" apt-get update -qq
    for entry in "${missing[@]}"; do
        chosen+=("$(first_available "$entry")")
    done
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${chosen[@]}"
}
