# Shared by ./play, ./test and .ci/run (sourced, not run): installs the Debian
# packages listed in tools/packages.txt when some are missing, and configures
# and builds a CMake/Ninja build folder. tools/make-media.sh uses it for its
# own list.

GAME_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Parallel jobs of builds and ctest: every core unless GAME_JOBS says otherwise.
GAME_JOBS="${GAME_JOBS:-$(nproc 2>/dev/null || echo 4)}"
# Clang: GCC 12 destroys the temporaries of a co_await expression twice when
# a suspended coroutine is destroyed, and the engine's routines are stopped
# while suspended all the time.
GAME_CC=clang
GAME_CXX=clang++

game_log()
{
    printf '==> %s\n' "$*" >&2
}

# The package names of a list (tools/packages.txt by default), comments and
# blank lines dropped.
game_package_list()
{
    sed -e 's/#.*//' -e 's/[[:space:]]//g' "${1:-$GAME_ROOT/tools/packages.txt}" | grep -v '^$'
}

# game_install_packages [LIST]: installs whatever of the list (tools/packages.txt
# by default) is missing; one dpkg-query call when everything is there.
game_install_packages()
{
    local -a wanted missing=()
    mapfile -t wanted < <(game_package_list "$@")
    local installed
    installed="$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${wanted[@]}" 2>/dev/null || true)"
    local package
    for package in "${wanted[@]}"; do
        if ! grep -q "^${package} ii" <<<"$installed"; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi

    game_log "installing missing packages: ${missing[*]}"
    local -a asRoot=()
    if [ "$(id -u)" -ne 0 ]; then
        asRoot=(sudo)
    fi
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        "${missing[@]}"
}

# game_configure DIR [cmake options...]: configures DIR with Ninja when it has
# never been configured, when the options differ from the last time, or when
# its cache belongs to another source folder or generator (a copied tree).
# Later changes to CMakeLists.txt are picked up by the build itself.
game_configure()
{
    local dir="$1"
    shift
    local stamp="$dir/.game-configure-options"
    local options="$*"
    local cache="$dir/CMakeCache.txt"

    if [ -f "$cache" ]; then
        local home generator compiler
        home="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")"
        generator="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")"
        compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")"
        if [ "$home" != "$GAME_ROOT" ] || [ "$generator" != "Ninja" ] ||
            [ "$(basename "$compiler")" != "$GAME_CXX" ]; then
            game_log "discarding the stale CMake cache in $dir"
            rm -rf "$cache" "$dir/CMakeFiles" "$stamp"
        fi
    fi

    if [ -f "$dir/build.ninja" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$options" ]; then
        return 0
    fi
    game_log "configuring $dir"
    mkdir -p "$dir"
    rm -f "$stamp"
    # Quiet when it works; the whole log when it does not.
    if ! cmake -S "$GAME_ROOT" -B "$dir" -G Ninja -DCMAKE_C_COMPILER="$GAME_CC" -DCMAKE_CXX_COMPILER="$GAME_CXX" \
        "$@" >"$dir/configure.log" 2>&1; then
        cat "$dir/configure.log" >&2
        return 1
    fi
    printf '%s' "$options" >"$stamp"
}

# game_build DIR [targets...]: a parallel build of DIR (every target by default).
game_build()
{
    local dir="$1"
    shift
    local -a targets=()
    local target
    for target in "$@"; do
        targets+=(--target "$target")
    done
    cmake --build "$dir" --parallel "$GAME_JOBS" "${targets[@]}"
}

# The usual road: packages, then the default build folder configured.
game_prepare()
{
    game_install_packages
    game_configure "$GAME_ROOT/build"
}
