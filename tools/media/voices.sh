#!/usr/bin/env bash
# Voices, spoken by espeak-ng: Vuz's grunts, laughs and mumbles under
# content/sounds (wordless, so one file serves every language), his snore,
# and every line of tools/media/spoken-lines.txt in each language of
# content/localization, as content/voices/<Language>/<key>.wav.
source "$(dirname "$0")/common.sh"
s="$MEDIA_SCRATCH"

# say OUT VOICE SPEED PITCH TEXT: espeak-ng's reading, without the silence
# before and after it. TEXT may hold SSML.
say()
{
    local out="$1" voice="$2" speed="$3" pitch="$4" text="$5"
    espeak-ng -m -v "$voice" -s "$speed" -p "$pitch" -w "$s/said.wav" "$text"
    shape "$s/said.wav" "$out" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% \
        fade q 0.03 reverse fade q 0.01
}

# vuz NAME SPEED PITCH CENTS TEXT [EFFECTS...]: Vuz's voice: the reading
# lowered by CENTS, doubled an octave below, roughened and put in a room.
vuz()
{
    local name="$1" speed="$2" pitch="$3" cents="$4" text="$5"
    shift 5
    say "$s/$name-said.wav" es "$speed" "$pitch" "$text"
    shape "$s/$name-said.wav" "$s/$name-low.wav" pitch "$cents" lowpass 3500 reverse fade q 0.05 reverse
    shape "$s/$name-said.wav" "$s/$name-lower.wav" pitch "$((cents - 1200))" lowpass 1200 gain -4 \
        reverse fade q 0.05 reverse
    mix "$s/$name-both.wav" "$s/$name-low.wav" "$s/$name-lower.wav"
    shape "$s/$name-both.wav" "$s/$name.wav" "$@" pad 0 0.4 reverb 35 50 70 reverse fade q 0.15 reverse
    ship "$s/$name.wav" "sounds/$name.wav" "-1"
}

vuz vuz-talk 120 25 -600 'grrah mo nuh dah, goh ma nuh'
vuz vuz-rude-talk 150 40 -500 '<prosody volume="loud">¡grah! ¡muh, gah dah!</prosody>' overdrive 12
vuz vuz-talk-awake 110 50 -500 '¿eh? ¿mmh, quih?'
vuz vuz-talk-sleep 95 10 -800 'mmm, nnh mah, mmh' gain -6
vuz vuz-laugh 130 35 -500 'ja ja ja ja jaa'
vuz vuz-rude-laugh 175 60 -400 '<prosody volume="loud">JA JA JA JA JA JAA</prosody>' overdrive 15
vuz vuz-pain 120 70 -300 '¡aaaagh!' overdrive 10
vuz vuz-attack 140 45 -600 '<prosody volume="loud">¡RRAAAH!</prosody>' overdrive 20
vuz vuz-singing 90 30 -600 \
    '<prosody pitch="+0%">la</prosody> <prosody pitch="+40%">laa</prosody> <prosody pitch="+20%">lu</prosody> <prosody pitch="-10%">laaa</prosody>'
# Looking around: a questioning grunt and two sniffs.
noise pink 11 0.12 "$s/sniff-a.wav" band 3000 2000 fade q 0.03 0.12 0.06
shape "$s/sniff-a.wav" "$s/sniff-b.wav" pad 0.2
mix "$s/sniffs.wav" "$s/sniff-a.wav" "$s/sniff-b.wav"
say "$s/hmm.wav" es 100 20 '¿mmh?'
shape "$s/hmm.wav" "$s/hmm-low.wav" pitch -700 lowpass 2500
join "$s/look.wav" "$s/hmm-low.wav" "$s/sniffs.wav"
shape "$s/look.wav" "$s/look-room.wav" pad 0 0.3 reverb 30 50 60 reverse fade q 0.1 reverse
ship "$s/look-room.wav" sounds/vuz-look.wav -2

# His snore: a slow rasping breath in, a sighing breath out.
noise brown 12 1.3 "$s/in.wav" lowpass 900 tremolo 31 70 fade t 0.5 1.3 0.3
noise pink 13 1.1 "$s/out.wav" band 500 400 fade t 0.1 1.1 0.8 gain -6
join "$s/snore.wav" "$s/in.wav" "$s/out.wav"
shape "$s/snore.wav" "$s/snore-pad.wav" pad 0 0.3
ship "$s/snore-pad.wav" sounds/vuz-snore.wav -4

# Spoken lines: each key of the list in each language, in the voice of its
# speaker. espeak-ng's voice for each language file of content/localization:
declare -A language_voice=(
    [English]=en-us [French]=fr-fr [German]=de [Portuguese]=pt-br
    [Russian]=ru [Spanish]=es [Chinese]=cmn
)
# A speaker's speed and pitch.
declare -A speaker_speed=([child]=165 [woman]=150 [man]=140)
declare -A speaker_pitch=([child]=85 [woman]=70 [man]=40)

lines="${SPOKEN_LINES:-$MEDIA_TOOLS/spoken-lines.txt}"
# Every voice file is made here: a line taken off the list goes with its files.
rm -rf "$MEDIA_CONTENT/voices"
sed -e 's/#.*//' "$lines" | while read -r key speaker; do
    [ -n "$key" ] || continue
    # The key names files: letters, digits, '_', '-' and '.' only.
    if ! [[ "$key" =~ ^[A-Za-z0-9_][A-Za-z0-9_.-]*$ ]]; then
        echo "$lines: line key '$key' is not a plain file name" >&2
        exit 1
    fi
    if [ -z "${speaker_speed[$speaker]+set}" ]; then
        echo "$lines: line '$key' has unknown speaker '$speaker' (one of ${!speaker_speed[*]})" >&2
        exit 1
    fi
    for table in "$MEDIA_CONTENT"/localization/*.json; do
        language="$(basename "$table" .json)"
        voice="${language_voice[$language]:-}"
        if [ -z "$voice" ]; then
            echo "$table: no espeak-ng voice is set for $language (tools/media/voices.sh)" >&2
            exit 1
        fi
        text="$(jq -r --arg key "$key" '.[$key] // empty' "$table")"
        if [ -z "$text" ]; then
            echo "$table: no text for spoken line '$key'" >&2
            exit 1
        fi
        # The text is read as plain words: SSML's special characters escaped.
        text="$(printf '%s' "$text" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g')"
        say "$s/line.wav" "$voice" "${speaker_speed[$speaker]}" "${speaker_pitch[$speaker]}" "$text"
        ship "$s/line.wav" "voices/$language/$key.wav" -2
    done
done
