# shellcheck shell=bash
# Drives the real program in a window on a display of its own, as a player would. Places are in units of the 600 x 450
# area. Everything that is started here is ended, and its data removed, when the calling script exits.

VESK=${VESK:-build/vesk}
SCREEN_WIDTH=1400
SCREEN_HEIGHT=1100
WORK=$(mktemp -d)
STARTED=()

end_all() {
    kill "${STARTED[@]}" 2>/dev/null || true
    wait
    rm -rf "$WORK"
}
trap end_all EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$WORK"/*.log >&2
    exit 1
}

# await WHAT COMMAND...: waits up to a minute for the command to succeed.
await() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.1
    done
}

# A display with a window manager, cut off from the user's session bus, sound server and data.
start_desktop() {
    export XDG_DATA_HOME=$WORK XDG_CONFIG_HOME=$WORK XDG_RUNTIME_DIR=$WORK
    export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:$WORK/pulse/native
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -fbdir "$WORK" 3>"$WORK/display" 2>"$WORK/display.log" &
    STARTED+=($!)
    await "the display" test -s "$WORK/display"
    DISPLAY=:$(<"$WORK/display")
    export DISPLAY
    openbox >>"$WORK/display.log" 2>&1 &
    STARTED+=($!)
    await "the window manager" wmctrl -m

    # The game hosts on loopback only, at a port that no other instance is likely to hold.
    mkdir "$WORK/vesk"
    echo "{\"localAddress\":\"127.0.0.1\",\"localPort\":$((20000 + $$ % 10000))}" >"$WORK/vesk/cookies"
}

start_sound_server() {
    pulseaudio -n --exit-idle-time=-1 -L module-native-protocol-unix -L module-null-sink 2>"$WORK/sound.log" &
    STARTED+=($!)
    await "the sound server" pactl info
}

find_window() {
    WINDOW=$(xdotool search --onlyvisible --pid "$GAME")
}

start_program() {
    "$VESK" 2>>"$WORK/game.log" &
    GAME=$!
    STARTED+=("$GAME")
}

launch() {
    start_program
    await "the window" find_window
}

# Asks the window to close, as its title bar does, and returns the program's exit status.
close_window() {
    wmctrl -i -c "$WINDOW"
    await "the program to end" test ! -e "/proc/$GAME/exe"
    wait "$GAME"
}

point() {
    xdotool mousemove --window "$WINDOW" $(($1 * 2)) $(($2 * 2))
}

click() {
    point "$1" "$2"
    xdotool click 1
}

# Clicks a button that changes the screen, and lets both fades pass.
press() {
    click "$1" "$2"
    sleep 2
}

fill() {
    click "$1" "$2"
    xdotool type "$3"
}

# brightness_above PERCENT X Y WIDTH HEIGHT
brightness_above() {
    local area=$(($4 * 2))x$(($5 * 2))+$(($2 * 2))+$(($3 * 2))
    (($(import -window "$WINDOW" -crop "$area" -colorspace Gray -format '%[fx:int(100*mean)]' info:) > $1))
}

# Whether a query of the game's database gives 1.
stored() {
    [[ $(sqlite3 -readonly "$WORK/vesk/dbVesk.db" "$1") == 1 ]]
}

# From the start of the program to the main menu.
register() {
    sleep 2
    press 300 350 # Main Menu
    press 215 370 # New Account
    fill 300 167 anna
    fill 300 237 secret
    fill 300 307 Anna
    press 380 370 # Register
    await "the account" stored "SELECT count(*) FROM users WHERE login = 'anna' AND name = 'Anna'"
}

# From the main menu to a throw-in game against so many NPCs, with the cards dealt.
start_game() {
    local accepted
    press 300 135 # New Game
    press 300 190 # Create a Game
    press 300 190 # Throw-in
    for ((accepted = 1; accepted <= $1; ++accepted)); do
        click 491 172 # the candidate's check box
        await "opponent $accepted" stored "SELECT count(*) = $accepted FROM gameplayers WHERE status = 3"
        click 490 320 # next candidate
    done
    press 372 382 # Play
    await "the deal" stored "SELECT status = 4 FROM games"
}
