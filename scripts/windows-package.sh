#!/usr/bin/env bash
# Makes what a Windows user gets from a Windows build: the portable folder calcsolver-VERSION/
# (the programs, the Qt and C++ runtime DLLs, Qt's plugins and Chinese translation, the
# licences), its .zip, and the installer calcsolver-VERSION-setup.exe (NSIS), all in BUILD_DIR.
#   scripts/windows-package.sh BUILD_DIR QT_PREFIX
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(readlink -f "$1")
qt=$2
triple=x86_64-w64-mingw32

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
name=calcsolver-$version
stage=$build_dir/$name
rm -rf "$stage"
mkdir -p "$stage"/{platforms,styles,translations,licenses}

cp "$build_dir/app/calcsolver.exe" "$build_dir/cli/calcsolver-eval.exe" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt/translations/qtbase_zh_CN.qm" "$stage/translations/"
# Qt's DLLs are built against the shared C++ runtime of the same compiler.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$($triple-g++-posix -print-file-name=$dll)" "$stage/"
done
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp /usr/share/doc/qt6-base-dev/copyright "$stage/licenses/Qt.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/GCC-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64.txt"
cp /usr/share/doc/libmpfr-dev/copyright "$stage/licenses/MPFR.txt"
cp /usr/share/doc/libgmp-dev/copyright "$stage/licenses/GMP.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
# Debian's DLLs carry their symbol tables; the user needs none of them.
find "$stage" -name '*.dll' -exec $triple-strip --strip-unneeded {} +

# Every DLL that a staged file imports and that came from this build's libraries must be
# staged too; the rest (kernel32, user32...) are Windows' own.
ours=$(find "$qt/bin" "$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")" \
    "$(dirname "$($triple-g++-posix -print-file-name=libwinpthread-1.dll)")" \
    -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]' | sort -u)
staged=$(find "$stage" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
missing=$(find "$stage" \( -iname '*.dll' -o -iname '*.exe' \) -exec $triple-objdump -p {} + |
    awk '/DLL Name:/ { print tolower($3) }' | sort -u |
    comm -12 - <(echo "$ours") | comm -23 - <(echo "$staged" | sort))
[ -z "$missing" ] || {
    echo "the portable folder lacks DLLs its programs import: $missing" >&2
    exit 1
}

rm -f "$build_dir/$name.zip"
(cd "$build_dir" && cmake -E tar cf "$name.zip" --format=zip "$name")

# One NSIS command per file and folder, for the installer and, in reverse, the uninstaller.
lists=$build_dir/installer
rm -rf "$lists"
mkdir -p "$lists"
(
    cd "$stage"
    find . -type d | sort | while read -r dir; do
        local_dir=${dir#.}
        echo "SetOutPath \"\$INSTDIR${local_dir//\//\\}\""
        find "$dir" -maxdepth 1 -type f | sort | while read -r file; do
            echo "File \"$stage/${file#./}\""
        done
    done >"$lists/install.nsh"
    find . -type f | sort | while read -r file; do
        file=${file#./}
        echo "Delete \"\$INSTDIR\\${file//\//\\}\""
    done >"$lists/uninstall.nsh"
    find . -mindepth 1 -type d | sort -r | while read -r dir; do
        dir=${dir#./}
        echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done >>"$lists/uninstall.nsh"
)
makensis -V2 -DVERSION="$version" -DICON="$root/data/icons/calcsolver.ico" -DLISTS="$lists" \
    -DOUTFILE="$build_dir/$name-setup.exe" "$root/data/windows/calcsolver.nsi" >"$lists/makensis.log" || {
    cat "$lists/makensis.log" >&2
    exit 1
}
echo "$build_dir/$name-setup.exe: $(du -k "$build_dir/$name-setup.exe" | cut -f1) KiB;" \
    "$build_dir/$name.zip: $(du -k "$build_dir/$name.zip" | cut -f1) KiB;" \
    "folder: $(du -sk "$stage" | cut -f1) KiB"
