#!/usr/bin/env bash
# Makes the media the game ships under content/: sound effects and music
# (sox), voices (espeak-ng), sprites and icons (SVG rendered by rsvg-convert)
# and videos (SVG frames encoded by ffmpeg). The same sources and tools write
# the same files; the made files are committed, so neither ./play nor ./test
# needs these tools.
#
#   tools/make-media.sh            everything
#   tools/make-media.sh sounds     only some: sounds, voices, music, sprites, videos
#
# The Debian packages of tools/media/packages.txt are installed when missing.
set -euo pipefail

source "$(dirname "$0")/build-common.sh"

parts=(sounds voices music sprites videos)
if [ "$#" -gt 0 ]; then
    for part in "$@"; do
        if [ ! -f "$GAME_ROOT/tools/media/$part.sh" ]; then
            echo "make-media.sh: no media part '$part' (one of ${parts[*]})" >&2
            exit 2
        fi
    done
    parts=("$@")
fi

game_install_packages "$GAME_ROOT/tools/media/packages.txt"
for part in "${parts[@]}"; do
    game_log "making $part"
    bash "$GAME_ROOT/tools/media/$part.sh"
done
