# A channel of the room computer: Vuz's mark flickering through the static
# of a lost station (sourced by tools/media/videos.sh).

frame()
{
    local index="$1" count="$2"
    local lit i y shade
    lit="$(calc "(($index * 7) % 5 < 3) ? 0.9 : 0.3")"
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="180" viewBox="0 0 320 180">'
    echo '<rect width="320" height="180" fill="#000000"/>'
    for ((i = 0; i < 18; i++)); do
        y=$((i * 10))
        shade="$(calc "int(((($index + 3) * 37 + $i * 53) % 60) + 20)")"
        echo "<rect x=\"0\" y=\"$y\" width=\"320\" height=\"10\" fill=\"rgb($shade,$shade,$shade)\" opacity=\"0.5\"/>"
    done
    echo "<g opacity=\"$lit\" transform=\"translate(160 85) scale(0.5) translate(-210 -75)\">"
    vuz_mark 0.5
    echo '</g></svg>'
}

soundtrack()
{
    local out="$1" seconds="$2"
    noise white 41 "$seconds" "$out" band 2000 1500 gain -22 fade q 0.05 "$seconds" 0.2
}
