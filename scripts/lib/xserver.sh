# Shell helpers for running the real program under a private X server.
# Source it; it sets DISPLAY for the callers' later commands.

# Starts Xvfb on a display it picks itself; its pid in XSERVER_PID. Xvfb
# writes the display number once it takes clients; without -noreset it
# would reset whenever its last client leaves.
start_xserver() {
  local announced
  announced=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$announced" 2>/dev/null &
  XSERVER_PID=$!
  for _ in $(seq 100); do
    grep -q . "$announced" && break
    sleep 0.1
  done
  DISPLAY=":$(head -n1 "$announced")"
  rm -f "$announced"
  export DISPLAY
  [ "$DISPLAY" != ":" ]
}

stop_xserver() {
  [ -z "${XSERVER_PID:-}" ] || kill "$XSERVER_PID" 2>/dev/null || true
  XSERVER_PID=""
}

# The id of the first viewable top-level window titled exactly TITLE;
# fails when there is none.
window_id() {
  local id
  for id in $(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1\":.*/\1/p"); do
    if xwininfo -id "$id" | grep -q IsViewable; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Waits up to 20 seconds for such a window while process PID runs.
wait_for_window() {
  for _ in $(seq 200); do
    window_id "$1" >/dev/null && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Ends process PID with SIGTERM, the way a logout does, and waits for it.
end_process() {
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null && return 1
  wait "$1" 2>/dev/null || true
}
