#!/usr/bin/env bash
# scripts/windows --dry-run on a machine that lacks what the Windows build
# needs: it must list each change a real run would make (a package to
# install, deb-src entries for Qt's sources, the Russian locale, the Qt
# build) and make none of them. The machine is played by stand-ins on PATH
# for the commands that look at it or change it; those that change it record
# that they were called.
#
#   check_windows_dry_run.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

stubs="$work/bin"
mkdir -p "$stubs"
calls="$work/calls"
: >"$calls"
# Every package installed but nsis; the host Qt at a known version.
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
for arg; do package=$arg; done
case "$*" in
    *'${Version}'*) echo "6.4.2+dfsg-99" ;;
    *) [ "$package" = nsis ] || echo "install ok installed" ;;
esac
STUB
# apt-get reaches no deb-src; anything else it is asked to do is a change.
cat >"$stubs/apt-get" <<STUB
#!/bin/sh
case "\$*" in
    "source --print-uris qt6-base") exit 100 ;;
esac
echo "apt-get \$*" >>"$calls"
STUB
# No ru_RU locale.
printf '#!/bin/sh\nprintf "C\\nC.utf8\\nPOSIX\\n"\n' >"$stubs/locale"
for command in sudo localedef tee cmake makensis; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$command" "$calls" >"$stubs/$command"
done
chmod +x "$stubs"/*

output=$(HOME="$work/home" XDG_CACHE_HOME="$work/cache" PATH="$stubs:$PATH" \
    "$source_dir/scripts/windows" --dry-run --test 2>&1) || fail "--dry-run failed: $output"
[ ! -s "$calls" ] || fail "--dry-run changed the machine: $(cat "$calls")"
[ ! -e "$work/cache" ] || fail "--dry-run wrote into the cache folder"
expect() {
    grep -qF -- "$1" <<<"$output" || fail "--dry-run did not list \"$1\": $output"
}
expect "apt-get install --no-install-recommends nsis"
expect "deb-src entries"
expect "ru_RU.UTF-8"
expect "build Qt for Windows"
# Nothing missing, nothing listed.
printf '#!/bin/sh\ncase "$*" in *Version*) echo 6.4.2+dfsg-99 ;; *) echo "install ok installed" ;; esac\n' \
    >"$stubs/dpkg-query"
output=$(HOME="$work/home" XDG_CACHE_HOME="$work/cache" PATH="$stubs:$PATH" \
    "$source_dir/scripts/windows" --dry-run 2>&1) || fail "--dry-run failed: $output"
grep -q "apt-get install" <<<"$output" && fail "--dry-run listed packages that are installed: $output"
[ ! -s "$calls" ] || fail "--dry-run changed the machine: $(cat "$calls")"
echo "scripts/windows --dry-run listed the changes and made none"
