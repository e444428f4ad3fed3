#!/usr/bin/env bash
# The music under content/music, 30 seconds each (the playlists of
# content/audio.json loop them): the menu's dark music box, the levels' low
# drone, the chase's pulse, the final theme and the game-over knell. Mono
# Vorbis at a modest quality.
source "$(dirname "$0")/common.sh"
s="$MEDIA_SCRATCH"
length=30

# vorbis IN RELATIVE: IN normalised and encoded as content/RELATIVE. The
# stream's serial number is fixed, so the same music gives the same file.
vorbis()
{
    local in="$1" relative="$2"
    local out="$MEDIA_CONTENT/$relative"
    mkdir -p "$(dirname "$out")"
    sx "$in" -r "$MEDIA_RATE" -c 1 -b 16 "$s/ready.wav" norm -2
    oggenc --quiet --quality 0 --serial 1 --discard-comments -o "$out" "$s/ready.wav"
    media_log "$relative"
}

# notes OUT SECONDS-PER-NOTE NOTE...: plucked notes one after another (a
# dash is a rest).
notes()
{
    local out="$1" step="$2"
    shift 2
    local -a parts=()
    local i=0 note
    for note in "$@"; do
        if [ "$note" = - ]; then
            gen "$s/note-$i.wav" trim 0 "$step"
        else
            gen "$s/note-$i.wav" synth "$step" pluck "$note" fade q 0.003 "$step" "$(calc "$step * 0.8")"
        fi
        parts+=("$s/note-$i.wav")
        i=$((i + 1))
    done
    join "$out" "${parts[@]}"
}

# wind OUT OFFSET: a gusting wind for the whole length.
wind()
{
    noise pink "$2" "$length" "$1" band 450 350 tremolo 0.13 60 tremolo 0.05 40
}

# The levels: a low drone of two beating tones and a deep saw, the wind, and
# a faint high whine that comes and goes.
gen "$s/drone.wav" synth "$length" sine 55 synth "$length" sine mix 55.6 synth "$length" sawtooth mix 27.5 \
    lowpass 260 tremolo 0.07 35
wind "$s/game-wind.wav" 1
gen "$s/whine.wav" synth "$length" sine 1244:1230 tremolo 0.045 100 gain -32
mix "$s/game.wav" "$s/drone.wav" "$s/game-wind.wav" "$s/whine.wav"
shape "$s/game.wav" "$s/game-room.wav" reverb 60 50 100 fade t 2 "$length" 2
vorbis "$s/game-room.wav" music/game.ogg

# The menu: a slow minor pad under a music box that plays out of tune.
gen "$s/pad.wav" synth "$length" triangle A2 synth "$length" triangle mix C3 synth "$length" triangle mix E3 \
    lowpass 900 tremolo 0.1 30 gain -8
notes "$s/box.wav" 0.75 A5 E5 C6 B5 A5 - E5 - F5 A5 D6 C6 B5 - - - \
    A5 E5 C6 B5 A5 - G#5 - E5 F5 E5 D#5 E5 - - - \
    A5 E5 C6 B5 A5 - E5 - F5 A5 D6 C6 B5 - - -
shape "$s/box.wav" "$s/box-tuned.wav" pitch -30 gain -4 trim 0 "$length"
mix "$s/menu.wav" "$s/pad.wav" "$s/box-tuned.wav"
shape "$s/menu.wav" "$s/menu-room.wav" reverb 70 50 100 fade t 1.5 "$length" 2
vorbis "$s/menu-room.wav" music/menu.ogg

# The chase: a racing heartbeat at 140 beats a minute over trembling strings
# that climb every eight beats.
beat=0.4286
gen "$s/lub.wav" synth 0.12 sine 70:40 fade q 0.002 0.12 0.1
gen "$s/dub.wav" synth 0.1 sine 60:38 fade q 0.002 0.1 0.08 gain -4 pad 0.14
mix "$s/heart.wav" "$s/lub.wav" "$s/dub.wav"
shape "$s/heart.wav" "$s/heartbeat.wav" pad 0 "$(calc "$beat - 0.24")"
shape "$s/heartbeat.wav" "$s/pulse.wav" repeat 70 trim 0 "$length"
bar=$(calc "$beat * 8")
gen "$s/climb.wav" synth "$bar" sawtooth D3:F3 synth "$bar" sawtooth mix G#3:B3 synth "$bar" sawtooth mix D4:F4 \
    lowpass 1800 tremolo 9 70 fade q 0.05 "$bar" 0.2
shape "$s/climb.wav" "$s/strings.wav" repeat 9 trim 0 "$length" gain -6
noise white 2 "$length" "$s/hiss.wav" highpass 5000 tremolo 4.67 90 gain -26
mix "$s/chase.wav" "$s/pulse.wav" "$s/strings.wav" "$s/hiss.wav"
shape "$s/chase.wav" "$s/chase-room.wav" reverb 25 50 50 fade t 0.3 "$length" 1
vorbis "$s/chase-room.wav" music/chase.ogg

# The final: a warm major pad with bells, still a little uneasy.
gen "$s/warm.wav" synth "$length" sine C3 synth "$length" triangle mix G3 synth "$length" sine mix E4 \
    synth "$length" sine mix D#4 lowpass 1500 tremolo 0.08 25 gain -6
notes "$s/bells.wav" 1.5 C5 G5 E5 - D5 G5 C6 - E5 G5 B5 - A5 G5 E5 - C5 G5 E5 D#5
shape "$s/bells.wav" "$s/bells-quiet.wav" gain -6 trim 0 "$length"
mix "$s/final.wav" "$s/warm.wav" "$s/bells-quiet.wav"
shape "$s/final.wav" "$s/final-room.wav" reverb 80 40 100 fade t 2 "$length" 3
vorbis "$s/final-room.wav" music/final.ogg

# Game over: a low tone that sinks again and again under a tolling bell.
gen "$s/sink.wav" synth 6 sine 98:49 synth 6 sawtooth mix 49:24.5 lowpass 400 fade t 0.5 6 2
shape "$s/sink.wav" "$s/sinking.wav" repeat 4 trim 0 "$length"
notes "$s/toll.wav" 3 A2 - A2 - A2 - G2 - A2 -
shape "$s/toll.wav" "$s/tolling.wav" gain -3 trim 0 "$length"
wind "$s/over-wind.wav" 9
mix "$s/over.wav" "$s/sinking.wav" "$s/tolling.wav" "$s/over-wind.wav"
shape "$s/over.wav" "$s/over-room.wav" reverb 80 50 100 fade t 1 "$length" 3
vorbis "$s/over-room.wav" music/game-over.ogg
