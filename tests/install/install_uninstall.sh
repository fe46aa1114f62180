#!/usr/bin/env bash
# Installs into a scratch HOME, checks what the desktop sees, starts the
# installed program once, uninstalls, and checks that only the learner's
# words and settings are left.
set -euo pipefail
build=$(cd "$1" && pwd)
repo=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME="$scratch/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
export XDG_DATA_DIRS=/usr/local/share:/usr/share
mkdir -p "$HOME"
prefix="$HOME/.local"

for tool in desktop-file-validate xdg-mime update-mime-database; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

bash "$repo/scripts/install" install "$build" "$prefix" >/dev/null

desktop="$prefix/share/applications/glossaroo-rado.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejected the menu entry"
grep -q '^MimeType=application/x-glossaroo-notebook;$' "$desktop" || fail "no MimeType= in the menu entry"
grep -q '^Exec=.* %f$' "$desktop" || fail "Exec= does not take a file"

default=$(xdg-mime query default application/x-glossaroo-notebook)
[ "$default" = glossaroo-rado.desktop ] || fail "xdg-mime query default names '$default'"
# The type's name pattern is in the desktop's database (xdg-mime query
# filetype asks file(1) outside a desktop session, which knows only SQLite).
grep -q 'application/x-glossaroo-notebook:\*\.glw' "$prefix/share/mime/globs2" || fail "*.glw is not in the MIME database"
# The description a C locale shows, before the program ever ran.
grep -q '<comment>Glossaroo Rado notebook</comment>' "$prefix/share/mime/application/x-glossaroo-notebook.xml" \
  || fail "the file type has no description for the C locale"

"$prefix/bin/glossaroo" --version | grep -q '^Glossaroo Rado ' || fail "--version"

# The help pages, in English and in German, with every page of the build's.
for page in "$repo"/resources/help/*.html "$repo"/resources/help/de/*.html; do
  relative=${page#"$repo"/resources/help/}
  cmp -s "$page" "$prefix/share/glossaroo/help/$relative" || fail "help/$relative is not installed as built"
done

# The first start makes the learner's notebook from the shipped one.
QT_QPA_PLATFORM=offscreen GLOSSAROO_NO_SPEECH=1 GLOSSAROO_EXIT_AFTER_SPLASH=1 "$prefix/bin/glossaroo" >/dev/null 2>&1 \
  || fail "the installed program did not start"
words="$HOME/.local/share/glossaroo-rado"
[ -f "$words/Db/GlossarooWords.glw" ] || fail "no notebook in $words/Db"
[ -f "$HOME/.config/glossaroo-rado/glossaroo.ini" ] || fail "no settings in ~/.config/glossaroo-rado"
ls "$words/backups" | grep -q '_daily$' || fail "no daily backup"
notebook_before=$(sha1sum < "$words/Db/GlossarooWords.glw")

out=$(bash "$repo/scripts/install" uninstall "$prefix")
echo "$out" | grep -q "Your words, pictures and backups are in $words" || fail "uninstall does not say where the words are"

[ "$(sha1sum < "$words/Db/GlossarooWords.glw")" = "$notebook_before" ] || fail "uninstall changed the notebook"
# Everything else is gone.
left=$(cd "$HOME" && find . -mindepth 1 \( -type f -o -type l \) | grep -v '^./.local/share/glossaroo-rado/' \
       | grep -v '^./.config/glossaroo-rado/' | grep -v '^./.cache/' | grep -v '^./.config/pulse/' || true)
[ -z "$left" ] || fail "uninstall left: $left"
[ ! -e "$prefix/bin/glossaroo" ] || fail "the program is still there"

# An earlier version kept the program beside the words: installing removes
# its program files and keeps the words and settings.
old="$HOME/.local/share/glossaroo-rado"
echo 'old program' > "$old/glossaroo"
mkdir -p "$old/help"; echo 'old help' > "$old/help/index.html"
echo '[Defaults]' > "$HOME/old.ini"
bash "$repo/scripts/install" install "$build" "$prefix" >/dev/null
[ ! -e "$old/glossaroo" ] && [ ! -e "$old/help" ] || fail "the earlier program files are still in $old"
[ "$(sha1sum < "$words/Db/GlossarooWords.glw")" = "$notebook_before" ] || fail "install changed the notebook"
bash "$repo/scripts/install" uninstall "$prefix" >/dev/null
echo "install and uninstall: ok"
