#!/usr/bin/env bash
# scripts/install-deps.sh against a scripted apt-get, dpkg-query and sudo: which packages count
# as present, and how a package lock held by another apt-get is waited for.
# usage: install_deps_test.sh PATH-TO-install-deps.sh
set -euo pipefail
script=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fakes=$scratch/bin
mkdir "$fakes"

# dpkg-query: every package installed unless $STATE/status/NAME says otherwise.
cat >"$fakes/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
name=${!#}
if [ -f "$STATE/status/$name" ]; then cat "$STATE/status/$name"; else echo installed; fi
FAKE
# apt-get: logs its arguments; fails with apt's lock message while $STATE/locked holds a count
# above 0 (-1: for ever), and with another error when $STATE/broken exists.
cat >"$fakes/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STATE/calls"
locked=$(cat "$STATE/locked" 2>/dev/null || echo 0)
if [ "$locked" -ne 0 ]; then
  [ "$locked" -gt 0 ] && echo $((locked - 1)) >"$STATE/locked"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
if [ -e "$STATE/broken" ]; then
  echo "E: Unable to locate package ${!#}" >&2
  exit 100
fi
FAKE
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$fakes/sudo"
chmod +x "$fakes"/*

failures=0
# run NAME EXIT-STATUS APT-GET-CALLS STDERR-PATTERN (empty: nothing on stderr): runs the script
# against the state that fresh prepared in $STATE. APT-GET-CALLS is an extended regular
# expression for the whole log of calls, a line per call.
run() {
  local name=$1 want_status=$2 want_calls=$3 want_stderr=$4 status=0
  PATH="$fakes:$PATH" STATE=$STATE GASORT_APT_LOCK_WAIT=${LOCK_WAIT:-600} \
    "$script" --packaging >"$STATE/out" 2>"$STATE/err" || status=$?
  local calls
  calls=$(cat "$STATE/calls" 2>/dev/null || true)
  local stderr_ok=1
  if [ -z "$want_stderr" ]; then
    [ -s "$STATE/err" ] && stderr_ok=0
  else
    grep -qE "$want_stderr" "$STATE/err" || stderr_ok=0
  fi
  if [ "$status" -ne "$want_status" ] || ! [[ $calls =~ ^$want_calls$ ]] || [ "$stderr_ok" -eq 0 ]; then
    echo "FAILED: $name (exit $status, want $want_status)"
    echo "  apt-get calls: ${calls:-none}"
    echo "  want:          ${want_calls:-none}"
    sed 's/^/  stderr: /' "$STATE/err"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}
fresh() {
  STATE=$(mktemp -d -p "$scratch")
  mkdir "$STATE/status"
  for pair in "$@"; do echo "${pair#*=}" >"$STATE/status/${pair%%=*}"; done
}

fresh cmake=triggers-pending man-db=triggers-awaited lintian=installed
run "installed, also with triggers pending or awaited: nothing to do" 0 "" ''

fresh cmake=not-installed lintian=half-configured man-db=triggers-pending
run "missing and half-configured packages are installed" 0 \
  "$(printf 'apt-get update -qq\napt-get install -y -qq --no-install-recommends cmake lintian')" ''

fresh cmake=not-installed
echo 2 >"$STATE/locked"
run "a lock held for a while is waited for, with one message" 0 \
  "$(printf 'apt-get update -qq\napt-get update -qq\napt-get update -qq\napt-get install -y -qq --no-install-recommends cmake')" \
  'waiting for it \(at most 600 s\)'
if [ "$(grep -c waiting "$STATE/err")" -ne 1 ]; then
  echo "FAILED: the waiting message is said once"
  failures=$((failures + 1))
fi

fresh cmake=not-installed
echo -1 >"$STATE/locked"
# As many tries as fit in the second: on a busy machine the first may take it all.
LOCK_WAIT=1 run "a lock held too long ends the wait with a message" 1 \
  "apt-get update -qq(
apt-get update -qq)*" 'still held after 1 s'

fresh cmake=not-installed
touch "$STATE/broken"
run "another apt-get error fails at once" 100 "apt-get update -qq" 'Unable to locate package'

[ "$failures" -eq 0 ]
