#!/usr/bin/env bash
# The kill loop on a file system that makes no unnamed files for real: a bindfs (FUSE) mount of a
# scratch folder. Usage: kill_loop_fuse.sh KILL_LOOP ROUNDS. Skipped (77) where FUSE is not there.
set -euo pipefail
command -v bindfs >/dev/null && [ -e /dev/fuse ] || { echo "no bindfs or no /dev/fuse: skipped"; exit 77; }
work=$(mktemp -d)
mkdir "$work/source" "$work/mount"
bindfs "$work/source" "$work/mount" || { rm -rf "$work"; echo "cannot mount bindfs here: skipped"; exit 77; }
trap 'fusermount -u "$work/mount" 2>/dev/null || umount "$work/mount"; rm -rf "$work"' EXIT
"$1" "$work/mount/class" "$2"
