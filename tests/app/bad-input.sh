#!/bin/sh
# bad-input.sh GROUP FOLDER GAME CONTENT: runs the game on a table of bad
# inputs of one group, each over its own copy of the content folder CONTENT
# and its own data folder under FOLDER, holding a preferences file the run
# must not overwrite. Each case names the exit code it must end with and
# text its output must (or must not) hold. Groups:
#   numbers  command-line numbers, stored settings, input scripts
#   content  the content folder, its build table, sound set and scenes
#   window   the key map, where the window opens (run under a display)
game=$3
content=$4
group=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
failures=0
esc=$(printf '\033')

# A good preferences file, to be found as it was after every run.
preferences='{"language": {"int": 1}, "music_volume": {"float": 0.25}}'

# setup CASE: a fresh copy of the content and a data folder for CASE.
setup() {
    case_dir=$folder/$1
    mkdir -p "$case_dir/data"
    cp -R "$content" "$case_dir/content"
    printf '%s\n' "$preferences" >"$case_dir/data/preferences.json"
    cp "$case_dir/data/preferences.json" "$case_dir/preferences.before"
}

# run CASE CODE PATTERN [ARGUMENTS...]: runs the game over CASE's folders,
# and fails the case unless it ends with CODE and its output matches PATTERN
# (an extended regular expression), holds no raw escape byte, and the
# preferences file is unchanged unless the case changed it itself.
run() {
    name=$1
    code=$2
    pattern=$3
    shift 3
    # A run that never ends is a failed case, not a hung test.
    GAME_CONTENT_DIR=${content_override:-$case_dir/content} timeout -k 5 100 "$game" --data "$case_dir/data" "$@" \
        >"$case_dir/output" 2>&1
    got=$?
    if [ "$got" -eq 124 ] || [ "$got" -eq 137 ]; then
        echo "FAIL $name: still running after 100 seconds"
        failures=$((failures + 1))
    elif [ "$got" -ne "$code" ]; then
        echo "FAIL $name: exit code $got, not $code"
        failures=$((failures + 1))
    elif ! grep -Eq -- "$pattern" "$case_dir/output"; then
        echo "FAIL $name: the output lacks /$pattern/"
        failures=$((failures + 1))
    elif grep -q "$esc" "$case_dir/output"; then
        echo "FAIL $name: a raw escape byte reached the output"
        failures=$((failures + 1))
    elif [ -z "$keep_preferences_changed" ] &&
        ! cmp -s "$case_dir/preferences.before" "$case_dir/data/preferences.json"; then
        echo "FAIL $name: the preferences file was overwritten"
        failures=$((failures + 1))
    else
        echo "ok   $name"
        return 0
    fi
    sed 's/^/    /' "$case_dir/output" | tail -20
}

numbers() {
    for dt in 1e-320 0.00001 1e300 2; do
        setup "dt-$dt"
        run "--dt $dt" 2 "option --dt: '$dt' is not a frame time in seconds \(0\.0001 to 1\)" \
            --headless --seconds 1 --dt "$dt"
    done
    setup seconds-huge
    run "--seconds 1e300" 2 "option --seconds: '1e300' is not a number of seconds \(0 to 1000000\)" \
        --headless --seconds 1e300

    # Stored settings no slider could set: warned of by key, never used,
    # and left in the file as they were.
    preferences='{"language": {"int": 1}, "sensibility2": {"float": "NaN"}, "music_volume": {"float": "Infinity"}, "sound_volume": {"float": 1e30}}'
    setup stored-settings
    # The run outlives the first save of the local data, which adds its own
    # key: the faulty settings must stay in the file as they were.
    keep_preferences_changed=1
    run "stored NaN and infinite settings" 0 \
        '"sensibility2" is NaN, outside 0 to 10: using 0\.25.*' --headless --seconds 8 --seed 1
    keep_preferences_changed=
    for record in '"sensibility2": {"float":"NaN"}' '"music_volume": {"float":"Infinity"}' '"sound_volume": {"float":1e+30}'; do
        grep -Fq "$record" "$case_dir/data/preferences.json" ||
            { echo "FAIL stored settings: $record was not kept"; failures=$((failures + 1)); }
    done
    for key in '"music_volume" is Infinity' '"sound_volume" is 1e\+30'; do
        grep -Eq "$key, outside 0 to 1: using 0\.5" "$case_dir/output" ||
            { echo "FAIL stored settings: no warning for $key"; failures=$((failures + 1)); }
    done
    preferences='{"language": {"int": 1}, "music_volume": {"float": 0.25}}'

    setup look-script
    printf '0 look 1e39 0\n' >"$case_dir/look.txt"
    run "look 1e39 0 in an input script" 1 "look\.txt:1: dx '1e39' is outside \[-10000, 10000\]" \
        --headless --seconds 1 --input "$case_dir/look.txt"
}

content() {
    setup audio-broken
    printf '{"groups": ' >"$case_dir/content/audio.json"
    run "a broken audio.json" 1 "^error: invalid JSON in '.*content/audio\.json'" --headless --seconds 1

    setup audio-volume
    printf '{"groups": {"step": {"volume": "loud"}}}' >"$case_dir/content/audio.json"
    run "a volume that is not a number" 1 "^error: .*audio\.json: sound group 'step': \"volume\" must be a number" \
        --headless --seconds 1

    # Without a sound set the game plays on, silent: Play reaches the level.
    setup audio-missing
    rm "$case_dir/content/audio.json"
    keep_preferences_changed=1
    run "no audio.json" 0 "scene loaded: 3 Barrio" --headless --seconds 40 --seed 3 \
        --input "$(dirname "$0")/../fixtures/flow/input/play-pause-back.txt"
    keep_preferences_changed=

    setup no-content
    content_override=$case_dir/absent
    run "no content folder" 1 "^error: the start scene 0 could not be loaded: the content folder '.*/absent' does not exist" \
        --headless --seconds 1
    content_override=

    setup no-build-table
    rm "$case_dir/content/build.json"
    run "no build.json" 1 "^error: the start scene 0 could not be loaded: the content folder '.*' has no build table \(build\.json\)" \
        --headless --seconds 1

    setup index-out-of-range
    run "--scene 99" 1 "no such build index \('.*/build\.json' lists 0 to [0-9]+\)" --headless --seconds 1 --scene 99

    setup index-out-of-order
    sed -i 's/"index": 3,/"index": 30,/' "$case_dir/content/build.json"
    run "an index out of order" 1 "^error: .*build\.json: scene entry 3 \('Barrio'\) gives the index 30: .* its index is 3" \
        --headless --seconds 1

    setup path-outside
    sed -i 's|"scenes/barrio.json"|"../../etc/passwd"|' "$case_dir/content/build.json"
    run "a path out of the content folder" 1 "scene entry 3 \('Barrio'\): the path '\.\./\.\./etc/passwd' leaves the content folder" \
        --headless --seconds 1

    setup raw-bytes
    sed -i 's/"name": "Barrio"/"name": "\\u001b[2J\\u0000"/' "$case_dir/content/build.json"
    sed -i 's/"index": 3,/"index": 33,/' "$case_dir/content/build.json"
    run "raw bytes in a scene name" 1 "scene entry 3 \('\\\\x1b\[2J\\\\x00'\)" --headless --seconds 1

    # A level that cannot be loaded after start-up: back to the menu, and
    # the run ends as a failure.
    setup broken-level
    printf '{' >"$case_dir/content/scenes/barrio.json"
    keep_preferences_changed=1
    run "a level that cannot be loaded" 1 "1 scene load failed in this run" --headless --seconds 49 --seed 3 \
        --input "$(dirname "$0")/../fixtures/flow/input/play-pause-back.txt"
    keep_preferences_changed=
    tr '\n' ' ' <"$case_dir/output" |
        grep -Eq "cannot load scene 3: .*barrio\.json.*scene 3 cannot be loaded: back to the menu.*Loaded scene is Menu" ||
        { echo "FAIL a level that cannot be loaded: it did not go back to the menu"; failures=$((failures + 1)); }
}

window() {
    setup key-map-broken
    printf '{"buttons": ' >"$case_dir/content/input.json"
    run "a broken input.json" 1 "^error: .*content/input\.json: not valid JSON" --seconds 1
    if grep -q "no display" "$case_dir/output"; then
        echo "FAIL a broken input.json: taken for a missing display"
        failures=$((failures + 1))
    fi
}

"$group"
[ "$failures" -eq 0 ]
