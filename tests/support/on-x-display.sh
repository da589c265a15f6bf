#!/bin/sh
# Runs a command on a display of its own: a virtual X server (Xvfb) at
# 1280 x 1024, started for the command and ended after it. The server picks
# a free display number itself (-displayfd), so that tests run side by side
# never race for one.
#
#   on-x-display.sh COMMAND [ARGUMENTS...]
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "on-x-display.sh: Xvfb is not installed (Debian package xvfb)" >&2
  exit 1
fi
fifo=$(mktemp -u)
mkfifo "$fifo" || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$fifo"' EXIT INT TERM
read -r display <"$fifo"
rm -f "$fifo"
if [ -z "$display" ]; then
  echo "on-x-display.sh: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
trap - EXIT INT TERM
exit $status
