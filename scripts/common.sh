# Sourced by ./run and ./test: install what is missing, then configure and build.
set -euo pipefail

VELMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VELMORA_BUILD="${VELMORA_BUILD:-$VELMORA_ROOT/build}"
# Parallel compile jobs (all processors unless told otherwise).
VELMORA_JOBS="${VELMORA_JOBS:-$(nproc)}"
VELMORA_PACKAGES=(g++ cmake ninja-build ccache qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
                  xvfb xauth poppler-utils fonts-dejavu-core fonts-liberation)
# ./fuzz/run and .ci/run also need clang with libFuzzer (libclang-rt-dev holds
# libclang_rt.fuzzer) and llvm-symbolizer (llvm) for readable sanitizer reports.
VELMORA_FUZZ_PACKAGES=(clang libclang-rt-dev llvm)

# Every build (./test, the sanitized CI build, ./fuzz/run) compiles through
# ccache, so a compile done once on this machine is not done again by CI. Paths
# are hashed relative to the checkout and the working folder is left out of the
# hash, so a clone in another folder hits what this one stored. The cache
# folder is ccache's own default (or CCACHE_DIR).
export CCACHE_BASEDIR="$VELMORA_ROOT"
export CCACHE_NOHASHDIR=1
# The window and test programs compile with precompiled headers, which ccache
# caches only when told to overlook what it cannot see through them: macros
# and dates inside the header, and the header's own time, always newer than
# what it includes.
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# A precompiled header is a few hundred megabytes; its hash is kept by inode
# so that ccache reads it once per build, not once per file that uses it.
export CCACHE_INODECACHE=1

# Prints the cmake option that puts ccache in front of the compiler, when it is there.
velmora_launcher() {
    command -v ccache >/dev/null 2>&1 && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    return 0
}

# Installs what is missing of VELMORA_PACKAGES and of the packages named as
# arguments (./fuzz/run passes "${VELMORA_FUZZ_PACKAGES[@]}").
velmora_install_missing() {
    local missing=()
    for p in "${VELMORA_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
            echo "Missing packages (${missing[*]}); run as root or install them with apt-get." >&2
            exit 1
        fi
    fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

velmora_build() {
    # Configured when new, and once more for a folder made before it compiled
    # through ccache.
    local launcher
    launcher="$(velmora_launcher)"
    if [ ! -f "$VELMORA_BUILD/build.ninja" ] ||
       { [ -n "$launcher" ] && ! grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:.*=ccache$' "$VELMORA_BUILD/CMakeCache.txt"; }; then
        cmake -S "$VELMORA_ROOT" -B "$VELMORA_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher
    fi
    cmake --build "$VELMORA_BUILD" --parallel "$VELMORA_JOBS"
}
