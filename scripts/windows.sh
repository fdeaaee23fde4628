#!/usr/bin/env bash
# Cross-builds CalcSolver for 64-bit Windows into build-windows/ and tests it under Wine:
#   scripts/windows.sh            every step below, in order
#   scripts/windows.sh STEP...    only those steps (e.g. scripts/windows.sh build tests)
# Steps: packages (Debian packages that are missing, and a deb-src entry for the mirror),
# libraries (GMP and MPFR cross-built from Debian's sources, once, into a cache folder), qt
# (Qt cross-built from Debian's source, once, into the cache: scripts/windows-qt.sh), build
# (cmake with cmake/toolchain-mingw-w64.cmake), tests (the Windows tests under Wine),
# compare (a generated corpus through the Linux and the Windows calcsolver-eval, byte for
# byte), package (the portable folder, its .zip and the installer:
# scripts/windows-package.sh) and installer (tests/windows/InstallerCheck.sh under Wine).
# Not run by default: screenshots, which is the installer check saving a screenshot of each
# mode into docs/. Each step says how long it took.
# Uses sudo for apt-get when not run as root. WARNINGS_AS_ERRORS=ON fails on any warning.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_dir=$root/build-windows
triple=x86_64-w64-mingw32
cache=${XDG_CACHE_HOME:-$HOME/.cache}/calcsolver
jobs=$(nproc)

# Wine runs headless and quietly, in a prefix of its own inside the build tree; it is told
# not to offer its .NET and HTML engines, which would wait for an answer.
export WINEPREFIX=$build_dir/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# What the script started (an X server, Wine's server), stopped in reverse order at the end.
on_exit=()
run_on_exit() {
    local i
    for ((i = ${#on_exit[@]} - 1; i >= 0; i--)); do eval "${on_exit[i]}"; done
}
trap run_on_exit EXIT

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# The apt-get output goes to a log, shown only when it fails.
apt_get() {
    local log
    log=$(mktemp)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y \
        -o DPkg::Lock::Timeout=900 "$@" >"$log" 2>&1 || {
        echo "apt-get $1 failed; the end of its output:" >&2
        tail -n 25 "$log" >&2
        rm -f "$log"
        exit 1
    }
    rm -f "$log"
}

# GMP's and MPFR's sources come from the same mirror as the binary packages: a deb-src
# stanza in calcsolver-src.sources for the first stanza of debian.sources (the archive, not
# its security updates), or for the first mirror of a one-line sources.list. False when a
# deb-src entry exists already.
add_source_entry() {
    if grep -qs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources ||
        grep -qs '^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list; then
        return 1
    fi
    local sources=/etc/apt/sources.list.d/debian.sources entry
    if [ -f "$sources" ]; then
        entry=$(awk 'NF == 0 { exit } { print }' "$sources" |
            sed -e '/^#/d' -e 's/^Types:.*/Types: deb-src/')
    else
        # "deb [options] URI SUITE COMPONENT...": the first URI's suites and components.
        entry=$(awk '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) ++i; ++i }
                if (!($i in suites)) { order[++n] = $i; components[$i] = "" }
                suites[$i] = suites[$i] (suites[$i] == "" ? "" : " ") $(i + 1)
                for (k = i + 2; k <= NF; ++k)
                    if (index(" " components[$i] " ", " " $k " ") == 0)
                        components[$i] = components[$i] (components[$i] == "" ? "" : " ") $k
            }
            END {
                if (n == 0) exit
                print "Types: deb-src"; print "URIs: " order[1]
                print "Suites: " suites[order[1]]; print "Components: " components[order[1]]
                print "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
            }' /etc/apt/sources.list 2>/dev/null)
    fi
    [ -n "$entry" ] || { echo "no Debian mirror found in /etc/apt" >&2 && exit 1; }
    echo "$entry" | "${sudo[@]}" tee /etc/apt/sources.list.d/calcsolver-src.sources >/dev/null
}

step_packages() {
    local packages=(
        cmake ninja-build g++ pkg-config libmpfr-dev dpkg-dev
        g++-mingw-w64-x86-64-posix googletest wine wine64
        m4 autoconf automake libtool texinfo xz-utils time procps
        qt6-base-dev qt6-base-dev-tools qt6-translations-l10n nsis
        xvfb xdotool xclip imagemagick fonts-wqy-microhei
    )
    local missing=() p status
    for p in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
        [ "$status" = installed ] || missing+=("$p")
    done
    local updated=false
    if add_source_entry; then
        echo "Added a deb-src entry for the Debian mirror"
        apt_get update
        updated=true
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing ${#missing[@]} packages: ${missing[*]}"
        $updated || apt_get update
        apt_get install --no-install-recommends "${missing[@]}"
    fi
}

# Unpacks Debian's source package $1 (patches applied) into the current folder, prints its
# folder name. A missing index (no apt-get update since the deb-src entry) is fetched once.
debian_source() {
    apt-get source -q "$1" >/dev/null 2>&1 || {
        apt_get update
        apt-get source -q "$1" >/dev/null
    }
    find . -mindepth 1 -maxdepth 1 -type d -name "$2-*" -printf '%f\n' | head -n 1
}

# The version apt would fetch, for the cache folder's name.
source_version() {
    apt-cache showsrc "$1" 2>/dev/null | awk '$1 == "Version:" { print $2; exit }' | tr ':' '_'
}

# Static libraries for Windows in $prefix: GMP, then MPFR on top of it. A folder that is
# complete (marked by .complete) is reused as it is.
build_library() {
    local package=$1 directory=$2 prefix=$3
    shift 3
    [ -f "$prefix/.complete.$package" ] && return 0
    local work
    work=$(mktemp -d)
    (
        cd "$work"
        local folder
        folder=$(debian_source "$package" "$directory")
        cd "$folder"
        # Debian's patches touch the build files, which must be made again.
        autoreconf -fi >autoreconf.log 2>&1 || {
            tail -n 25 autoreconf.log >&2
            exit 1
        }
        ./configure --host=$triple --prefix="$prefix" --disable-shared --enable-static \
            "$@" >configure.log 2>&1 || {
            tail -n 25 configure.log >&2
            exit 1
        }
        make -j"$jobs" >make.log 2>&1 && make install >>make.log 2>&1 || {
            tail -n 25 make.log >&2
            exit 1
        }
    )
    rm -rf "$work"
    touch "$prefix/.complete.$package"
}

step_libraries() {
    local gmp_version mpfr_version
    gmp_version=$(source_version gmp)
    mpfr_version=$(source_version mpfr4)
    if [ -z "$gmp_version" ] || [ -z "$mpfr_version" ]; then
        apt_get update
        gmp_version=$(source_version gmp)
        mpfr_version=$(source_version mpfr4)
    fi
    prefix=$cache/$triple-gmp-$gmp_version-mpfr-$mpfr_version
    mkdir -p "$prefix"
    build_library gmp gmp "$prefix"
    build_library mpfr4 mpfr4 "$prefix" --with-gmp="$prefix"
    echo "GMP and MPFR for Windows: $prefix"
}

# Qt's time, memory and configure line are in build-info.txt in the printed folder.
step_qt() {
    qt_prefix=$(scripts/windows-qt.sh | tail -n 1)
    echo "Qt for Windows: $qt_prefix"
}

step_build() {
    # Qt's toolchain file finds Qt for Windows and its tools on this machine (Debian's, of the
    # same version), then loads ours. A build folder made with another toolchain starts afresh.
    local toolchain=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake fresh=()
    grep -qsx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$toolchain" "$build_dir/CMakeCache.txt" || fresh=(--fresh)
    # -O2 as the Linux build's tests: GCC 12 at -O3 warns falsely (-Wrestrict) in its own
    # string code.
    cmake "${fresh[@]}" -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCALCSOLVER_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNINGS_AS_ERRORS:-OFF} >/dev/null
    cmake --build "$build_dir" | sed -u -E '/^\[[0-9]+\/[0-9]+\] /d; /^ninja: no work to do/d'
    echo "Built $build_dir/app/calcsolver.exe and $build_dir/cli/calcsolver-eval.exe"
}

step_package() {
    scripts/windows-package.sh "$build_dir" "$qt_prefix"
}

setup_file() {
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
    echo "$build_dir/calcsolver-$version-setup.exe"
}

step_installer() {
    bash tests/windows/InstallerCheck.sh "$(setup_file)"
}

step_screenshots() {
    bash tests/windows/InstallerCheck.sh "$(setup_file)" "$root/docs"
}

# Wine's server and its background programs stay up until the script ends, so that each start
# of a Windows program costs a fraction of a second. They are started here, away from the
# output of a test, which ctest would otherwise wait for until they ended.
start_wine() {
    [ -z "${wine_started:-}" ] || return 0
    # A new prefix is made by a first start, whose server must end before one that stays
    # can start; a server that is running already (another script's) is used as it is.
    if [ ! -d "$WINEPREFIX" ]; then
        wine cmd.exe /c exit </dev/null >/dev/null 2>&1
        wineserver -w
    fi
    wineserver -p 2>/dev/null || true
    on_exit+=('wineserver -k 2>/dev/null || true')
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1
    wine_started=1
}

# The tests, each executable started once under Wine. The window's tests draw on Wine's
# desktop, so Wine starts on an X server of its own (without a window manager), in a prefix
# set up for the tests (tests/support/wine_prefix.sh).
step_tests() {
    if [ -z "${wine_started:-}" ]; then
        source tests/support/xsession.sh
        xsession_start 1024x768x24
        on_exit+=(xsession_stop)
        trap 'run_on_exit' EXIT
        unset QT_QPA_PLATFORM
        source tests/support/wine_prefix.sh
        wine_prefix_prepare
    fi
    start_wine
    ctest --test-dir "$build_dir" --output-on-failure -j2 | grep -E -v '^ +Start |^$'
}

# The same generated expressions (CORPUS_SEED, CORPUS_COUNT) through calcsolver-eval built for
# Linux and for Windows, in one run each: the outputs and exit statuses must be identical.
step_compare() {
    local linux=$build_dir/linux corpus=$build_dir/corpus
    cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALCSOLVER_QT=OFF \
        -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNINGS_AS_ERRORS:-OFF} >/dev/null
    cmake --build "$linux" --target calcsolver-eval |
        sed -u -E '/^\[[0-9]+\/[0-9]+\] /d; /^ninja: no work to do/d'
    start_wine
    mkdir -p "$corpus"
    awk -v seed="${CORPUS_SEED:-1}" -v count="${CORPUS_COUNT:-4000}" \
        -f tests/crossplatform/corpus.awk >"$corpus/input.txt"
    local linux_status=0 windows_status=0
    "$linux/cli/calcsolver-eval" <"$corpus/input.txt" >"$corpus/linux.txt" || linux_status=$?
    wine "$build_dir/cli/calcsolver-eval.exe" <"$corpus/input.txt" >"$corpus/windows.txt" ||
        windows_status=$?
    local lines
    lines=$(wc -l <"$corpus/input.txt")
    if cmp -s "$corpus/linux.txt" "$corpus/windows.txt" && [ $linux_status = $windows_status ]; then
        echo "$lines expressions: Linux and Windows print the same $(wc -c <"$corpus/linux.txt") bytes, exit status $linux_status"
        return 0
    fi
    echo "Linux and Windows differ on $corpus/input.txt (exit status $linux_status and $windows_status):"
    paste -d '\t' "$corpus/input.txt" "$corpus/linux.txt" "$corpus/windows.txt" |
        awk -F '\t' '$2 != $3 { print "  " $1 ": Linux " $2 ", Windows " $3; if (++n == 20) exit }'
    return 1
}

steps=(packages libraries qt build tests compare package installer)

run_step() {
    local start=$SECONDS
    echo "=== windows: $1"
    "step_$1"
    echo "=== windows: $1 took $((SECONDS - start)) s"
}

# Every step after libraries needs the prefix, and every step after qt Qt's: each costs
# nothing once it is built.
prefix=
qt_prefix=
chosen=("$@")
[ ${#chosen[@]} -gt 0 ] || chosen=("${steps[@]}")
for name in "${chosen[@]}"; do
    declare -F "step_$name" >/dev/null || {
        echo "usage: scripts/windows.sh [${steps[*]} screenshots]" >&2
        exit 2
    }
done
for name in "${chosen[@]}"; do
    if [ -z "$prefix" ] && [ "$name" != packages ] && [ "$name" != libraries ]; then
        step_libraries >/dev/null
    fi
    if [ -z "$qt_prefix" ] && [[ ! $name =~ ^(packages|libraries|qt)$ ]]; then
        step_qt >/dev/null
    fi
    run_step "$name"
done
