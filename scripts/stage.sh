# Sourced by the build scripts: `stage NAME COMMAND...` runs COMMAND and prints how long it took, so
# that a slow stage shows in the output (also when it fails).
stage() {
  local name="$1"
  shift
  local start=$SECONDS rc=0
  "$@" || rc=$?
  if [ "$rc" -eq 0 ]; then
    echo "== stage $name: $((SECONDS - start)) s"
  else
    echo "== stage $name: failed (exit $rc) after $((SECONDS - start)) s"
  fi
  return "$rc"
}
