# What a screen reader gets of the program through the accessibility bus (AT-SPI) that Orca reads:
# a private session bus and accessibility bus, the program made accessible as with a screen reader
# running, every focus an object takes listened to; helpers that read the program's objects and
# wait for focus events. Source it after lib.sh, before start_program; the program's own EXIT trap
# then ends the buses and the listener too.
ACCESSIBLE=$(dirname "${BASH_SOURCE[0]}")/accessible_tree.py

eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
ACCESSIBILITY_PIDS="$! $DBUS_SESSION_BUS_PID"
has_accessibility_bus() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
poll "no accessibility bus" has_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

events=$FILES/focus-events
"$ACCESSIBLE" events >"$events" &
ACCESSIBILITY_PIDS="$ACCESSIBILITY_PIDS $!"
poll "the focus events are not listened to" grep -qx listening "$events"

# The program started after these, its trap ends them too.
watch_program() {
    PROGRAM_PID=$!
    trap 'kill "$PROGRAM_PID" $ACCESSIBILITY_PIDS 2>/dev/null || true' EXIT
}

tree=$FILES/tree
read_tree() {
    "$ACCESSIBLE" tree ege-physics >"$tree"
}
# The lines of the objects of a role that a student sees, as accessible_tree.py prints them.
showing() {
    awk -F '\t' -v role="$1" '$1 == role && $6 == "showing"' "$tree"
}
# Focus events after COUNT seen before, of the role and name (the rest of the line as printed).
focus_lines() {
    tail -n +"$(($2 + 1))" "$events" | awk -F '\t' -v role="$1" -v name="$3" '$1 == role && $2 == name'
}
has_focus_event() {
    [ -n "$(focus_lines "$@")" ]
}
seen() { wc -l <"$events"; }
