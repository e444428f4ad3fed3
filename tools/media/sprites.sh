#!/usr/bin/env bash
# The sprites and icons under content/sprites: every SVG under
# tools/media/sprites rendered at its own size into the same folder under
# content/sprites (ui/ holds the interface's glyphs, items/ the items' and
# places' icons), and the splash screen drawn from the shared mark.
source "$(dirname "$0")/common.sh"
source "$MEDIA_TOOLS/drawing.sh"
s="$MEDIA_SCRATCH"

# png SVG RELATIVE: the drawing rendered as content/RELATIVE.
png()
{
    local svg="$1" relative="$2"
    local out="$MEDIA_CONTENT/$relative"
    mkdir -p "$(dirname "$out")"
    rsvg-convert --format png -o "$out" "$svg"
    media_log "$relative"
}

while IFS= read -r -d '' svg; do
    relative="${svg#"$MEDIA_TOOLS"/sprites/}"
    png "$svg" "sprites/${relative%.svg}.png"
done < <(find "$MEDIA_TOOLS/sprites" -name '*.svg' -print0 | sort -z)

# The splash behind the loading bar: the mark on the dark ground.
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540" viewBox="0 0 960 540">'
    dark_backdrop 960 540
    echo '<g transform="translate(270 150) scale(1.0)">'
    vuz_mark 1
    echo '</g></svg>'
} >"$s/splash.svg"
png "$s/splash.svg" sprites/splash.png
