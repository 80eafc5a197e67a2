#!/usr/bin/env bash
# Sets up what the program needs (installs what is missing), builds only the
# program, txt2htm and the help, and starts the program with the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --run
exec build/quorvel-marlune "$@"
