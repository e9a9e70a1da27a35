#!/usr/bin/env bash
# Real X input on a display of the test's own: the same server as the whole
# book's test.
exec "$(dirname "$0")/../livreentier/sous-xvfb.sh" "$@"
