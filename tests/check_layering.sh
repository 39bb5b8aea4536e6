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
if grep -rnE '#include +[<"](SDL|sqlite3|cairo|linebreak|wordbreak)' "$root/game"; then
  echo "game/ must use engine/ interfaces, not SDL, SQLite, cairo or line-break headers"; status=1
fi
if grep -rnE '#include +[<"]gmp' "$root/game" | grep -v '^'"$root"'/game/core/BigFloat.cpp:'; then
  echo "GMP stays behind BigFloat: only game/core/BigFloat.cpp may include it"; status=1
fi

# The tiers of the game layer, lowest first; folders on one line share a tier and may
# include each other. A folder includes its own tier and the tiers below, never above.
# The one header above that every tier may include is the scene's service locator,
# game/scene/GameSystem.h: it only declares, and includes nothing but engine/ and core/.
TIERS='core
tables
resources
save
localization audio analytics ads notifications
ui
economy
board birds track tutorial
ui/hud ui/popups
scene'
LOCATOR=game/scene/GameSystem.h

if grep -nE '#include +"game/' "$root/$LOCATOR" | grep -vE '"game/core/'; then
  echo "$LOCATOR may include only engine/ and game/core/ headers"; status=1
fi

violations=$(cd "$root" && find game -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) | sort |
  xargs grep -HnE '^#include +"game/' | awk -v tiers="$TIERS" -v locator="$LOCATOR" '
    BEGIN {
      n = split(tiers, lines, "\n")
      for (i = 1; i <= n; i++) { m = split(lines[i], names, " "); for (j = 1; j <= m; j++) tier[names[j]] = i }
    }
    function folder(path,    parts) {
      split(path, parts, "/")
      if (parts[2] == "ui" && (parts[3] == "hud" || parts[3] == "popups")) return "ui/" parts[3]
      return parts[2]
    }
    {
      split($0, f, ":"); file = f[1]; line = f[2]
      inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
      from = folder(file); to = folder(inc)
      if (!(from in tier)) { print file ": folder " from " has no tier"; next }
      if (!(to in tier)) { print file ":" line ": folder " to " has no tier"; next }
      if (tier[to] > tier[from] && inc != locator) print file ":" line ": " from " includes " inc " of the higher tier " to
    }' | sort -u)
if [ -n "$violations" ]; then
  echo "$violations"
  echo "game/ folders include only their own tier and the tiers below (tests/check_layering.sh)"; status=1
fi
[ $status -eq 0 ] && echo "layering holds"
exit $status
