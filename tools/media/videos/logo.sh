# The logo video: out of the dark the mark flickers on like a failing lamp,
# blood runs from its letters, Vuz laughs far away, and it all sinks back
# into the dark (sourced by tools/media/videos.sh).

# Lit share of the mark per frame while it comes on: a failing lamp.
logo_flicker=(0 0 0 0 0 0 0 0 0 0 0 0 0.2 0 0 0.5 0.1 0 0.7 0.3 0.9 0.2 1 1 0.6 1 1 1 1 0.8 1)

frame()
{
    local index="$1" count="$2"
    local t lit fade drip scale
    t="$(calc "$index / $count * 4")"
    if [ "$index" -lt "${#logo_flicker[@]}" ]; then
        lit="${logo_flicker[$index]}"
    else
        lit=1
    fi
    # The last second fades everything to black.
    fade="$(calc "($t < 3) ? 1 : (4 - $t)")"
    drip="$(calc "($t < 1.2) ? 0 : (($t > 3.2) ? 1 : ($t - 1.2) / 2)")"
    scale="$(calc "0.96 + 0.08 * $t / 4")"
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="640" height="360" viewBox="0 0 640 360">'
    echo '<rect width="640" height="360" fill="#000000"/>'
    echo "<g opacity=\"$(calc "$fade * $lit")\">"
    dark_backdrop 640 360
    echo "<g transform=\"translate(320 170) scale($scale) translate(-210 -75)\">"
    vuz_mark "$drip"
    echo '</g></g></svg>'
}

soundtrack()
{
    local out="$1" seconds="$2"
    local s="$MEDIA_SCRATCH"
    # A low boom when the mark first lights, the buzz of the failing lamp,
    # and the laugh, far off, once the blood runs.
    gen "$s/logo-boom.wav" synth 2.5 sine 62:28 fade q 0.005 2.5 2.2 pad 0.5
    noise white 14 1.2 "$s/logo-buzz.wav" band 120 40 tremolo 50 100 fade q 0.05 1.2 0.3 gain -14 pad 0.5
    shape "$MEDIA_CONTENT/sounds/vuz-laugh.wav" "$s/logo-laugh.wav" gain -10 pad 1.6
    mix "$s/logo-mix.wav" "$s/logo-boom.wav" "$s/logo-buzz.wav" "$s/logo-laugh.wav"
    shape "$s/logo-mix.wav" "$out" pad 0 "$seconds" trim 0 "$seconds" reverb 50 50 80 fade q 0 "$seconds" 0.8 norm -2
}
