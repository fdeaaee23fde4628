# Sourced, not run: makes $WINEPREFIX a Wine prefix for the Windows tests, once: Windows 10;
# the fonts Windows' interface asks for mapped to WenQuanYi Micro Hei, since Wine's own lack
# the Chinese characters; and windows that Wine frames itself. The test X servers have no
# window manager, and a window left to one makes Wine wait a second for it at every show and
# hide (2 s for each UI test; 0.13 s with Wine's own frames). This belongs to the test
# machine, never to the program.
#   wine_prefix_prepare

wine_prefix_prepare() {
    local marker=$WINEPREFIX/.calcsolver-test-prefix
    [ -f "$marker" ] && return 0
    command -v wine >/dev/null || { echo "missing wine: run scripts/windows.sh packages" >&2 && exit 1; }
    mkdir -p "$WINEPREFIX"
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    local reg=$WINEPREFIX/calcsolver-test.reg font
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Software\\Wine]\r\n"Version"="win10"\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n\r\n'
        printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
        for font in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI" "Microsoft YaHei" \
            "微软雅黑" "SimSun" "宋体" "NSimSun" "新宋体"; do
            printf '"%s"="WenQuanYi Micro Hei"\r\n' "$font"
        done
    } | iconv -f UTF-8 -t UTF-16 >"$reg"
    wine regedit /S "$reg" >/dev/null 2>&1
    wineserver -w
    touch "$marker"
}
