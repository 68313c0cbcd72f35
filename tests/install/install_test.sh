#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree the way a
# desktop finds it: the installed game runs headless from an unrelated working folder
# and finds its assets by itself (no log line, the title's pictures on screen), the
# desktop entry and the AppStream metainfo validate, the icon the entry names is there
# at every size, and the documented usage and the man page's options are the binary's own.
# Usage: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() {
  echo "install_test: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

# The game's files, and nothing of the build's own.
[ -x "$prefix/bin/confetti-lane" ] || fail "no bin/confetti-lane"
data=$prefix/share/confetti-lane
[ -f "$data/title.csb" ] && [ -f "$data/title_start.png" ] || fail "assets missing from $data"
[ ! -e "$data/desktop" ] && [ ! -e "$data/.stamp" ] || fail "build files installed into $data"

# Run from another folder, with the build tree out of sight: only the install can be found.
work=$scratch/elsewhere
mkdir -p "$work"
printf 'wait 2\nshot title\ndump title\n' >"$work/run.txt"
(cd "$work" && "$prefix/bin/confetti-lane" --headless --seed 1 --script run.txt --out out --trace trace.txt) ||
  fail "the installed game failed"
if grep ' log ' "$work/trace.txt"; then fail "the installed game logged the lines above"; fi
grep -q '"picture": "title_start.png"' "$work/out/title.json" || fail "the title is not on screen"
grep -q 'audio music bg1.mp3 loop' "$work/trace.txt" || fail "the title music did not start"
[ -s "$work/out/title.png" ] || fail "no shot written"

# Desktop integration.
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "$desktop does not validate"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.txt" ||
  fail "$metainfo does not validate: $(cat "$scratch/appstream.txt")"
grep -qx "Name=Confetti Lane" "$desktop" || fail "the desktop entry has another name"
grep -q "<name>Confetti Lane</name>" "$metainfo" || fail "the metainfo has another name"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo has another licence"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=confetti-lane" "$desktop" || fail "the desktop entry starts another program"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo launches another desktop entry"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done

# Documentation.
docs=$prefix/share/doc/confetti-lane
[ -f "$docs/README.md" ] || fail "no README in $docs"
grep -q "^MIT License" "$docs/copyright" || fail "no MIT licence in $docs/copyright"
"$prefix/bin/confetti-lane" --help | cmp -s - "$docs/confetti-lane-help.txt" || fail "$docs/confetti-lane-help.txt is not the usage"
man_page=$prefix/share/man/man6/confetti-lane.6.gz
[ -f "$man_page" ] || fail "no man page"
page=$(zcat "$man_page" | sed 's/\\-/-/g')
options=$("$prefix/bin/confetti-lane" --help | grep -oE '(^  |, )-[-a-z]+' | sed 's/^[ ,]*//')
[ -n "$options" ] || fail "no options in the usage"
for option in $options; do
  grep -qE "^\.B (.*[ ,])?$option( |,|\$)" <<<"$page" || fail "the man page lacks $option"
done
echo "install_test: $prefix checked"
