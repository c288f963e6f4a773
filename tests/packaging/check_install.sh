#!/usr/bin/env bash
# Installs the build into a temporary folder and checks what a free desktop
# needs of it: the program, a valid desktop entry, the icons in the hicolor
# theme and valid AppStream metainfo.
#
#   check_install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1
id=$2
version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
[ -x "$root/usr/bin/pelagrum" ] || fail "no executable usr/bin/pelagrum"
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256 512; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}x${size} icon"
done
plugin=$(find "$root/usr/lib" -path '*/pelagrum/pelagrum_journal.so' | head -1)
[ -n "$plugin" ] || fail "no journal plugin in usr/lib/.../pelagrum"
# Where the program looks for it besides its own folder: ../<libdir>/pelagrum.
relative=$(sed -n 's/^#define PELAGRUM_PLUGIN_RELATIVE_DIR "\(.*\)"$/\1/p' "$build/generated/config.h")
[ -f "$root/usr/bin/$relative/pelagrum_journal.so" ] ||
    fail "the journal plugin is not where the program looks for it ($relative)"
# The program's start pays nothing for the journal: only the plugin links
# Qt SQL. The chart is drawn with QPainter: nothing links Qt Charts or
# Qt's OpenGL libraries.
if ldd "$root/usr/bin/pelagrum" | grep -qE 'libQt6Sql'; then
    fail "the program links Qt SQL; only the journal plugin should"
fi
if ldd "$root/usr/bin/pelagrum" "$plugin" | grep -qE 'libQt6(Charts|OpenGL)'; then
    fail "the program or the journal plugin links Qt Charts or Qt OpenGL"
fi
[ -f "$root/usr/share/doc/Pelagrum/LICENSE" ] || fail "no licence in the documentation folder"
grep -qx "Exec=pelagrum" "$desktop" || fail "the desktop entry does not start pelagrum"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Terminal=false" "$desktop" || fail "the desktop entry asks for a terminal"
grep -qx "StartupWMClass=pelagrum" "$desktop" || fail "the desktop entry names another window class"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"
echo "ok: install tree, desktop entry and metainfo"
