#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VUN-Design contributors
# SPDX-License-Identifier: Apache-2.0

# Makes the pictures of the manual, docs/images/*.png, from the program itself: the designer runs
# on a private X display (Xvfb with the openbox window manager) on copies of the example pages and
# is driven with xdotool as a user would drive it; vun-cli draws the rest. Run it after any change
# of the look. The release build is built first unless a build folder is given.
#   scripts/screenshots.sh [BUILD_DIR]
# A picture whose window does not appear (a feature that this build lacks) is reported and kept
# as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh --screenshots
if [[ $# -gt 0 ]]; then
    build=$(cd "$1" && pwd)
else
    cmake --preset release >/dev/null
    cmake --build --preset release
    build=$root/build/release
fi
designer=$build/src/app/vun-design
cli=$build/src/cli/vun-cli
images=$root/docs/images
mkdir -p "$images"

# The pages are copies, and the designer remembers nothing from an earlier run: window places,
# zoom and recent files start as a new user's do, and every text is English.
work=$(mktemp -d)
pages=$work/pages
mkdir -p "$pages" "$work/home" "$work/faults"
cp examples/*.vun examples/*.hob examples/*.hok examples/*.txt "$pages/"
cp examples/*.hob "$work/faults/"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=en QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"

n=$((50 + RANDOM % 400))
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1 # a window mapped while the window manager starts up may stay unmapped
app=""
cleanup() {
    [[ -n $app ]] && kill "$app" 2>/dev/null
    kill "$wm" "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# --- Driving the designer ---------------------------------------------------------------------

zoom=1
missing=0 # set when a step's window did not appear: the picture is then not written
menu_height=26 # the menu bar above the canvas, in screen pixels

# Starts the designer on its arguments and waits for its main window, placed at the screen's top left.
start_designer() {
    "$designer" "$@" >>"$work/designer.log" 2>&1 &
    app=$!
    main=$(xdotool search --sync --onlyvisible --name '^VUN-Design V' | head -n1)
    xdotool windowmove --sync "$main" 20 20 windowactivate --sync "$main"
    zoom=1
    sleep 0.5
}
# Ends the designer, and forgets what it kept (remembered places and zoom, the recovery copy of
# unsaved changes), so that the next start asks nothing.
stop_designer() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    sleep 0.3
}
keys() {
    xdotool key --window "$main" --delay 80 "$@"
    sleep 0.4
}
set_zoom() {
    while ((zoom < $1)); do keys ctrl+plus; zoom=$((zoom + 1)); done
    sleep 0.3
}
# The screen point, relative to the main window, of page pixel X,Y.
canvas_x() { echo $((($1 + 4) * zoom)); }
canvas_y() { echo $((($1 + 4) * zoom + menu_height)); }
# Clicks page pixel X,Y with mouse button B (1 left, 3 right).
click_page() {
    xdotool mousemove --window "$main" "$(canvas_x "$1")" "$(canvas_y "$2")" click "$3"
    sleep 0.6
}
# Drags with the left button from page pixel X1,Y1 to X2,Y2, with Shift when told.
drag_page() {
    xdotool mousemove --window "$main" "$(canvas_x "$1")" "$(canvas_y "$2")" mousedown 1
    sleep 0.2
    xdotool mousemove --window "$main" "$(canvas_x "$3")" "$(canvas_y "$4")"
    sleep 0.2
    xdotool mousemove --window "$main" "$(canvas_x "$3")" "$(canvas_y "$4")" mouseup 1
    sleep 0.5
}
# The id of the visible window titled exactly TITLE, waiting up to two seconds; nothing when none.
window() {
    local id
    for _ in $(seq 20); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [[ -n $id ]] && { echo "$id"; return; }
        sleep 0.1
    done
}
# Moves the window titled TITLE to the screen point X,Y; fails when it is not there.
place() {
    local id
    id=$(window "$1")
    [[ -n $id ]] || { echo "screenshots: no window \"$1\"" >&2; missing=1; return 1; }
    xdotool windowmove --sync "$id" "$2" "$3"
    sleep 0.3
}
# Writes docs/images/NAME.png: the screen cut to what the windows on it cover.
shot() {
    ((missing == 0)) || return 1
    sleep 0.5
    import -window root "$work/screen.png"
    convert "$work/screen.png" -trim +repage "$images/$1.png"
    echo "docs/images/$1.png"
}
# Writes docs/images/NAME.png from the one window titled TITLE, with the window manager's frame.
shot_window() {
    local id
    id=$(window "$2")
    [[ -n $id && $missing == 0 ]] || { echo "screenshots: no window \"$2\" for $1.png" >&2; return 1; }
    sleep 0.5
    import -frame -window "$id" "$images/$1.png"
    echo "docs/images/$1.png"
}
# Runs one picture's steps; a picture whose steps fail is reported and the next one made.
picture() {
    local name=$1
    shift
    missing=0
    if ! "$@"; then
        echo "screenshots: $name.png not made (see above)" >&2
    fi
    [[ -n $app ]] && stop_designer
    return 0
}

# --- The pictures -----------------------------------------------------------------------------

# The start page at 2 x with the pump selected and its Button window beside the canvas.
designer_picture() {
    start_designer "$pages/start.vun"
    set_zoom 2
    click_page 59 39 3
    place Button 700 20
    shot designer
}

# The settings page: the heater, whose off and on states have frame styles 4 and 6.
styles_picture() {
    start_designer "$pages/settings.vun"
    set_zoom 2
    click_page 210 80 3
    place Button 700 20
    shot styles
}

# The Settings window with the page's bitmap library, beside the page whose buttons show its bitmaps.
bitmaps_picture() {
    start_designer "$pages/settings.vun"
    set_zoom 2
    keys alt+w s
    place Settings 700 20
    shot bitmaps
}

# The alarm page at 2 x, the grid's dots between the buttons.
grid_picture() {
    start_designer "$pages/alarm.vun"
    set_zoom 2
    click_page 160 185 1
    shot grid
}

# Four buttons selected with one drag of a rubber band, and the Arrange menu open.
selection_picture() {
    grep -qa '&Arrange' "$designer" || { echo "screenshots: this designer has no Arrange menu" >&2; return 1; }
    start_designer "$pages/settings.vun"
    set_zoom 2
    drag_page 25 50 275 168
    keys alt+a
    shot selection
}

# A run of edits and the History window that lists them.
history_picture() {
    start_designer "$pages/start.vun"
    set_zoom 2
    click_page 159 39 1
    keys Down Down
    keys shift+Right shift+Right
    click_page 59 39 1
    keys Down
    keys alt+w h
    place History 700 20
    shot history
}

# A page with faults, and the Check window that lists them.
check_picture() {
    sed -e 's/^button_key_5:13$/button_key_5:300/' -e 's/^button_text_on_3:Light on$/button_text_on_3:Light "on"/' \
        -e 's/^button_pos_y_6:140$/button_pos_y_6:110/' "$pages/settings.vun" >"$work/faults/faults.vun"
    start_designer "$work/faults/faults.vun"
    set_zoom 2
    keys alt+w c
    place Check 20 600
    shot check
}

# The panel preview of the start page after a tap on the pump, which switched it on.
preview_picture() {
    start_designer "$pages/start.vun"
    keys alt+w p
    place "Panel preview" 20 20
    # The page's picture sits at the window's top left; the pump is at page pixel 59,39.
    xdotool mousemove --window "$(window "Panel preview")" 60 40 click 1
    sleep 0.6
    shot_window panel-preview "Panel preview"
}

# The Pages window of the example folder, opened by starting the designer on the folder.
pages_picture() {
    start_designer "$pages"
    place Pages 360 20
    shot pages
}

# The start page with the pump moved and the valve's text changed, compared with the saved file.
compare_picture() {
    start_designer "$pages/start.vun"
    set_zoom 2
    click_page 59 39 1
    keys Down Down
    keys alt+f v
    place Compare 20 600
    shot compare
}

picture designer designer_picture
picture styles styles_picture
picture bitmaps bitmaps_picture
picture grid grid_picture
picture selection selection_picture
picture history history_picture
picture check check_picture
picture panel-preview preview_picture
picture pages pages_picture
picture compare compare_picture

# --- What vun-cli draws -----------------------------------------------------------------------

"$cli" render "$pages/settings.vun" -o "$images/render.png" && echo docs/images/render.png
"$cli" preview "$pages/alarm.vun" --key 60 --key 61 -o "$images/preview.png" && echo docs/images/preview.png
# Two revisions of the start page: the pump moved, the valve's closed text changed.
sed -e 's/^button_pos_x_1:59$/button_pos_x_1:79/' -e 's/^button_text_off_2:Valve..closed$/button_text_off_2:Shut/' \
    "$pages/start.vun" >"$pages/start-changed.vun"
rm -f "$work/diff.png"
"$cli" diff "$pages/start.vun" "$pages/start-changed.vun" -o "$work/diff.png" >/dev/null || true
if [[ -f $work/diff.png ]]; then
    mv "$work/diff.png" "$images/diff.png"
    echo docs/images/diff.png
else
    echo "screenshots: diff.png not made (vun-cli diff)" >&2
fi
