#!/usr/bin/env bash
# Builds the Windows way of opening links with MinGW and runs it under Wine:
# a stand-in browser registered under HKEY_CLASSES_ROOT\http\shell\open\command
# must receive a link with blanks and quotes as exactly one argument, and with
# the key deleted the browser must be the fallback "iexplore.exe".
#
#   run_under_wine.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src=$1
work=$2/windows-browser
mkdir -p "$work"

cxx=(x86_64-w64-mingw32-g++ -std=c++20 -municode -O1 -static -Wall -Wextra -I"$src")
"${cxx[@]}" "$src/online/win/windows_browser.cpp" "$src/online/browser_rule.cpp" \
    "$src/tests/online/win/open_url_check.cpp" -o "$work/open_url_check.exe" -lshell32 -ladvapi32
"${cxx[@]}" "$src/tests/online/win/standin_browser.cpp" -o "$work/standin browser.exe" -lshell32

wine=/usr/lib/wine/wine64
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot --init >/dev/null 2>&1
fi
trap '"$wine" wineserver -k >/dev/null 2>&1 || true' EXIT

key='HKCR\http\shell\open\command'
standin=$("$wine" winepath -w "$work/standin browser.exe" 2>/dev/null | tr -d '\r')
"$wine" reg add "$key" /ve /d "\"$standin\" --from-registry \"%1\"" /f >/dev/null
"$wine" "$work/open_url_check.exe" open | tr -d '\r'
"$wine" reg delete "$key" /f >/dev/null
"$wine" "$work/open_url_check.exe" fallback | tr -d '\r'
