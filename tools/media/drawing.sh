# SVG pieces shared by the splash and the logo video (sourced, not run).
# Every shape is a path, no text: the pictures do not depend on the fonts of
# the machine that draws them.

# vuz_mark DRIP: the letters V U Z in dark red, 420 x 130 units from the
# origin, with blood running DRIP units (0 to 1 of its full length) from them.
vuz_mark()
{
    local drip="$1"
    local long short
    long="$(calc "4 + 46 * $drip")"
    short="$(calc "2 + 22 * $drip")"
    cat <<EOF
<g fill="#8e0c0c" stroke="#c8231d" stroke-width="3" stroke-linejoin="round">
  <path d="M0 0 H32 L60 88 L88 0 H120 L76 130 H44 Z"/>
  <path d="M150 0 H181 V84 Q181 104 210 104 Q239 104 239 84 V0 H270 V88 Q270 132 210 132 Q150 132 150 88 Z"/>
  <path d="M300 0 H420 V26 L340 104 H420 V130 H300 V104 L380 26 H300 Z"/>
</g>
<g fill="#8e0c0c">
  <path d="M54 128 h10 v$long a5 5 0 0 1 -10 0 Z"/>
  <path d="M198 128 h8 v$short a4 4 0 0 1 -8 0 Z"/>
  <path d="M222 126 h6 v$long a3 3 0 0 1 -6 0 Z"/>
  <path d="M318 128 h9 v$short a4.5 4.5 0 0 1 -9 0 Z"/>
  <path d="M392 128 h7 v$long a3.5 3.5 0 0 1 -7 0 Z"/>
</g>
EOF
}

# dark_backdrop WIDTH HEIGHT: a near-black ground, lighter at the middle.
dark_backdrop()
{
    local width="$1" height="$2"
    cat <<EOF
<defs>
  <radialGradient id="glow" cx="50%" cy="45%" r="65%">
    <stop offset="0" stop-color="#2a0d0d"/>
    <stop offset="1" stop-color="#040303"/>
  </radialGradient>
</defs>
<rect width="$width" height="$height" fill="url(#glow)"/>
EOF
}
