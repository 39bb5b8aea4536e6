#!/usr/bin/env bash
# The browser test of the page (tools/web/browser/browser_test.js) in the system's chromium:
# puppeteer-core from npm is installed beside it on first use.
# Usage: browser_test.sh BUILD_WEB_FOLDER   screenshots go to BUILD_WEB_FOLDER/browser-test
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web=$(realpath "${1:-build/web}")
if [ ! -d "$here/browser/node_modules/puppeteer-core" ]; then
  (cd "$here/browser" && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$here/browser/browser_test.js" "$web" "$web/browser-test"
