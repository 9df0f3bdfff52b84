# Sourced by the project's scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Downloads and compiled dependencies outlive the clone.
export QUORRIX_CACHE_DIR=${QUORRIX_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quorrix-zk}
export CCACHE_DIR=$QUORRIX_CACHE_DIR/ccache CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1

fail() {
    echo "error: $*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this script needs Debian 12; elsewhere, use CMake as the README shows"

    local package missing=() sudo=()

    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done

    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "no sudo here; as root, run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi

    echo "Installing ${missing[*]}" >&2

    # An unreachable third-party source fails the update, but need not fail the install.
    "${sudo[@]}" apt-get -qq update >&2 || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}" >&2 \
        || fail "could not install; as root, run: apt-get install ${missing[*]}"
}

install_build_packages() {
    install_packages build-essential ca-certificates ccache cmake ninja-build pkg-config \
        juce-modules-source fst-dev libxcomposite-dev libxcursor-dev fonts-dejavu-core \
        googletest libbenchmark-dev

    # The fonts come through npm, which other packagings of Node.js bring along.
    command -v npm >/dev/null || install_packages npm
}

install_display_packages() {
    install_packages xvfb openbox xdotool x11-utils
}

# build PRESET [TARGET]...: configures and builds in build/PRESET, and shows the log only on failure.
build() {
    local preset=$1 folder=$root/build/$1
    shift

    [[ -f $folder/build.ninja ]] || echo "Building $preset; the first time takes a few minutes" >&2
    mkdir -p "$folder"

    {
        { [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"; } \
            && cmake --build "$folder" --parallel "$(nproc)" --target "${@:-all}"
    } >"$folder/build.log" 2>&1 || {
        tail -n 100 "$folder/build.log" >&2
        fail "the $preset build failed; see $folder/build.log"
    }
}
