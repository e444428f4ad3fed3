# The room computer's default channel: a test card of colour bars with a
# white bar rolling down it, as an old set shows a station between
# programmes, and its tone (sourced by tools/media/videos.sh).

frame()
{
    local index="$1" count="$2"
    local roll colours x i
    roll="$(calc "($index / $count) * 180 - 20")"
    colours=(c0c0c0 c0c000 00c0c0 00c000 c000c0 c00000 0000c0)
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="180" viewBox="0 0 320 180">'
    for ((i = 0; i < 7; i++)); do
        x="$(calc "$i * 320 / 7")"
        echo "<rect x=\"$x\" y=\"0\" width=\"46\" height=\"130\" fill=\"#${colours[$i]}\"/>"
    done
    echo '<rect x="0" y="130" width="320" height="50" fill="#101010"/>'
    echo '<rect x="40" y="142" width="240" height="26" fill="#ffffff"/>'
    echo "<rect x=\"0\" y=\"$roll\" width=\"320\" height=\"14\" fill=\"#ffffff\" opacity=\"0.35\"/>"
    echo '</svg>'
}

soundtrack()
{
    local out="$1" seconds="$2"
    gen "$out" synth "$seconds" sine 1000 gain -18 fade q 0.05 "$seconds" 0.2
}
