#!/bin/sh
# Fails when a source of a widget-free library includes a header of the
# platform's widget layer (platform/controls/): such a library builds on the
# platform's core only, whatever its symbols happen to need.
# Usage: no-widget-headers.sh <source folder>...
[ $# -gt 0 ] || { echo "No folder to check"; exit 2; }
status=0
for folder in "$@"; do
  [ -d "$folder" ] || { echo "No folder at $folder"; exit 2; }
  found="$(grep -rn --include='*.cpp' --include='*.h' '^#include "platform/controls/' "$folder")"
  if [ -n "$found" ]; then
    echo "$(basename "$folder") includes widget headers:"
    echo "$found"
    status=1
  fi
done
exit $status
