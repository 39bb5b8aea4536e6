#!/bin/sh
# Fails when a layer includes what lies above it, or the game reaches past the engine.
root=${1:-.}
status=0
if grep -rnE '#include +"(game|app)/' "$root/engine"; then
  echo "engine/ must not include game/ or app/ headers"; status=1
fi
if grep -rnE '#include +"app/' "$root/game"; then
  echo "game/ must not include app/ headers"; status=1
fi
if grep -rnE '#include +[<"](SDL|sqlite3|cairo)' "$root/game"; then
  echo "game/ must use engine/ interfaces, not SDL, SQLite or cairo headers"; status=1
fi
if grep -rnE '#include +[<"]gmp' "$root/game" | grep -v '^'"$root"'/game/core/BigFloat.cpp:'; then
  echo "GMP stays behind BigFloat: only game/core/BigFloat.cpp may include it"; status=1
fi
[ $status -eq 0 ] && echo "layering holds"
exit $status
