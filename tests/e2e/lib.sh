# Gestures for driving ege-physics through its real window under Xvfb with xdotool.
# Source it; set EGE (the executable), PLACES (the output of design_places), FILES (a folder the
# run may write into) and LAUNCHER (empty, or what runs the executable: wine) first:
# run_under_xvfb.sh does.
#
# Every gesture waits for the window it needs by its caption (polling, never a fixed sleep) and,
# for a dialog, until it has closed again, so the next gesture meets the state it expects.

shopt -s inherit_errexit  # a failed wait inside $(...) ends the script too
export LANG=C.UTF-8 LC_ALL=C.UTF-8  # xdotool matches Cyrillic captions only in an installed locale
APP_CAPTION='Подготовка к ЕГЭ по физике. Часть А.'
DETAILS_CAPTION='Подробный результат решения теста №1'
# The question bank's sources, from which the expected reports take the tests' keys.
BANK_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)
EXPECTED_REPORT=$(dirname "${BASH_SOURCE[0]}")/expected_report.py
SAVE_CAPTION='Сохранить как...'
TIMEOUT_TENTHS=${TIMEOUT_TENTHS:-100}

# A keyboard with Cyrillic letters on its second group: xdotool then types every character from a
# key that is already there. For a character missing from the keyboard it rebinds a spare key for
# a moment, and the program, reading the keyboard map later, loses or mistakes about one string in
# eight.
setxkbmap -layout us,ru

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The place and size of a window with its frame, "X Y W H" on the screen: of the window manager's
# frame around it (the window's ancestor just below the root), or of the window itself without a
# window manager. (xdotool's geometry of a framed window is off by the frame.)
frame_geometry() {
    local id=$1 root parent
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -tree -id "$id" | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        id=$parent
    done
    xwininfo -id "$id" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                               /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
                               END { print x, y, w, h }'
}

# The ids of the visible windows of any program (a popup menu has no caption, only a class).
visible_windows() {
    xdotool search --onlyvisible --classname . 2>/dev/null
}

window_size() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    echo "${WIDTH}x${HEIGHT}"
}

# Whether a window has no size to speak of: the Windows program's application window, which
# holds its task-bar entry under the application's title and shows nothing.
is_sizeless() {
    case $(window_size "$1") in
        0x* | 1x* | *x0 | *x1) return 0 ;;
        *) return 1 ;;
    esac
}

# The id of a visible window whose caption is exactly CAPTION (xdotool's own match ignores case
# and reads regular expressions) and, if given, whose client size is WxH.
find_window() {
    local caption=$1 size=${2:-} id
    for id in $(visible_windows); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$caption" ] || continue
        ! is_sizeless "$id" || continue
        if [ -z "$size" ] || [ "$(window_size "$id")" = "$size" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Polls CONDITION (a command) every 0.1 s until it holds; fails with MESSAGE after the bound.
poll() {
    local message=$1 tenth
    shift
    for ((tenth = 0; tenth < TIMEOUT_TENTHS; tenth++)); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$message"
}

# Waits until a window with the caption (and size) is visible; prints its id.
wait_window() {
    local id
    poll "no window '$1' ${2:-}" find_window "$@" >/dev/null
    id=$(find_window "$@") || fail "window '$1' vanished"
    echo "$id"
}

is_gone() {
    ! find_window "$@" >/dev/null
}

# Waits until no window with the caption (and size) is visible.
wait_gone() {
    poll "window '$1' ${2:-} is still there" is_gone "$@"
}

is_closed() {
    local ids
    ids=$(visible_windows)
    ! grep -qx "$1" <<<"$ids"
}

# Waits until the window with the id is no longer visible.
wait_closed() {
    poll "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) is still open" is_closed "$1"
}

# The place of a design item: "x y w h" in its window's coordinates.
place_of() {
    local place
    place=$(awk -v form="$1" -v item="$2" '$1 == form && $2 == item { print $3, $4, $5, $6 }' "$PLACES")
    [ -n "$place" ] || fail "no item $2 in $1"
    echo "$place"
}

# A window's size as the X server sees it (its frame too, where the program draws one): WxH.
size_of() {
    local place x y w h
    place=$(place_of "$1" window)
    read -r x y w h <<<"$place"
    echo "${w}x${h}"
}
WELCOME_SIZE=$(size_of Form2)
TEST_SIZE=$(size_of Form1)
DETAILS_SIZE=$(size_of Form4)

# The sizes of the pictures of a window's icon as the X server holds them (_NET_WM_ICON: a width,
# a height, that many pixels, and so on), "WxH" one a line.
icon_sizes() {
    xprop -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON = //p' |
        tr -d ' ' | tr ',' '\n' |
        awk '{ value[NR] = $1 } END {
                 for (i = 1; i + 1 <= NR; i += 2 + value[i] * value[i + 1]) print value[i] "x" value[i + 1]
             }'
}

# Checks that a window carries an icon for its title bar and the task bar (16 and 32 pixels).
expect_icon() {
    local sizes
    sizes=$(icon_sizes "$1")
    grep -qx 16x16 <<<"$sizes" && grep -qx 32x32 <<<"$sizes" ||
        fail "window $1 ($(xdotool getwindowname "$1")) has no icon of 16 and 32 pixels: ${sizes:-none}"
}

# The screen's pixels to a design pixel: Qt's scale factor where one is set (the places are the
# design's).
SCALE=${QT_SCALE_FACTOR:-1}

# A design length, or a place, in the screen's pixels.
device() {
    awk -v design="$1" -v scale="$SCALE" 'BEGIN { printf "%d", design * scale + 0.5 }'
}

# Clicks the middle of a design item of a window, its client area scrolled by DX and DY design
# pixels (none unless given): click FORM ITEM WINDOW_ID [DX DY]
click() {
    local place x y w h
    place=$(place_of "$1" "$2")
    read -r x y w h <<<"$place"
    xdotool mousemove --window "$3" "$(device $((x + w / 2 - ${4:-0})))" \
        "$(device $((y + h / 2 - ${5:-0})))" click 1
}

# Turns the mouse wheels over a window's client area (its middle, at design size) to the end of
# its scrolling, right and down: scroll_to_end FORM WINDOW_ID.
scroll_to_end() {
    local place x y w h
    place=$(place_of "$1" client)
    read -r x y w h <<<"$place"
    xdotool mousemove --window "$2" "$(device $((x + 40)))" "$(device $((y + 40)))" \
        click --repeat 40 --delay 5 5 click --repeat 40 --delay 5 7
}

# How far a window's client area is scrolled at its end, right and down, in design pixels: "DX DY".
# The window is smaller than its design: its view is the window less the frame around the design's
# client area, and less a scroll bar along each side that the content overflows the other way.
scrolled_at_end() {
    local WIDTH HEIGHT frame client bar
    eval "$(xdotool getwindowgeometry --shell "$2" | grep -E '^(WIDTH|HEIGHT)=')"
    frame=$(place_of "$1" window)
    client=$(place_of "$1" client)
    bar=$(place_of Screen scrollbar)
    awk -v width="$WIDTH" -v height="$HEIGHT" -v scale="$SCALE" -v frame="$frame" \
        -v client="$client" -v bar="$bar" 'BEGIN {
        split(frame, f, " "); split(client, c, " "); split(bar, b, " ")
        fullW = int(width / scale + 0.5) - (f[3] - c[3]); fullH = int(height / scale + 0.5) - (f[4] - c[4])
        across = c[3] > fullW; down = c[4] > (across ? fullH - b[3] : fullH)
        across = c[3] > (down ? fullW - b[3] : fullW)
        dx = across ? c[3] - (fullW - (down ? b[3] : 0)) : 0
        dy = down ? c[4] - (fullH - (across ? b[3] : 0)) : 0
        printf "%d %d\n", dx + 0.5, dy + 0.5 }'
}

# Whether a window is an open popup menu. Qt's is a window that no window manager places (a menu
# opened again has the type of a normal window); Wine places every window itself, and its menu is
# the one window without a caption.
is_menu() {
    if [ "$LAUNCHER" = wine ]; then
        [ -z "$(xdotool getwindowname "$1" 2>/dev/null)" ]
    else
        xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'
    fi
}

# The id of an open popup menu.
find_menu() {
    local id
    for id in $(visible_windows); do
        if is_menu "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Brings a window to the front, as a window manager does when the student clicks it; without one,
# a window opened later stays above it.
bring_to_front() {
    xdotool windowraise "$1"
}

# Chooses a menu item: choose FORM ITEM WINDOW_ID [ENTRY]. With ENTRY, ITEM opens a submenu and
# ENTRY is clicked in it once it is open.
choose() {
    local form=$1 item=$2 window=$3 entry=${4:-} menu
    click "$form" "$item" "$window"
    if [ -n "$entry" ]; then
        poll "no menu opened by $item" find_menu >/dev/null
        menu=$(find_menu)
        click "$form" "$entry" "$window"
        wait_closed "$menu"
    fi
}

# Types text into the focused box of a window (over whatever it holds) and presses Return. The
# keys go through the X server's test extension, as from a keyboard: events sent straight to a
# window mistype Cyrillic text. Wine mistakes keys while xdotool switches the keyboard between
# Latin and Cyrillic (":" arrives as "^", Cyrillic as the Latin letters of the same keys), so
# under Wine the text is put into the focused box directly and read back before Return.
type_into() {
    if [ -n "${WINDOW_CONTROL:-}" ]; then
        local caption
        caption=$(xdotool getwindowname "$1")
        $LAUNCHER "$WINDOW_CONTROL" fill "$caption" "$2" 2>/dev/null || fail "cannot fill '$caption'"
        control_texts "$caption" | grep -qxF "$2" || fail "the box of '$caption' does not hold '$2'"
    else
        xdotool windowfocus --sync "$1"
        xdotool key ctrl+a
        [ -z "$2" ] || xdotool type --delay 20 "$2"
    fi
    press "$1" Return
}

press() {
    xdotool windowfocus --sync "$1"
    xdotool key "$2"
}

# Waits for a dialog by its caption, answers it with the text typed into its field, and waits
# until it has closed.
answer_dialog() {
    local dialog
    dialog=$(wait_window "$1")
    type_into "$dialog" "$2"
    wait_closed "$dialog"
}

# The texts of the controls of the window captioned CAPTION, one a line; only where a script can
# read a window's controls (WINDOW_CONTROL, a program of the Windows build's session). An X
# window's contents cannot be read.
control_texts() {
    $LAUNCHER "$WINDOW_CONTROL" texts "$1" 2>/dev/null
}

# Checks that the message box captioned CAPTION says TEXT: expect_box_text CAPTION TEXT. Where the
# box cannot be read, its text is left to the dialogs' own tests.
expect_box_text() {
    [ -n "${WINDOW_CONTROL:-}" ] || return 0
    local texts
    wait_window "$1" >/dev/null
    texts=$(control_texts "$1") || fail "cannot read box '$1'"
    grep -qxF "$2" <<<"$texts" || fail "box '$1' says: $texts"
}

# Waits for a message box by its caption, answers it with a key (Return: its default button),
# and waits until it has closed.
dismiss() {
    local box
    box=$(wait_window "$1")
    press "$box" "${2:-Return}"
    wait_closed "$box"
}

# The processes the script started, each ended with the children it started when the script
# ends, however it ends: one trap for all, so that no script's own trap replaces another's.
STARTED_PIDS=()

# The ids of a process and of every process below it, the deepest first.
process_tree() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do
        process_tree "$child"
    done
    echo "$1"
}

# Whether a process belongs to this run (run_under_xvfb.sh marks the run's environment): an id
# that came free and was taken by another process is left alone.
of_this_run() {
    [ -z "${EGE_E2E_RUN:-}" ] || tr '\0' '\n' 2>/dev/null <"/proc/$1/environ" | grep -qxF "EGE_E2E_RUN=$EGE_E2E_RUN"
}

end_started() {
    local pid tree=()
    for pid in "${STARTED_PIDS[@]}"; do
        for pid in $(process_tree "$pid"); do
            ! of_this_run "$pid" || tree+=("$pid")
        done
    done
    [ ${#tree[@]} -eq 0 ] && return 0
    kill "${tree[@]}" 2>/dev/null || true
    for pid in "${tree[@]}"; do
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    done
}
AT_EXIT=()
end_script() {
    local command
    end_started
    for command in "${AT_EXIT[@]}"; do
        eval "$command" || true
    done
}
trap end_script EXIT

# Ends the processes PID... (and what they start) when the script ends.
end_with_script() {
    STARTED_PIDS+=("$@")
}

# Runs COMMAND (a line of shell) when the script ends, after its processes have ended.
at_exit() {
    AT_EXIT+=("$1")
}

# Starts the program in the background; PROGRAM_PID is its process id. The program is ended when
# the script ends, should a failing step leave it running.
start_program() {
    $LAUNCHER "$EGE" &
    watch_program
}

# Keeps the id of the program just started in the background, and ends it with the script.
watch_program() {
    PROGRAM_PID=$!
    end_with_script "$PROGRAM_PID"
}

# Starts the Windows program under Wine as start_program does, with Wine writing every file the
# process opens into LOG: start_program_tracing_files LOG.
start_program_tracing_files() {
    WINEDEBUG=trace+file $LAUNCHER "$EGE" 2>"$1" &
    watch_program
}

# The files a traced run opened, one a line, leaving out what the system opens for any program:
# folders and volumes, the modules the loader maps, the system's own data, the shell's folder
# settings that the save dialog reads.
files_opened() {
    grep -E 'trace:file:Nt(Create|Open)File ' "$1" |
        awk '{ for (i = 1; i <= NF; i++) {
                   if ($i ~ /^name=/) name = substr($i, 8, length($i) - 8)
                   if ($i ~ /^options=/) options = $i } }
             options !~ /[13579bdfBDF]$/ { print name }' |  # not FILE_DIRECTORY_FILE
        sed 's/\\\\/\\/g; s/^\\??\\//' |
        grep -viE '^[a-z]:$|\.(dll|drv|exe|manifest|nls|msstyles)$|\\desktop\.ini$' | sort -u
}

expect_running() {
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program has ended"
}

has_ended() {
    ! kill -0 "$PROGRAM_PID" 2>/dev/null
}

# Waits for the program to end; fails unless it ends with status 0 in time.
expect_exit_0() {
    local status=0
    poll "the program did not end" has_ended
    wait "$PROGRAM_PID" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# The welcome window's "Далее " leads to the test window; prints the test window's id.
open_test_window() {
    local welcome test_window
    welcome=$(wait_window "$APP_CAPTION" "$WELCOME_SIZE")
    click Form2 Button1 "$welcome"
    test_window=$(wait_window "$APP_CAPTION" "$TEST_SIZE")
    wait_gone "$APP_CAPTION" "$WELCOME_SIZE"
    echo "$test_window"
}

# "Регистрация" with the four entries, confirmed with "&Yes"; the warning that follows is closed.
register() {
    local window=$1 step
    shift
    choose Form1 N1 "$window"
    for step in 1 2 3 4; do
        answer_dialog "Регистрация: $step шаг из 4" "${!step}"
    done
    dismiss Information
    dismiss Warning
}

# "Выбор теста" → "Тест N": start_test WINDOW N.
start_test() {
    local items=(N3 N4 N5 N6 N51)
    choose Form1 N2 "$1" "${items[$2 - 1]}"
    # A click on the question's picture sooner would be taken for a double-click's second.
    sleep "$DELIBERATE_PAUSE"
}

start_test_1() {
    start_test "$1" 1
}

# The key of test N: its correct options from question 1 on, separated by spaces.
key_of() {
    python3 "$EXPECTED_REPORT" "$BANK_DIR" key "$1"
}

# The details window's caption while it shows test N.
details_caption() {
    echo "Подробный результат решения теста №$1"
}

# How long a student takes between two deliberate clicks: longer than the system's double-click
# interval (Qt's 400 ms, Windows' 500 ms), within which the program takes a second click on the
# option buttons, or on a picture a command has just shown, for the end of a double-click and
# ignores it.
DELIBERATE_PAUSE=0.6

# Answers the questions from FIRST on in turn by clicking their option buttons, option j of
# question k being RadioButton(4(k-1)+j): answer WINDOW FIRST OPTION... The window shows no sign of
# an answer that a script could wait for; the clicks queue up in order and the program handles
# each to the end before it takes the next, and the report checked afterwards shows every answer.
answer() {
    local window=$1 question=$2 option
    shift 2
    for option in "$@"; do
        click Form1 "RadioButton$((4 * (question - 1) + option))" "$window"
        question=$((question + 1))
        sleep "$DELIBERATE_PAUSE"
    done
}

# A path of this machine as the program names it: under Wine, a drive letter and backslashes.
path_for_program() {
    if [ "$LAUNCHER" = wine ]; then
        winepath -w "$1" 2>/dev/null
    else
        echo "$1"
    fi
}

# "Тест окончен": the save dialog answered with a full path typed over the offered name.
finish_test() {
    local path
    path=$(path_for_program "$2")
    click Form1 Button2 "$1"
    answer_dialog "$SAVE_CAPTION" "$path"
}

# A Windows-1251 text as UTF-8, each CR shown as \r and each line's end marked with |.
readable() {
    iconv -f CP1251 -t UTF-8 "$1" | sed 's/\r$/\\r/; s/$/|/'
}

# Compares the report file's bytes with the report the program writes of test TEST with these
# entries and the CHOSEN options from question 1 on ("-" or none for a question left unanswered):
# expect_report FILE TEST SURNAME FIRST_NAME PATRONYMIC CLASS [CHOSEN...]
expect_report() {
    local file=$1 expected=$FILES/expected-report
    shift
    python3 "$EXPECTED_REPORT" "$BANK_DIR" report "$@" >"$expected" ||
        fail "cannot make the expected report"
    [ -f "$file" ] || fail "no report $file"
    if ! cmp "$expected" "$file"; then
        diff <(readable "$expected") <(readable "$file") >&2
        fail "report $file differs"
    fi
}
