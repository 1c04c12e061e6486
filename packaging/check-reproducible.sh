#!/usr/bin/env bash
# Builds the package a second time, from a fresh clone of the same commit in another folder
# (with the working tree's uncommitted changes), without the compiler cache, and compares it
# with the package in the build folder byte for byte.
# usage: packaging/check-reproducible.sh BUILD-FOLDER [JOBS]
set -euo pipefail
build=$(realpath "$1")
jobs=${2:-2}
source_dir=$(realpath "$(dirname "$0")/..")
first=$(echo "$build"/gasort_*.deb)
[ -f "$first" ] || { echo "no package in $build: run make package first"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
commit=$(git -C "$source_dir" rev-parse HEAD)
clone="$scratch/gasort"
git clone -q --shared --no-checkout "$source_dir" "$clone"
git -C "$clone" checkout -q --detach "$commit"
# The first package was built from the working tree: give the clone its uncommitted changes
# and new files too.
git -C "$source_dir" diff --binary HEAD >"$scratch/changes.diff"
if [ -s "$scratch/changes.diff" ]; then
  git -C "$clone" apply --whitespace=nowarn "$scratch/changes.diff"
fi
git -C "$source_dir" ls-files -z --others --exclude-standard >"$scratch/new-files"
(cd "$source_dir" && xargs -0 -r cp --parents -t "$clone" <"$scratch/new-files")
changed=$(git -C "$clone" status --porcelain | wc -l)
[ "$changed" -eq 0 ] || echo "$changed uncommitted changes of the working tree copied to the clone"

# The same configuration as the first build; the tests and benchmarks are not packaged.
second="$clone/$(basename "$build")"
echo "second build of $(git -C "$source_dir" rev-parse --short HEAD) in $second"
same=()
for name in CMAKE_BUILD_TYPE CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_UNITY_BUILD \
  CMAKE_UNITY_BUILD_BATCH_SIZE GASORT_WERROR; do
  if grep -q "^$name:" "$build/CMakeCache.txt"; then same+=("-D$name=$(cache_value "$name")"); fi
done
cmake -S "$clone" -B "$second" "${same[@]}" -DBUILD_TESTING=OFF -DGASORT_BENCH=OFF >/dev/null
start=$SECONDS
CCACHE_DISABLE=1 cmake --build "$second" -j "$jobs" --target package >"$scratch/build.log" 2>&1 ||
  { tail -n 30 "$scratch/build.log"; exit 1; }
echo "built in $((SECONDS - start)) s"
again=$(echo "$second"/gasort_*.deb)

if cmp -s "$first" "$again"; then
  echo "the two packages are the same: $(sha256sum <"$first" | cut -c1-16) $(basename "$first")"
  exit 0
fi
echo "the two packages differ:"
# Names, modes, sizes and dates of the files (the first five that differ); the control
# fields; the files' contents.
paste <(dpkg-deb -c "$first") <(dpkg-deb -c "$again") |
  awk -F '\t' '$1 != $2 && shown++ < 5 { print "first: " $1; print "again: " $2 }'
diff <(dpkg-deb -f "$first") <(dpkg-deb -f "$again") || true
mkdir "$scratch/first" "$scratch/again"
dpkg-deb -x "$first" "$scratch/first"
dpkg-deb -x "$again" "$scratch/again"
diff -rq "$scratch/first" "$scratch/again" | head -n 20 || true
exit 1
