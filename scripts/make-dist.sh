#!/usr/bin/env bash
# Lays out the distribution folder from the runnable tree:
#   STAGE/*            files   -> OUT/apps/   (the program, zwp, price lists, dictionaries, ...)
#   STAGE/<folder>/    folders -> OUT/<folder>/ (data/ with its pictures and sheets, ...)
#   STAGE/setup, STAGE/remollo -> OUT/
# Text files, pictures and dictionaries are packed in the SZDD format, which the installer
# expands while it copies them.
# usage: make-dist.sh STAGE OUT
set -euo pipefail
stage=${1:?usage: make-dist.sh STAGE OUT}
out=${2:?usage: make-dist.sh STAGE OUT}
for program in setup remollo; do
  [ -x "$stage/$program" ] || { echo "make-dist: $stage/$program is missing; build it first" >&2; exit 1; }
done
command -v mscompress >/dev/null || { echo "make-dist: mscompress is missing (scripts/install-deps.sh)" >&2; exit 1; }

parent=$(dirname "$out")
mkdir -p "$parent"
tmp=$(mktemp -d "$parent/.dist.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

mkdir "$tmp/apps"
for f in "$stage"/* "$stage"/.[!.]*; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  case $name in
    setup|remollo) cp -p "$f" "$tmp/$name" ;;
    *) if [ -d "$f" ]; then cp -a "$f" "$tmp/$name"; else cp -p "$f" "$tmp/apps/$name"; fi ;;
  esac
done
mkdir -p "$tmp/data"

# Packs a file under its own name, keeping its permissions. The packer gets files shorter
# than 16 bytes wrong, so a packed file is kept only when it expands to the original.
pack() {
  mscompress "$1"
  if msexpand < "$1_" | cmp -s - "$1"; then
    chmod --reference="$1" "$1_"
    mv -f "$1_" "$1"
  else
    rm -f "$1_"
  fi
}
shopt -s nullglob nocaseglob
for f in "$tmp"/apps/*.lng "$tmp"/data/*.txt "$tmp"/data/*.bmp; do
  pack "$f"
done

rm -rf "$out"
mv "$tmp" "$out"
trap - EXIT
echo "distribution folder: $out"
