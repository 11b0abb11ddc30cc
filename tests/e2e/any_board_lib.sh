# shellcheck shell=bash
# Checks of a run on any board the stand-in game draws (other sizes, pitches and looks), made
# from the game's timed log alone: where the cells are is the game's business, so these look
# only at what each press hit. Sourced after e2e_lib.sh, which gives $GAME_LOG and fail.
#
#   check_presses_on_tiles   every press (taken or ignored) hit a cell that held a tile then,
#                            and every removed pair was of one type; prints the presses per pair

# The board is followed through the log: its rows after "board" (as many as the "layout" line
# says), removals, falls and rearrangements ("shuffle" and its rows).
check_presses_on_tiles() {
  local per_pair
  per_pair=$(awk '
    function problem(text) { print "  line " NR ": " text > "/dev/stderr"; bad = 1 }
    $1 == "layout" { rows = $3; next }
    $1 == "board" || $1 == "shuffle" { row = 0; reading = 1; next }
    reading && row < rows { row++; for (x = 1; x <= NF; x++) type[x " " row] = $x; next }
    { reading = 0 }
    $1 == "click" || $1 == "ignore" {
      presses++
      if ($5 == "none") { problem("the press at " $2 "," $3 " hit no cell"); next }
      if (type[$5 " " $6] == 0) problem("the press on cell " $5 " " $6 " hit no tile")
      next
    }
    $1 == "remove" {
      pairs++
      if (type[$2 " " $3] != $NF || type[$4 " " $5] != $NF)
        problem("cells " $2 " " $3 " and " $4 " " $5 " held types " type[$2 " " $3] " and " \
                type[$4 " " $5] ", removed as type " $NF)
      type[$2 " " $3] = 0; type[$4 " " $5] = 0
      next
    }
    $1 == "fall" { type[$4 " " $5] = type[$2 " " $3]; type[$2 " " $3] = 0; next }
    END {
      if (rows == 0) { print "  no layout line: not a timed log" > "/dev/stderr"; exit 1 }
      if (pairs == 0) { print "  no pair was removed" > "/dev/stderr"; exit 1 }
      printf "%.2f\n", presses / pairs
      exit bad
    }' "$GAME_LOG") || fail "some presses missed their tiles or removed unequal ones (above)"
  echo "$per_pair presses a pair"
}
