#!/usr/bin/env bash
# The sound effects under content/sounds: clicks, hands, thuds, the match,
# a step per surface, a splash, the night street, a door's creak and the
# blows of Vuz's attack.
source "$(dirname "$0")/common.sh"
s="$MEDIA_SCRATCH"

# A button pressed and let go: two short clicks on a small metal body.
gen "$s/press.wav" synth 0.05 sine 2300 synth 0.05 sine mix 3400 fade q 0.001 0.05 0.045
noise white 0.5 0.03 "$s/press-noise.wav" band 3000 1500 fade q 0.001 0.03 0.028
mix "$s/press-click.wav" "$s/press.wav" "$s/press-noise.wav"
gen "$s/press-body.wav" synth 0.08 sine 190 fade q 0.001 0.08 0.07
mix "$s/press-all.wav" "$s/press-click.wav" "$s/press-body.wav"
shape "$s/press-all.wav" "$s/release.wav" gain -9 pad 0.14
mix "$s/button.wav" "$s/press-all.wav" "$s/release.wav"
ship "$s/button.wav" sounds/button.wav -3

# An item taken: a rustle of cloth and a soft knock of the fingers.
noise pink 1 0.28 "$s/rustle.wav" band 1600 1200 tremolo 19 60 fade q 0.03 0.28 0.18
gen "$s/knock.wav" synth 0.09 sine 140:90 fade q 0.002 0.09 0.08
mix "$s/grab.wav" "$s/rustle.wav" "$s/knock.wav"
ship "$s/grab.wav" sounds/grab.wav -4

# An item landing: a dull thud with a little rattle.
gen "$s/thud.wav" synth 0.4 sine 120:45 fade q 0.002 0.4 0.36
noise brown 2 0.18 "$s/thud-noise.wav" lowpass 700 fade q 0.001 0.18 0.16
noise white 2.5 0.12 "$s/rattle.wav" band 2500 900 tremolo 45 90 fade q 0.001 0.12 0.1 gain -12
mix "$s/land.wav" "$s/thud.wav" "$s/thud-noise.wav" "$s/rattle.wav"
ship "$s/land.wav" sounds/land.wav -3

# A match: the head scratched along the box, then the flare and its hiss.
noise white 3 0.22 "$s/scratch.wav" highpass 2500 tremolo 60 85 fade q 0.01 0.22 0.05
noise pink 4 0.9 "$s/flare.wav" lowpass 2800 highpass 300 fade q 0.04 0.9 0.7
gen "$s/flare-body.wav" synth 0.9 brownnoise lowpass 400 fade q 0.1 0.9 0.6 gain -6
mix "$s/flare-all.wav" "$s/flare.wav" "$s/flare-body.wav"
shape "$s/flare-all.wav" "$s/flare-late.wav" pad 0.18
mix "$s/match.wav" "$s/scratch.wav" "$s/flare-late.wav"
ship "$s/match.wav" sounds/match-strike.wav -2

# Steps: a heel and a toe on each surface.
# Hard floor: two knocks with a wooden body.
noise white 5 0.04 "$s/heel-click.wav" band 1100 700 fade q 0.001 0.04 0.035
gen "$s/heel-body.wav" synth 0.12 sine 160:110 fade q 0.001 0.12 0.1
mix "$s/heel.wav" "$s/heel-click.wav" "$s/heel-body.wav"
shape "$s/heel.wav" "$s/toe.wav" gain -7 pad 0.06
mix "$s/step-hard.wav" "$s/heel.wav" "$s/toe.wav"
ship "$s/step-hard.wav" sounds/step-hard.wav -4

# Stones: gravel crunching under the sole.
noise white 6 0.26 "$s/crunch.wav" band 3200 2400 tremolo 37 95 tremolo 23 70 fade q 0.008 0.26 0.18
noise brown 6.5 0.14 "$s/crunch-body.wav" lowpass 500 fade q 0.002 0.14 0.12
mix "$s/step-stones.wav" "$s/crunch.wav" "$s/crunch-body.wav"
ship "$s/step-stones.wav" sounds/step-stones.wav -5

# Grass: a soft swish of blades.
noise pink 7 0.32 "$s/swish.wav" band 4200 3000 tremolo 13 45 fade q 0.06 0.32 0.22
noise brown 7.5 0.1 "$s/swish-body.wav" lowpass 300 fade q 0.005 0.1 0.08 gain -8
mix "$s/step-grass.wav" "$s/swish.wav" "$s/swish-body.wav"
ship "$s/step-grass.wav" sounds/step-grass.wav -7

# Water: a splash and two small bubbles.
noise white 8 0.36 "$s/splash.wav" lowpass 2600 highpass 200 tremolo 9 50 fade q 0.004 0.36 0.3
gen "$s/bubble-a.wav" synth 0.06 sine 450:1300 fade q 0.005 0.06 0.04 pad 0.08
gen "$s/bubble-b.wav" synth 0.05 sine 700:1800 fade q 0.005 0.05 0.035 pad 0.17
mix "$s/step-water.wav" "$s/splash.wav" "$s/bubble-a.wav" "$s/bubble-b.wav"
ship "$s/step-water.wav" sounds/step-water.wav -5

# An item falling into water: the plop as it breaks the surface, the splash
# thrown up and the drops falling back.
gen "$s/plop.wav" synth 0.16 sine 320:90 fade q 0.002 0.16 0.12
noise white 9 0.7 "$s/splash-big.wav" lowpass 3000 highpass 250 tremolo 7 40 fade q 0.005 0.7 0.5
noise white 10 0.5 "$s/drops.wav" band 3500 1500 tremolo 23 90 fade q 0.05 0.5 0.4 pad 0.25
mix "$s/water-splash.wav" "$s/plop.wav" "$s/splash-big.wav" "$s/drops.wav"
ship "$s/water-splash.wav" sounds/water-splash.wav -2

# The street at night, a loop of eight seconds: the far town's rumble, a
# little wind and crickets chirping in threes.
noise brown 11 8 "$s/rumble.wav" lowpass 260 tremolo 0.25 30 fade q 0.05 8 0.05
noise pink 20 8 "$s/wind.wav" band 600 500 tremolo 0.125 60 fade q 0.05 8 0.05 gain -8
gen "$s/cricket.wav" synth 8 sine 4400 tremolo 32 100 tremolo 1.5 100 fade q 0.05 8 0.05 gain -14
mix "$s/street.wav" "$s/rumble.wav" "$s/wind.wav" "$s/cricket.wav"
ship "$s/street.wav" sounds/street-night.wav -8

# A door's creak: a slipping hinge whose pitch wanders, through a wooden body.
gen "$s/creak-slip.wav" synth 1.4 square 24/80 0 0 5 synth 1.4 sine amod 0.8 0 75
shape "$s/creak-slip.wav" "$s/creak-wood.wav" band 750 250 band 1600 500 highpass 150 \
    fade q 0.15 1.4 0.4
noise pink 9 1.4 "$s/creak-air.wav" band 1200 400 fade q 0.2 1.4 0.4 gain -30
mix "$s/creak.wav" "$s/creak-wood.wav" "$s/creak-air.wav"
ship "$s/creak.wav" sounds/door-creak.wav -3

# Vuz's blow: a heavy hit with a crack and a low boom.
noise white 10 0.08 "$s/crack.wav" highpass 1200 fade q 0.001 0.08 0.07
gen "$s/boom.wav" synth 0.7 sine 80:32 fade q 0.002 0.7 0.6
noise brown 10.5 0.4 "$s/boom-noise.wav" lowpass 350 fade q 0.002 0.4 0.36
mix "$s/hit.wav" "$s/crack.wav" "$s/boom.wav" "$s/boom-noise.wav"
shape "$s/hit.wav" "$s/hit-room.wav" overdrive 8 pad 0 0.3 reverb 30 50 60 reverse fade q 0.1 reverse
ship "$s/hit-room.wav" sounds/vuz-hit-strong.wav -1

# The player's scream when Vuz catches them: a voice's "aah" (a sawtooth
# through three vowel formants) leaping up and sagging, shaking, hoarse
# with breath, in a room. The sawtooth is drawn at four times the media
# rate, so that its upper harmonics do not fold back into the voice.
sx -n -r 88200 -c 1 -b 16 "$s/scream-pitch.wav" synth 1.3 sawtooth 330 bend 0,1100,0.3 0,-700,1.0
shape "$s/scream-pitch.wav" "$s/scream-shaken.wav" tremolo 9 35 overdrive 6 rate "$MEDIA_RATE"
shape "$s/scream-shaken.wav" "$s/scream-f1.wav" band 850 260
shape "$s/scream-shaken.wav" "$s/scream-f2.wav" band 1250 300 gain -4
shape "$s/scream-shaken.wav" "$s/scream-f3.wav" band 2700 500 gain -8
noise pink 11 1.3 "$s/scream-breath.wav" band 2200 1400 gain -10
mix "$s/scream-voice.wav" "$s/scream-f1.wav" "$s/scream-f2.wav" "$s/scream-f3.wav" "$s/scream-breath.wav"
shape "$s/scream-voice.wav" "$s/scream.wav" fade q 0.04 1.3 0.55 pad 0 0.3 reverb 25 50 60
ship "$s/scream.wav" sounds/player-scream.wav -1

# The van's radio: a slow tune on a small speaker, a few seconds that loop.
van_notes=()
i=0
for note in 392 494 587 494 440 392 330 392; do
    gen "$s/van-note-$i.wav" synth 0.45 triangle "$note" synth 0.45 sine amod 5 20 fade q 0.02 0.45 0.15
    van_notes+=("$s/van-note-$i.wav")
    i=$((i + 1))
done
join "$s/van-tune.wav" "${van_notes[@]}"
shape "$s/van-tune.wav" "$s/van-radio.wav" highpass 300 lowpass 3000 overdrive 4 gain -6
ship "$s/van-radio.wav" sounds/van-music.wav -6

# The room computer starting: a fan spinning up under a hard disk's
# clicks, and the two-note chime of the start.
noise brown 12 1.6 "$s/computer-fan.wav" lowpass 500 fade q 0.6 1.6 0.4 gain -6
noise white 13 1.6 "$s/computer-disk.wav" band 3500 800 tremolo 11 90 gain -14
gen "$s/computer-chime-low.wav" synth 0.35 sine 660 fade q 0.01 0.35 0.25
gen "$s/computer-chime-high.wav" synth 0.5 sine 990 fade q 0.01 0.5 0.4
join "$s/computer-chime.wav" "$s/computer-chime-low.wav" "$s/computer-chime-high.wav"
shape "$s/computer-chime.wav" "$s/computer-chime-late.wav" gain -4 pad 0.7
mix "$s/computer-start.wav" "$s/computer-fan.wav" "$s/computer-disk.wav" "$s/computer-chime-late.wav"
ship "$s/computer-start.wav" sounds/computer-start.wav -4

# The room computer working: the fan's low hum with the mains buzz.
noise brown 14 2 "$s/computer-hum.wav" lowpass 300 fade q 0.2 2 0.5
gen "$s/computer-buzz.wav" synth 2 sine 100 gain -20 fade q 0.2 2 0.5
mix "$s/computer-idle.wav" "$s/computer-hum.wav" "$s/computer-buzz.wav"
ship "$s/computer-idle.wav" sounds/computer-idle.wav -10
