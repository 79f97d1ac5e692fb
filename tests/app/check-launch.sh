#!/usr/bin/env bash
# usage: check-launch.sh PROGRAM
# Starts the real program under good and bad conditions, and checks what it says and how it ends.
set -euo pipefail

game=$1
scratch=$(mktemp -d)
running=
holder=
xserver=
# Each step may find its process gone already, and the next must still come. A holder is the leader of its own group,
# with the shell and the sleep that it starts.
trap '[[ -z $running ]] || kill -KILL "$running" 2> /dev/null || true
    [[ -z $holder ]] || kill -- "-$holder" 2> /dev/null || true
    [[ -z $xserver ]] || kill "$xserver" 2> /dev/null || true
    rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch/home
data=$XDG_DATA_HOME/quillspar

fail() {
    echo "FAILED: $1" >&2
    cat "$scratch"/*.out >&2
    exit 1
}

# usage: says FILE TEXT...   The output is one line for each text, and no more.
says() {
    local file=$scratch/$1 text
    shift
    (($(wc -l < "$file") == $#)) || fail "expected $# lines: $*"
    for text; do
        grep -qF -- "$text" "$file" || fail "expected a line with: $text"
    done
}

# usage: refuses TEXT COMMAND...
refuses() {
    local text=$1 status=0
    shift
    timeout 60 "$@" &> "$scratch/refused.out" || status=$?
    ((status == 1 || status == 2)) || fail "status $status from: $*"
    says refused.out "$text"
}

# usage: logged TEXT...   The log begins with the game's version, and has a line with each text.
logged() {
    local log=$data/quillspar.log text
    [[ $(head -n 1 "$log") == *": Quillspar 1.1.0 on "* ]] || fail "the log does not begin with the version"
    for text; do
        grep -qF -- "$text" "$log" || fail "expected a line in the log with: $text"
    done
}

# Returns once the game is in its frame loop.
start() {
    rm -f "$data/quillspar.log"
    "$@" &> "$scratch/game.out" &
    running=$!
    until grep -qs 'Running' "$data/quillspar.log"; do
        kill -0 "$running" 2> /dev/null || fail "ended at once: $*"
        sleep 0.05
    done
}

# usage: logs TEXT SECONDS FAILURE   Waits that long at most for a line in the log with the text.
logs() {
    local looks=0
    until grep -qs -- "$1" "$data/quillspar.log"; do
        ((looks++ < $2 * 10)) || fail "$3"
        sleep 0.1
    done
}

# usage: online FUNCTION   Waits until start-up has called the server, and checks that FUNCTION brought the game online.
online() {
    local log=$data/quillspar.log waited=0
    until grep -qsE 'referrer送信成功|UserCheck' "$log"; do
        ((waited++ < 600)) || fail "start-up never called the server"
        sleep 0.05
    done
    ! grep -q UserCheck "$log" || fail "offline: $(grep UserCheck "$log")"
    grep -q "/Main/$1, " "$log" || fail "online without $1"
}

stop() {
    kill "-$1" "$running"
    wait "$running" || fail "status $? after SIG$1"
    grep -q "Ended in good order" "$data/quillspar.log" || fail "SIG$1 cut the game short"
    running=
}

[[ $("$game" --version) == "Quillspar 1.1.0" ]] || fail "--version"
[[ $("$game" --help) == *--data-dir*--server* ]] || fail "--help"
refuses --unheard-of "$game" --unheard-of
refuses --server "$game" --server file:///etc/passwd
refuses "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game"
logged "no display"

start "$game"
refuses "already running" "$game" --data-dir "$data"
stop TERM
says game.out

echo "not a database" > "$data/save.db"
start env SDL_AUDIODRIVER=none "$game"
online Register
stop INT
says game.out "runs silent" "save.db.damaged"
logged "runs silent"

# usage: hold SECONDS [EXCLUSIVE]   From now on another program reads the save for that long, as a backup would, or
# writes to it, and keeps out other writers.
hold() {
    rm -f "$scratch/held"
    printf 'BEGIN %s;\nSELECT count(*) FROM prefs;\n.shell touch %s\n.shell sleep %s\nROLLBACK;\n' \
        "${2:-}" "$scratch/held" "$1" | setsid sqlite3 "$data/save.db" > /dev/null &
    holder=$!
    until [[ -e $scratch/held ]]; do
        sleep 0.05
    done
}

# Ends the hold at once, with all that the holder started.
unhold() {
    kill -- "-$holder" 2> /dev/null || true
    wait "$holder" 2> /dev/null || true
    holder=
}

# The boot count, which the game flushes before its first frame.
boots() {
    sqlite3 -cmd '.timeout 5000' "$data/save.db" "SELECT value FROM prefs WHERE key = 'RaUQGMj7xfjlXYm2zOAgtY5xcpV9nL6V'"
}

# usage: saved COUNT   Waits a few seconds for the game to save that boot count.
saved() {
    local looks=0
    until (($(boots) == $1)); do
        ((looks++ < 100)) || return 1
        sleep 0.05
    done
}

# A writer's hold of a few seconds at start is told of nowhere, and the start is saved once it ends.
before=$(boots)
hold 3 EXCLUSIVE
start "$game"
online Login
wait "$holder"
holder=
saved $((before + 1)) || fail "the start under a writer's hold was not saved"
stop TERM
says game.out
# A reader that outlasts the run keeps nothing waiting: the start is in the file while it still reads, and nothing
# that the game saves, the quit's included, fails or waits for it.
before=$(boots)
hold 3600
start "$game"
saved $((before + 1)) || fail "the start was not saved while another program read the save"
online Login
stop TERM
kill -0 "$holder" || fail "the reader ended before the game"
! grep -q "could not be saved" "$data/quillspar.log" || fail "a save waited for a reader: $(grep "saved" "$data/quillspar.log")"
unhold
says game.out
# An exclusive hold that outlasts the wait stops the game with a word of what to do, and leaves the save as it was.
cp "$data/save.db" "$scratch/kept.db"
aside=$(ls "$data" | grep -c damaged)
hold 3600 EXCLUSIVE
status=0
timeout 60 "$game" &> "$scratch/held.out" || status=$?
unhold
((status == 1)) || fail "status $status from a held save"
grep -qF "Another program is using your saved game" "$scratch/held.out" || fail "a held save is not told as such"
cmp -s "$data/save.db" "$scratch/kept.db" && (($(ls "$data" | grep -c damaged) == aside)) || fail "the held save was touched"

# A read-only save is told in the language that it holds, and the game ends with it as it was. Permissions bind the
# superuser only as nobody, to whom the folder then goes for a while. Nobody runs a copy of the game there, as the
# build may lie in a folder that only its owner can enter.
as_player=()
player_game=$game
if ((EUID == 0)); then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    player_game=$scratch/game/bin/$(basename "$game")
    mkdir -p "$scratch/game/bin" "$scratch/game/share"
    cp "$game" "$player_game"
    cp -r "$(dirname "$game")/../share/quillspar" "$scratch/game/share/"
fi
owner=$(stat -c %u:%g "$scratch")
sqlite3 "$data/save.db" "INSERT OR REPLACE INTO prefs VALUES ('hkE0iTTjPR7neRjmjEk6VxAn7SIhjnig', 0)"
cp "$data/save.db" "$scratch/kept.db"
((EUID != 0)) || chown -R nobody:nogroup "$scratch"
chmod u-w "$data/save.db"
status=0
timeout 60 "${as_player[@]}" env HOME="$scratch/home" "$player_game" &> "$scratch/read-only.out" || status=$?
chmod u+w "$data/save.db"
((EUID != 0)) || chown -R "$owner" "$scratch"
((status == 1)) || fail "status $status from a read-only save"
grep -qF "セーブデータが読み取り専用" "$scratch/read-only.out" || fail "a read-only save is not told in its language"
cmp -s "$data/save.db" "$scratch/kept.db" && (($(ls "$data" | grep -c damaged) == aside)) || fail "the read-only save was touched"

# What only a desktop shows: the window, and the notices in it. This display has no fonts but its few built-in ones.
mkdir "$scratch/fonts"
# Without a reset as each last client leaves, which would turn away the game as it connects.
Xvfb -displayfd 3 -nolisten tcp -noreset -fp "$scratch/fonts" -screen 0 720x1280x24 3> "$scratch/display" &> /dev/null &
xserver=$!
until [[ -s $scratch/display ]]; do
    kill -0 "$xserver" 2> /dev/null || fail "no X server"
    sleep 0.05
done
export DISPLAY=:$(cat "$scratch/display")

# usage: on_desktop COMMAND...   Starts the game in a real window, and returns once that shows.
on_desktop() {
    rm -f "$data/quillspar.log"
    local looks=0
    env SDL_VIDEODRIVER=x11 "$@" &> "$scratch/game.out" &
    running=$!
    until xdotool search --onlyvisible --name Quillspar > /dev/null; do
        kill -0 "$running" 2> /dev/null || fail "ended at once: $*"
        ((looks++ < 1500)) || fail "no window within 30 s: $*"
        sleep 0.02
    done
}

# Under a writer's hold at start, the window shows while the game waits, and the game starts once the hold ends. The
# game waits ten seconds for it, far longer than a window takes to show.
hold 3600 EXCLUSIVE
on_desktop "$game"
kill -0 "$holder" || fail "the hold ended before the window showed"
grep -q "Waits for the save" "$data/quillspar.log" || fail "the window does not say that the game waits"
! grep -q "another program has held the save" "$data/quillspar.log" || fail "the window showed after the wait"
unhold
online Login

# A quit that has to wait for a writer says so in the window for as long as it does, and ends once what waited is
# written, before its own wait is out. What the game saves at the latest every ten seconds waits for the writer.
hold 3600 EXCLUSIVE
logs "could not be saved" 60 "nothing was saved within 60 s"
kill -TERM "$running"
logs "The quit waits for the save" 30 "the quit did not say within 30 s that it waits"
kill -0 "$running" || fail "the quit gave up on the save"
unhold
wait "$running" || fail "status $? after a quit that waited"
running=
grep -q "Ended in good order" "$data/quillspar.log" || fail "the quit that waited was cut short"
! sed -n '/The quit waits for the save/,$p' "$data/quillspar.log" | grep -q "could not be saved" ||
    fail "the quit that waited did not save what waited"

# A notice that is interrupted leaves nothing behind that keeps the next launch out.
cp "$data/save.db" "$scratch/kept.db"
echo "not a database" > "$data/save.db"
on_desktop "$game"
sleep 0.5
! grep -q "Running" "$data/quillspar.log" || fail "the game began before the notice was read"
kill -INT "$running"
wait "$running" || fail "status $? after SIGINT at a notice"
running=
start "$game"
stop TERM
cp "$scratch/kept.db" "$data/save.db"

# A hold that never ends is told in the window, and the game then ends with the save as it was.
hold 3600 EXCLUSIVE
on_desktop "$game"
logs "another program has held the save" 30 "no held-save notice within 30 s"
kill -TERM "$running"
status=0
wait "$running" || status=$?
running=
unhold
((status == 1)) || fail "status $status from a held save on the desktop"
grep -qF "Another program is using your saved game" "$scratch/game.out" || fail "a held save is not told as such"
cmp -s "$data/save.db" "$scratch/kept.db" || fail "the held save was touched"

# The data of the game's own server, held as the save was, is waited for in the window in the same way, and a quit
# meanwhile ends the game in good order. The holder ends when its input does.
mkfifo "$scratch/server-hold"
sqlite3 "$data/server/server.db" < "$scratch/server-hold" > /dev/null &
server_holder=$!
exec {server_hold}> "$scratch/server-hold"
printf 'PRAGMA locking_mode = EXCLUSIVE;\nBEGIN EXCLUSIVE;\nSELECT count(*) FROM accounts;\n.shell touch %s\n' \
    "$scratch/server-held" >&"$server_hold"
until [[ -e $scratch/server-held ]]; do
    sleep 0.05
done
on_desktop "$game"
grep -q "Waits for the data of the game's own server" "$data/quillspar.log" ||
    fail "the window does not say that the game waits for its server"
kill -0 "$server_holder" || fail "the server's data was let go before the window showed"
stop TERM
kill -0 "$server_holder" || fail "the server's data was let go before the game ended"
exec {server_hold}>&-
wait "$server_holder"
unset DISPLAY
kill "$xserver"
xserver=

# The game's own server begins anew when its data is damaged or lost, and takes back the account of the save.
echo "not a database" > "$data/server/server.db"
start "$game"
online Login
stop TERM
says game.out "server.db.damaged"
rm -r "$data/server"
start "$game"
online Login
stop TERM
says game.out

# Without a folder for its data, it cannot start, and the game plays on offline.
rm -r "$data/server"
echo "a file in its place" > "$data/server"
start "$game"
stop TERM
says game.out "runs offline (cannot use the data folder $data/server"
rm "$data/server"

# An installation that lacks one file, which no first screen needs.
prefix=$scratch/prefix
mkdir -p "$prefix/bin" "$prefix/share"
cp "$game" "$prefix/bin"
cp -Rs "$(realpath "$(dirname "$game")/../share/quillspar")" "$prefix/share"
rm "$prefix/share/quillspar/audio/SE_Break.wav"
rm "$data/quillspar.log"
refuses SE_Break.wav "$prefix/bin/quillspar"
logged SE_Break.wav
ln -s "$(realpath "$(dirname "$game")/../share/quillspar/audio/SE_Break.wav")" "$prefix/share/quillspar/audio"

# usage: damaged ASSET   The installation's copy of the asset is replaced by bytes that no decoder takes.
damaged() {
    rm "$prefix/share/quillspar/$1"
    head -c 4096 /dev/urandom > "$prefix/share/quillspar/$1"
}

# usage: ends_badly ASSET   The game stops while it plays, and its log says why and does not end as if all went well.
ends_badly() {
    rm "$data/quillspar.log"
    refuses "$1" "$prefix/bin/quillspar"
    logged "$1" "Ended after a failure"
    [[ $(tail -n 1 "$data/quillspar.log") == *"Ended after a failure" ]] || fail "the log of $1 ends otherwise"
}

# Music that cannot be played is a fault in the frame, and a picture that cannot be drawn leaves the frame loop.
damaged audio/BGM_Title.ogg
ends_badly BGM_Title.ogg
ln -sf "$(realpath "$(dirname "$game")/../share/quillspar/audio/BGM_Title.ogg")" "$prefix/share/quillspar/audio"
damaged sprites/logo.png
ends_badly logo.png
