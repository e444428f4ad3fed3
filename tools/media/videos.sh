#!/usr/bin/env bash
# The videos under content/videos, one for each line of
# tools/media/videos.txt: frames drawn as SVG, rendered by rsvg-convert and
# encoded by ffmpeg as H.264 in MP4, with an AAC sound track when the video
# has one.
source "$(dirname "$0")/common.sh"
source "$MEDIA_TOOLS/drawing.sh"
s="$MEDIA_SCRATCH"

# The same pictures and sound give the same file: one encoding thread, and no
# time stamps or tool versions in the container.
encode_picture=(-c:v libx264 -preset slow -crf 30 -pix_fmt yuv420p -profile:v main -threads 1
    -x264-params no-info=1)
encode_sound=(-c:a aac -b:a 48k -ac 1 -ar "$MEDIA_RATE")
exact=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1 -movflags +faststart)

sed -e 's/#.*//' "$MEDIA_TOOLS/videos.txt" | while read -r name width height seconds fps; do
    [ -n "$name" ] || continue
    unset -f frame soundtrack
    source "$MEDIA_TOOLS/videos/$name.sh"
    frames="$s/$name"
    mkdir -p "$frames"
    count="$(calc "int($seconds * $fps + 0.5)")"
    for ((index = 0; index < count; index++)); do
        frame "$index" "$count" >"$frames/frame.svg"
        rsvg-convert --format png -w "$width" -h "$height" -o "$(printf '%s/%04d.png' "$frames" "$index")" \
            "$frames/frame.svg"
    done
    inputs=(-framerate "$fps" -i "$frames/%04d.png")
    sound=()
    if declare -F soundtrack >/dev/null; then
        soundtrack "$frames/sound.wav" "$seconds"
        inputs+=(-i "$frames/sound.wav")
        sound=("${encode_sound[@]}")
    fi
    out="$MEDIA_CONTENT/videos/$name.mp4"
    mkdir -p "$(dirname "$out")"
    ffmpeg -nostdin -v error -y "${inputs[@]}" "${encode_picture[@]}" "${sound[@]}" "${exact[@]}" -t "$seconds" "$out"
    media_log "videos/$name.mp4"
done
