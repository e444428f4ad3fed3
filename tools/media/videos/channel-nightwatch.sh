# A channel of the room computer: the moon crossing the sky over a row of
# dark roofs, a window lit and put out again (sourced by
# tools/media/videos.sh).

frame()
{
    local index="$1" count="$2"
    local moon lit
    moon="$(calc "40 + 240 * $index / $count")"
    lit="$(calc "($index % 12 < 6) ? 1 : 0.15")"
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="180" viewBox="0 0 320 180">'
    echo '<rect width="320" height="180" fill="#070b1a"/>'
    echo "<circle cx=\"$moon\" cy=\"40\" r=\"16\" fill=\"#e8e4c8\"/>"
    echo '<path d="M0 180 V120 L30 100 L60 120 V110 L95 85 L130 110 V125 L170 95 L210 125 V115 L250 90 L290 115 L320 105 V180 Z" fill="#020204"/>'
    echo "<rect x=\"100\" y=\"115\" width=\"12\" height=\"14\" fill=\"#d8b24a\" opacity=\"$lit\"/>"
    echo '</svg>'
}

soundtrack()
{
    local out="$1" seconds="$2"
    noise brown 31 "$seconds" "$out" lowpass 400 gain -20 fade q 0.3 "$seconds" 0.5
}
