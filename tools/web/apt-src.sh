#!/usr/bin/env bash
# A private apt configuration that knows the archive's source packages: its own list and
# state under the cache folder, the system's configuration untouched.
# Usage: apt-src.sh CACHE_DIR apt-get|apt-cache ARGS...
set -euo pipefail
cache=$1; shift
tool=$1; shift
root="$cache/apt"
mkdir -p "$root/lists/partial" "$root/archives/partial" "$root/etc"
if [ ! -f "$root/etc/sources.list" ]; then
  {
    echo "deb-src http://deb.debian.org/debian bookworm main"
    echo "deb-src http://deb.debian.org/debian bookworm-updates main"
  } >"$root/etc/sources.list"
fi
opts=(-o "Dir::Etc::SourceList=$root/etc/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
  -o "Dir::State::Lists=$root/lists" -o "Dir::Cache=$root" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=root")
if [ ! -f "$root/updated" ]; then
  apt-get "${opts[@]}" update -qq
  touch "$root/updated"
fi
exec "$tool" "${opts[@]}" "$@"
