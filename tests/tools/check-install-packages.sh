#!/usr/bin/env bash
# usage: check-install-packages.sh INSTALLER
# Runs the package installer as a user who is not root, against stand-ins for dpkg-query, apt-get and sudo, and checks
# what it says, what it asks apt-get to do and how it ends.
set -euo pipefail

installer=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir "$scratch/bin"
export PATH=$scratch/bin:$PATH CALLS=$scratch/calls

# Nothing is installed.
printf '#!/bin/sh\nexit 1\n' > "$scratch/bin/dpkg-query"
# apt-get writes down what it is asked, and its update may fail as it does when a source cannot be reached.
cat > "$scratch/bin/apt-get" << 'END'
#!/bin/sh
echo "$*" >> "$CALLS"
[ "$1" != update ] || [ -z "$UPDATE_FAILS" ] || exit 100
END
# sudo gives root, or refuses as it does where it would need a password and has no terminal to ask for it.
cat > "$scratch/bin/sudo" << 'END'
#!/bin/sh
[ -z "$SUDO_REFUSES" ] || { echo "sudo: a password is required" >&2; exit 1; }
exec "$@"
END
chmod 755 "$scratch"/bin/*

as_user=()
if ((EUID == 0)); then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

fail() {
    echo "FAILED: $1" >&2
    cat "$scratch/out" >&2
    exit 1
}

# usage: run_installer STATUS   Runs the installer for one section, which must end with this status.
run_installer() {
    local status=0
    install -m 666 /dev/null "$CALLS"
    "${as_user[@]}" "$installer" check &> "$scratch/out" || status=$?
    ((status == $1)) || fail "status $status, not $1"
}

SUDO_REFUSES=1 run_installer 1
(($(grep -c "password is required" "$scratch/out") == 1)) || fail "sudo was asked more than once"
grep -q "As root, run: apt-get install libgtest-dev" "$scratch/out" || fail "no line that says what to do"
[[ ! -s $CALLS ]] || fail "apt-get ran without root"

UPDATE_FAILS=1 run_installer 0
[[ $(cut -d ' ' -f 1 "$CALLS" | paste -sd ' ') == "update install" ]] || fail "a failed update stopped the installation"
grep -q -- "--yes --no-install-recommends libgtest-dev libgmock-dev" "$CALLS" || fail "not the missing packages"
