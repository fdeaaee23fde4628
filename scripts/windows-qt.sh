#!/usr/bin/env bash
# Builds Qt for x86_64-w64-mingw32 from Debian's qt6-base source package, with only what the
# calculator uses, and installs it into a cache folder that later builds and CI reuse.
# Prints the installed prefix as its last line.
#
# The folder is keyed by the source version and a hash of the configure line and compiler, so a
# change to either builds afresh. Qt is built into a temporary folder that is renamed only once
# the install is complete, so an interrupted build is never mistaken for a finished one.
set -euo pipefail

target=x86_64-w64-mingw32
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/calcsolver"

# The host tools (moc, rcc, uic) come from Debian's qt6-base-dev, so the source must be the same
# version as the installed host Qt.
qt_version=$(dpkg-query -W -f '${Version}' qt6-base-dev)

# Qt 6.4's feature switches depend on each other in ways its configure does not check, so the
# line is pinned as a whole. Two traps: OpenGL must be switched off through its input (the
# feature flag alone leaves dynamic GL on and the platform plugin fails to compile), and Direct2D
# must stay on (without it the DirectWrite font database goes and the plugin fails to link).
# Direct2D 1.1 only adds a second platform plugin we never load. Debian's source lacks the
# Windows tablet folder, hence no tablet events.
configure_args=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_SYSTEM_NAME=Windows
    -DCMAKE_SYSTEM_PROCESSOR=AMD64
    -DCMAKE_C_COMPILER=$target-gcc-posix
    -DCMAKE_CXX_COMPILER=$target-g++-posix
    -DCMAKE_RC_COMPILER=$target-windres
    -DCMAKE_FIND_ROOT_PATH=/usr/$target
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
    -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_pkg_config=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=ON
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_accessibility=ON
    -DFEATURE_freetype=OFF
    -DFEATURE_fontconfig=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_libb2=OFF
    -DFEATURE_system_textmarkdownreader=OFF
)

key=$( (
    printf '%s\n' "$qt_version" "${configure_args[@]}"
    $target-g++-posix -dumpfullversion
) | sha256sum | cut -c1-12)
prefix="$cache_root/qt-$qt_version-$key"

# Qt's Chinese translation of its standard buttons (是/否/确定) is one file for every system:
# Debian's, of the same version. Qt finds it in the prefix's translations/ folder.
add_translation() {
    local qm=/usr/share/qt6/translations/qtbase_zh_CN.qm
    [ -f "$1/translations/qtbase_zh_CN.qm" ] && return 0
    mkdir -p "$1/translations"
    cp "$qm" "$1/translations/qtbase_zh_CN.qm.part"
    mv "$1/translations/qtbase_zh_CN.qm.part" "$1/translations/qtbase_zh_CN.qm"
}

if [[ -f $prefix/lib/cmake/Qt6/Qt6Config.cmake && -f $prefix/build-info.txt ]]; then
    add_translation "$prefix"
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
log="$work/build-info.txt"

echo "Building Qt $qt_version for Windows into $prefix (log: $work/*.log)" >&2
(cd "$work" && apt-get -o DPkg::Lock::Timeout=900 source --download-only "qt6-base=$qt_version" >"$work/source.log" 2>&1)
dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >>"$work/source.log" 2>&1

# Samples the summed resident memory of every process working in $work (compilers, linkers,
# ninja) every second; /usr/bin/time would only give the largest single process.
peak_memory_sampler() {
    local peak=0 now
    while sleep 1; do
        now=$(ps -e -o rss=,args= | awk -v w="$work" 'index($0, w) { s += $1 } END { print s + 0 }')
        ((now > peak)) && peak=$now && echo "$peak" >"$work/peak-kb"
    done
}
peak_memory_sampler &
sampler=$!
trap '{ kill "$sampler" 2>/dev/null || true; }; rm -rf "$work"' EXIT

timed() {
    local name=$1
    shift
    local start=$SECONDS
    /usr/bin/time -f '%U %S' -o "$work/$name.cpu" "$@" >"$work/$name.log" 2>&1 || {
        tail -40 "$work/$name.log" >&2
        echo "Qt $name failed; full log: $work/$name.log (kept)" >&2
        trap - EXIT
        kill "$sampler" 2>/dev/null
        exit 1
    }
    awk -v n="$name" -v s=$((SECONDS - start)) '{ printf "%s: %d s, %.0f CPU-s\n", n, s, $1 + $2 }' \
        "$work/$name.cpu" >>"$log"
}

jobs=$(nproc)
timed configure nice -n 10 cmake -S "$work/src" -B "$work/build" \
    -DCMAKE_INSTALL_PREFIX="$work/install" "${configure_args[@]}"
timed build nice -n 10 cmake --build "$work/build" --parallel "$jobs"
timed install cmake --install "$work/build"

kill "$sampler" 2>/dev/null || true
{
    echo "steps: $(grep -c '^\[' "$work/build.log" || true)"
    echo "peak memory: $(($(cat "$work/peak-kb" 2>/dev/null || echo 0) / 1024)) MB"
    echo "installed size: $(du -sm "$work/install" | cut -f1) MB"
    echo "configure line:"
    printf '  %s\n' "${configure_args[@]}"
} >>"$log"
cp "$log" "$work/install/build-info.txt"
add_translation "$work/install"
mv "$work/install" "$prefix"
cat "$prefix/build-info.txt" >&2
echo "$prefix"
