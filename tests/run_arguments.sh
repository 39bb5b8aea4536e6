#!/bin/bash
# ./run passes the options meant for the game, or for ctest (each of its ctest runs), on
# unchanged. The script runs from a copy with stand-ins for the build and check tools and
# the game, which print what they got.
set -u
root=${1:?usage: run_arguments.sh PROJECT_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/run" "$work/run"
mkdir -p "$work/bin" "$work/build/release" "$work/build/debug" "$work/build/release-test"
for tool in cmake dpkg-query git clang-format clang-tidy; do
  printf '#!/bin/sh\n[ "$(basename "$0")" = dpkg-query ] && printf "install ok installed"\nexit 0\n' >"$work/bin/$tool"
done
printf '#!/bin/sh\necho "game: $*"\n' >"$work/build/release/featherloop"
printf '#!/bin/sh\necho "ctest: $*"\n' >"$work/bin/ctest"
printf '#!/bin/sh\necho 4\n' >"$work/bin/nproc"
chmod +x "$work/bin/"* "$work/build/release/featherloop"

status=0
check() { # expected output, then the arguments of ./run
  local expected=$1; shift
  local got
  # What the game or every ctest run was given: one line when they all got the same.
  got=$(PATH="$work/bin:$PATH" "$work/run" "$@" 2>&1 | grep -E '^(game|ctest):' | sort -u)
  if [ "$got" != "$expected" ]; then
    echo "./run $*: expected '$expected', got '$got'"
    status=1
  fi
}
check "game: --dev --data-dir /tmp/fl" -- --dev --data-dir /tmp/fl
check "game: --dev --data-dir /tmp/fl" --dev --data-dir /tmp/fl
check "game: --help" -- --help
check "game: " --
check "game: "
check "ctest: --output-on-failure -j 4 -R x" test -- -R x
check "ctest: --output-on-failure -j 4 -R x" test -R x
[ $status -eq 0 ] && echo "./run passes its arguments on"
exit $status
