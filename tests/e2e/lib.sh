# Gestures for driving ege-physics through its real window under Xvfb with xdotool.
# Source it; set EGE (the executable) and PLACES (the output of design_places) first.

export LANG=C.UTF-8 LC_ALL=C.UTF-8  # xdotool matches Cyrillic captions only in an installed locale
APP_CAPTION='Подготовка к ЕГЭ по физике. Часть А.'
DETAILS_CAPTION='Подробный результат решения теста №1'
TIMEOUT_TENTHS=${TIMEOUT_TENTHS:-100}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The window id of a visible window whose caption matches and, if given, whose client size is WxH.
find_window() {
    local caption=$1 size=${2:-} id
    for id in $(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null); do
        if [ -z "$size" ] || [ "$(window_size "$id")" = "$size" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

window_size() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    echo "${WIDTH}x${HEIGHT}"
}

# Waits until a window with the caption (and size) is visible; prints its id.
wait_window() {
    local tenth id
    for ((tenth = 0; tenth < TIMEOUT_TENTHS; tenth++)); do
        id=$(find_window "$@") && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window '$1' ${2:-}"
}

# Waits until no window with the caption (and size) is visible.
wait_gone() {
    local tenth
    for ((tenth = 0; tenth < TIMEOUT_TENTHS; tenth++)); do
        find_window "$@" >/dev/null || return 0
        sleep 0.1
    done
    fail "window '$1' ${2:-} is still there"
}

# The place of a design item: "x y w h" in its window's coordinates.
place_of() {
    local place
    place=$(awk -v form="$1" -v item="$2" '$1 == form && $2 == item { print $3, $4, $5, $6 }' "$PLACES")
    [ -n "$place" ] || fail "no item $2 in $1"
    echo "$place"
}

# Clicks the middle of a design item of a window: click FORM ITEM WINDOW_ID
click() {
    local x y w h
    read -r x y w h <<<"$(place_of "$1" "$2")"
    xdotool mousemove --window "$3" $((x + w / 2)) $((y + h / 2)) click 1
}

# Chooses a menu item: the top-level item first, then, if given, the entry of its submenu.
choose() {
    local form=$1 window=$3
    click "$form" "$2" "$window"
    if [ -n "${4:-}" ]; then
        sleep 0.2
        click "$form" "$4" "$window"
    fi
}

# Types text into the focused box of a window and presses Return.
type_into() {
    xdotool windowfocus --sync "$1"
    xdotool key --window "$1" ctrl+a
    [ -z "$2" ] || xdotool type --window "$1" --delay 20 "$2"
    xdotool key --window "$1" Return
}

press() {
    xdotool windowfocus --sync "$1"
    xdotool key --window "$1" "$2"
}

# Starts the program in the background; PROGRAM_PID is its process id.
start_program() {
    "$EGE" &
    PROGRAM_PID=$!
}

# Waits for the program to end; fails unless it ends with status 0 in time.
expect_exit_0() {
    local tenth
    for ((tenth = 0; tenth < TIMEOUT_TENTHS; tenth++)); do
        if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            wait "$PROGRAM_PID" || fail "the program ended with status $?"
            return 0
        fi
        sleep 0.1
    done
    kill "$PROGRAM_PID"
    fail "the program did not end"
}
