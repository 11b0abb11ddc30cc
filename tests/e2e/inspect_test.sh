#!/bin/bash
# Inspect mode on the stand-in game: "autoplayer.exe --inspect" reads the board F4 would read and
# writes it out without a click. board.txt groups the cells as the game's own board does (the
# same cells empty, and two cells share a number exactly when they share a type in the game),
# board.bmp and snapshot.bmp are pictures of the window's size, the summary is on standard
# output, the grid and the next pair's click points are screen pixels where the game's cells are,
# and a replay of the saved snapshot gives the same report apart from its source and its points,
# which are the picture's own pixels there. An
# option it does not know ends it with the usage and a failure status, without a window.
. "$(dirname "$0")/e2e_lib.sh"

start_logged_game --seed 11 --pairs 90 --pos 400,300
pointer=$(mouse_location)

# No directory given: the files go into the current one.
out=$work_dir/inspect
mkdir -p "$out"
status=0
(cd "$out" && wine "$AUTOPLAYER_EXE" --inspect) >"$work_dir/stdout" 2>"$work_dir/stderr" || status=$?
tr -d '\r' <"$work_dir/stdout" >"$work_dir/summary"
echo "--- summary:"
cat "$work_dir/summary"
expect_eq "$status" 0 "exit status of --inspect"
for file in board.txt board.bmp snapshot.bmp; do
  [ -s "$out/$file" ] || fail "--inspect did not write $file"
done

# The summary on standard output: where the board came from, what it holds, where the files went.
read -r left top right bottom <<<"$(window_rect)"
source_line="source: window \"Vellomark\", left $left, top $top, right $right, bottom $bottom"
grep -qxF "$source_line" "$work_dir/summary" || fail "the summary does not name the game window"
grep -qx 'tiles: 180 in 209 cells, 29 empty' "$work_dir/summary" ||
  fail "the summary does not count the 180 tiles"
grep -qx 'wrote board.txt, board.bmp, snapshot.bmp in \.' "$work_dir/summary" ||
  fail "the summary does not say where the files went"
expect_eq "$(head -n 1 "$out/board.txt")" "$source_line" "source line of board.txt"

# same_partition GAME_LOG BOARD_TXT: the 11 x 19 numbers after the log's "board" line and after
# board.txt's "board:" line group the cells alike. Numbering may differ; emptiness may not.
same_partition() {
  awk '
    function problem(text) { print "  " text; bad = 1 }
    FNR == 1 { file++; row = 0; reading = 0 }
    !done[file] && ((file == 1 && $1 == "board") || (file == 2 && $1 == "board:")) {
      reading = 1; next
    }
    reading {
      row++
      if (NF != 19) problem("file " file " row " row " has " NF " numbers")
      for (x = 1; x <= NF; x++) cell[file, row "," x] = $x
      if (row == 11) { reading = 0; done[file] = 1 }
    }
    END {
      if (!done[1] || !done[2]) { print "  a board is missing"; exit 1 }
      for (y = 1; y <= 11; y++) for (x = 1; x <= 19; x++) {
        c = y "," x; game = cell[1, c]; ours = cell[2, c]
        if ((game == 0) != (ours == 0)) { problem("cell " c ": game " game ", inspect " ours); continue }
        if (game == 0) continue
        if ((game in ofGame) && ofGame[game] != ours)
          problem("game type " game " read as both " ofGame[game] " and " ours)
        if ((ours in ofOurs) && ofOurs[ours] != game)
          problem("inspect type " ours " holds game types " ofOurs[ours] " and " game)
        ofGame[game] = ours; ofOurs[ours] = game
      }
      exit bad
    }' "$1" "$2"
}
same_partition "$GAME_LOG" "$out/board.txt" || fail "board.txt does not group the cells as the game does"

# bmp_size FILE: "WIDTH HEIGHT" from the BMP information header.
bmp_size() {
  od -An -t d4 -j 18 -N 8 "$1" | awk '{ print $1, ($2 < 0 ? -$2 : $2) }'
}
expect_eq "$(bmp_size "$out/snapshot.bmp")" "$((right - left)) $((bottom - top))" "snapshot.bmp size"
expect_eq "$(bmp_size "$out/board.bmp")" "$(bmp_size "$out/snapshot.bmp")" "board.bmp size"
cmp -s "$out/board.bmp" "$out/snapshot.bmp" && fail "board.bmp has nothing drawn over the snapshot"

expect_eq "$(count_log '^click ')" 0 "clicks in the game"
expect_eq "$(mouse_location)" "$pointer" "pointer after --inspect"

# Replaying the saved capture, from another directory given on the command line.
replay=$work_dir/replay
wine "$AUTOPLAYER_EXE" --inspect "$replay" --from "$out/snapshot.bmp" >"$work_dir/replay.out" 2>&1 ||
  fail "--from on the saved snapshot failed: $(cat "$work_dir/replay.out")"
expect_eq "$(head -n 1 "$replay/board.txt")" "source: file $out/snapshot.bmp" "source line of the replay"
# without_points: a report without its source line, its grid line and its click points.
without_points() {
  tail -n +2 "$1" | grep -v '^grid: ' | sed 's/ click .*//'
}
diff <(without_points "$out/board.txt") <(without_points "$replay/board.txt") ||
  fail "the replay's board.txt differs beyond its source and its points"
expect_eq "$(grep '^grid: ' "$out/board.txt")" \
  "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at $((left + 29)),$((top + 197))" "live grid"
expect_eq "$(grep '^grid: ' "$replay/board.txt")" \
  "grid: 19 x 11 cells, pitch 31 x 35 px, first cell at 29,197" "replay grid"
cmp -s "$out/board.bmp" "$replay/board.bmp" || fail "the replay drew a different board.bmp"

# An unknown option: the usage and a failure, and the program ends by itself instead of
# waiting in a window's message loop.
start bogus "$AUTOPLAYER_EXE" --frobnicate
status=0
wait_exit "$bogus_pid" 30 || status=$?
[ "$status" -ne 124 ] || fail "autoplayer.exe --frobnicate was still running after 30 s"
[ "$status" -ne 0 ] || fail "autoplayer.exe --frobnicate exited with status 0"
grep -q '^usage: autoplayer.exe --inspect' "$work_dir/bogus.log" ||
  fail "no usage line for an unknown option: $(cat "$work_dir/bogus.log")"

expect_eq "$(count_log '^click ')" 0 "clicks in the game at the end"
echo "inspect: the game's board read and written without a click; replay identical; bad option refused"
