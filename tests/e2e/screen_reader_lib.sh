# What a screen reader gets of the program through the accessibility bus (AT-SPI) that Orca reads:
# a private session bus and accessibility bus, the program made accessible as with a screen reader
# running, every focus an object takes listened to; helpers that read the program's objects and
# fields and wait for focus events. Source it after lib.sh.
ACCESSIBLE=$(dirname "${BASH_SOURCE[0]}")/accessible_tree.py

eval "$(dbus-launch --sh-syntax)"
end_with_script "$DBUS_SESSION_BUS_PID"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
end_with_script $!
has_accessibility_bus() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
poll "no accessibility bus" has_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

events=$FILES/focus-events
"$ACCESSIBLE" events >"$events" &
end_with_script $!
poll "the focus events are not listened to" grep -qx listening "$events"

tree=$FILES/tree
read_tree() {
    "$ACCESSIBLE" tree ege-physics >"$tree"
}
# The lines of the objects of a role that a student sees, as accessible_tree.py prints them.
showing() {
    awk -F '\t' -v role="$1" '$1 == role && $6 == "showing"' "$tree"
}
# expect_line ROLE LINE: a showing object of the role is LINE exactly (role and state left out).
expect_line() {
    showing "$1" | cut -f 2-5 | grep -qxF "$2" ||
        fail "no showing $1 '$2'; there are: $(showing "$1" | cut -f 2-5 | cut -c 1-300)"
}
# The description of the showing window (frame) named NAME.
window_description() {
    showing frame | awk -F '\t' -v name="$1" '$2 == name { print $3 }'
}
# Waits for the focus event of the window itself named NAME, the window or its client area (which
# take the focus in turns, so that each focus is a new one to a screen reader), after COUNT focus
# events seen before.
wait_focus() {
    local name=$1 after=$2
    focused() {
        tail -n +"$((after + 1))" "$events" |
            awk -F '\t' -v name="$name" '($1 == "frame" || $1 == "filler") && $2 == name { found = 1 }
                                         END { exit !found }'
    }
    poll "the window was not read as '$name'" focused
}
seen() { wc -l <"$events"; }

# The fields' texts, as `accessible_tree.py texts` gives them (name, text, words), each field's
# every piece at every offset asked and found right within a second.
fields=$FILES/fields
read_fields() {
    "$ACCESSIBLE" texts ege-physics >"$fields" || fail "a field answers late or wrong (above)"
}
expect_field() {
    grep -qxF "$1" "$fields" || fail "no field '$1'; there are: $(head -c 600 "$fields")"
}
# The label of a message box, its name exactly as a screen reader reads it.
expect_message() {
    local box
    box=$(wait_window "$1")
    read_tree
    showing label | awk -F '\t' -v box="$1" '$5 == box { print $2 }' | grep -qxF "$2" ||
        fail "box '$1' is read as: $(showing label | cut -f 2,5)"
    press "$box" Return
    wait_closed "$box"
}
# Ctrl + Left or Right in the focused field, released as a hand releases them (the arrow first),
# as a screen reader hears them; then the caret's offset and the word there.
word_key() {
    xdotool keydown ctrl key "$1" keyup ctrl
}
caret_at() {
    [ "$("$ACCESSIBLE" caret ege-physics)" = "$1" ]
}

# Focus events after COUNT seen before, of the role and name (the rest of the line as printed).
focus_lines() {
    tail -n +"$(($2 + 1))" "$events" | awk -F '\t' -v role="$1" -v name="$3" '$1 == role && $2 == name'
}
has_focus_event() {
    [ -n "$(focus_lines "$@")" ]
}
more_events_than() {
    [ "$(seen)" -gt "$1" ]
}
# Tab until the control of the role and name has the focus.
tab_to() {
    local before tries
    for ((tries = 0; tries < 8; tries++)); do
        before=$(seen)
        xdotool key Tab
        poll "Tab moves the focus nowhere" more_events_than "$before"
        ! has_focus_event "$1" "$before" "$2" || return 0
    done
    fail "Tab does not reach $1 '$2'"
}

