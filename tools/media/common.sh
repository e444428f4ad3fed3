# Shared by the media scripts under tools/media (sourced, not run): where the
# made files go, a scratch folder that is removed on exit, and sox helpers.
# Every noise comes from sox's repeatable mode (-R: fixed seeds), so running
# a script again writes the same bytes.

set -euo pipefail

MEDIA_TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
MEDIA_CONTENT="${MEDIA_CONTENT:-$(cd "$MEDIA_TOOLS/../.." && pwd)/content}"
# Sounds, voices and music: 22050 Hz, mono, 16-bit.
MEDIA_RATE=22050

MEDIA_SCRATCH="$(mktemp -d)"
trap 'rm -rf "$MEDIA_SCRATCH"' EXIT

media_log()
{
    printf '  %s\n' "$*" >&2
}

# calc EXPRESSION: the value of an arithmetic expression with fractions.
calc()
{
    awk "BEGIN { print $1 }"
}

# sox with fixed seeds for noise and dither, quiet unless something fails.
sx()
{
    sox -R -V1 "$@"
}

# gen OUT EFFECTS...: synthesises OUT from nothing (EFFECTS start with synth).
gen()
{
    local out="$1"
    shift
    sx -n -r "$MEDIA_RATE" -c 1 -b 16 "$out" "$@"
}

# mix OUT IN...: the inputs played together (each scaled by 1/count).
mix()
{
    local out="$1"
    shift
    sx -m "$@" "$out"
}

# join OUT IN...: the inputs one after the other.
join()
{
    local out="$1"
    shift
    sx "$@" "$out"
}

# shape IN OUT EFFECTS...: IN through the effects.
shape()
{
    local in="$1" out="$2"
    shift 2
    sx "$in" "$out" "$@"
}

# noise COLOUR OFFSET LENGTH OUT [EFFECTS...]: a slice of a 45-second bed of
# white, pink or brown noise, so that two noises of one sound differ.
noise()
{
    local colour="$1" offset="$2" length="$3" out="$4"
    shift 4
    local bed="$MEDIA_SCRATCH/bed-$colour.wav"
    if [ ! -f "$bed" ]; then
        gen "$bed" synth 45 "${colour}noise"
    fi
    sx "$bed" "$out" trim "$offset" "$length" "$@"
}

# ship IN RELATIVE [PEAK]: IN normalised to PEAK dBFS (-1 by default) and
# written as content/RELATIVE, a 16-bit mono WAV at the media rate.
ship()
{
    local in="$1" relative="$2" peak="${3:--1}"
    local out="$MEDIA_CONTENT/$relative"
    mkdir -p "$(dirname "$out")"
    sx "$in" -r "$MEDIA_RATE" -c 1 -b 16 "$out" norm "$peak"
    media_log "$relative"
}
