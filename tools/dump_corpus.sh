#!/usr/bin/env bash
# Records and compares the dumps of the seeded script corpus (tests/corpus/):
#   tools/dump_corpus.sh record DIR [FLIPWORD]
#   tools/dump_corpus.sh compare DIR_A DIR_B
#   tools/dump_corpus.sh check [FLIPWORD]     (record twice, compare, check expectations)
#   tools/dump_corpus.sh run [FLIPWORD]       (record once: every script runs and meets its expectations)
# See tools/dump_corpus.py for the details.
set -euo pipefail
exec python3 "$(dirname "$0")/dump_corpus.py" "$@"
