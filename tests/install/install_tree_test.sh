#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the tree and its desktop
# files, then moves the tree elsewhere and plays a short headless run from it:
# the game must find its words beside its executable, not at the configured prefix.
# Usage: install_tree_test.sh BUILD [BINDIR DATADIR DATAROOTDIR MANDIR], the install
# folders the build was configured with (GNUInstallDirs' bin, share, share and
# share/man by default): the words go to DATADIR, the desktop's files to DATAROOTDIR.
set -euo pipefail
build=$1
bin=${2:-bin}
data=${3:-share}
share=${4:-share}
man=${5:-share/man}
app=org.flipword.Flipword
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

cmake --install "$build" --prefix "$root/usr" >/dev/null
tree=$root/usr
for f in "$bin/flipword" "$data/flipword/two.txt" "$data/flipword/common5values.txt" "$data/flipword/NOTICE" \
         "$share/applications/$app.desktop" "$share/metainfo/$app.metainfo.xml" "$man/man6/flipword.6" \
         "$share/doc/flipword/LICENSE"; do
  [ -f "$tree/$f" ] || fail "missing $f"
done
[ -x "$tree/$bin/flipword" ] || fail "$bin/flipword is not executable"
# The man page reads without a warning.
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tree/$man/man6/flipword.6" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the man page: $warnings"
fi
# A release build installs the program stripped.
if grep -q '^FLIPWORD_INSTALL_STRIPPED:BOOL=ON$' "$build/CMakeCache.txt" && command -v readelf >/dev/null; then
  ! readelf -S "$tree/$bin/flipword" | grep -q '\.symtab' || fail "the installed program keeps its symbols"
fi

# Every icon is a PNG of the size its folder names.
icons=("$tree"/$share/icons/hicolor/*/apps/$app.png)
[ ${#icons[@]} -ge 4 ] || fail "only ${#icons[@]} icon sizes"
for icon in "${icons[@]}"; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [ "${w}x${h}" = "$size" ] || fail "$icon is ${w}x${h}, not $size"
done

metainfo=$tree/$share/metainfo/$app.metainfo.xml
grep -q "^Icon=$app$" "$tree/$share/applications/$app.desktop" || fail "the launcher names another icon"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
  fail "the metainfo names another launcher"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no licence"
# Links only to a home page that was given: none points at a place where nothing is hosted.
if [ -z "$(cached FLIPWORD_HOMEPAGE)" ]; then
  ! grep -q "<url\|<screenshot\|https\?:" "$metainfo" || fail "the metainfo links to a home page no one gave"
else
  grep -q "<screenshot" "$metainfo" || fail "the metainfo shows no screenshot"
fi
summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' "$metainfo")
[ ${#summary} -le 35 ] || fail "the summary is ${#summary} characters: $summary"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tree/$share/applications/$app.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: the launcher entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  # Errors and warnings fail; the pedantic notes and infos are shown.
  report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || { echo "$report"; fail "appstreamcli validate"; }
  ! grep -q "^[EW]:" <<<"$report" || { echo "$report"; fail "appstreamcli validate warns"; }
else
  echo "appstreamcli not installed: the metainfo is not validated"
fi

# Moved anywhere, the tree still runs.
mv "$tree" "$root/moved"
game=$root/moved/$bin/flipword
version=$("$game" --version) || fail "--version of the installed game failed"
[[ $version == "flipword "[0-9]* ]] || fail "--version says: $version"
printf 'frames 3\ndump %s\n' "$root/state.json" >"$root/run.script"
"$game" --headless --seed 1 --store "$root/save.ini" --script "$root/run.script" || fail "the moved game did not run"
grep -q '"screen": "menu"' "$root/state.json" || fail "the moved game did not reach the menu"
echo "install tree ok"
