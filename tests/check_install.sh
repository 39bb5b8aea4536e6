#!/bin/sh
# Installs the build into a fresh prefix and starts the installed game from an unrelated
# folder: it must find its catalog (fonts included) from its own folder, not from the
# build, also after the whole install is moved. Arguments: the build folder, a scratch
# folder of this test's own.
set -u
build=$1 scratch=$2
fail() { echo "install check: $*" >&2; exit 1; }

rm -rf "$scratch" && mkdir -p "$scratch/elsewhere" || fail "cannot make $scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "cmake --install failed"; }

for f in bin/featherloop share/applications/featherloop.desktop share/icons/hicolor/256x256/apps/featherloop.png \
  share/icons/hicolor/48x48/apps/featherloop.png share/featherloop/catalog/Table share/featherloop/catalog/Icon/featherloop.png; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
[ -e "$prefix/share/featherloop/catalog/.stamp" ] && fail "the build's stamp was installed"
# Every font resolves, whether it was installed as a copy or as a link into the system's fonts.
for font in "$prefix"/share/featherloop/catalog/Font/* "$prefix"/share/featherloop/catalog/RichTextFont/*; do
  [ -r "$font" ] || fail "font $font does not resolve"
done
# The PNG header's size fields: 256 by 256.
size=$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/256x256/apps/featherloop.png" | tr -d ' \n')
[ "$size" = "0000010000000100" ] || fail "the 256 icon is not 256 x 256 (IHDR $size)"
desktop=$prefix/share/applications/featherloop.desktop
grep -qx "Exec=\"$prefix/bin/featherloop\"" "$desktop" || fail "the menu entry does not start $prefix/bin/featherloop"
grep -qx "Icon=featherloop" "$desktop" || fail "the menu entry has no icon"

# Runs the installed game on a tiny scenario from an unrelated folder; $1 the executable.
play() {
  rm -rf "$scratch/data" && mkdir -p "$scratch/data"
  (cd "$scratch/elsewhere" && printf 'until started == true 20\nexpect errors.length == 0\n' |
    "$1" --headless --script - --data-dir "$scratch/data" --seed 7 --now 2026-12-23T09:00:00+09:00 --lang ja_JP)
}
play "$prefix/bin/featherloop" || fail "the installed game did not start cleanly"
# Without the installed catalog it must not quietly use the build's.
mv "$prefix/share/featherloop/catalog" "$scratch/catalog-away"
play "$prefix/bin/featherloop" >"$scratch/without.log" 2>&1 && fail "the installed game started without its catalog"
mv "$scratch/catalog-away" "$prefix/share/featherloop/catalog"
# The whole install moved elsewhere still finds its catalog.
mv "$prefix" "$scratch/moved"
play "$scratch/moved/bin/featherloop" || fail "the moved install did not start cleanly"
echo "install holds"
