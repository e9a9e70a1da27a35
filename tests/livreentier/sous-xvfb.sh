#!/usr/bin/env bash
# Runs a program on the X display of an Xvfb server of its own, which picks a
# free display number itself (so that tests running at once never share or
# race for one), then stops the server. Without Xvfb: exit 77, "skipped".
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed (Debian package xvfb): the test in a real X window is skipped." >&2
  exit 77
fi
dossier="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dossier/ecran" 2>"$dossier/journal" &
serveur=$!
trap 'kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null; rm -rf "$dossier"' EXIT
# The server writes its display number once it accepts clients.
for _ in $(seq 200); do
  grep -q '^[0-9]' "$dossier/ecran" 2>/dev/null && break
  kill -0 "$serveur" 2>/dev/null || break
  sleep 0.05
done
numero="$(head -n 1 "$dossier/ecran" 2>/dev/null)"
if [ -z "$numero" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dossier/journal" >&2
  exit 1
fi
DISPLAY=":$numero" QT_QPA_PLATFORM=xcb "$@"
