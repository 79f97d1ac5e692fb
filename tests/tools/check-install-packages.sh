#!/usr/bin/env bash
# usage: check-install-packages.sh INSTALLER
# Runs the package installer as a user who is not root, against stand-ins for dpkg-query, apt-get, apt-cache and sudo,
# and checks what it says, what it asks apt-get to do and how it ends. The stand-ins print what the real ones print on
# Debian 12, shortened. It runs a copy of the installer and its list, which nobody can read from any folder.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir "$scratch/bin" "$scratch/tools"
cp "$1" "$(dirname "$1")/packages.txt" "$scratch/tools"
installer=$scratch/tools/$(basename "$1")
echo VERSION_CODENAME=bookworm > "$scratch/os-release"
export PATH=$scratch/bin:$PATH CALLS=$scratch/calls ASKED=$scratch/asked OS_RELEASE=$scratch/os-release

# Writes down each package that it is asked about. Either all are installed or none is.
cat > "$scratch/bin/dpkg-query" << 'END'
#!/bin/sh
for package; do :; done
echo "$package" >> "$ASKED"
[ -n "$INSTALLED" ] && echo " installed"
END
# SOURCES is how the package sources are: good; partial, where one source cannot be reached and the others have every
# package; unreachable, on a bare system whose lists were never fetched; stale, where none can be reached but the lists
# of an earlier update are there; malformed, with a bad line; or unknown, where they lack the package clang-16.
cat > "$scratch/bin/apt-get" << 'END'
#!/bin/sh
echo "$*" >> "$CALLS"
if [ "$SOURCES" = malformed ]; then
    echo "E: Malformed entry 1 in list file /etc/apt/sources.list (Suite)" >&2
    echo "E: The list of sources could not be read." >&2
    exit 100
fi
case $1 in
update)
    case $SOURCES in partial | unreachable | stale) ;; *) exit 0 ;; esac
    # A source that cannot be reached is only a warning, unless asked to count it as an error.
    level=W status=0
    case " $* " in *" --error-on=any "*) level=E status=100 ;; esac
    url=http://deb.debian.org/debian/dists/bookworm/InRelease
    echo "$level: Failed to fetch $url  Temporary failure resolving 'deb.debian.org'" >&2
    echo "$level: Some index files failed to download. They have been ignored, or old ones used instead." >&2
    exit $status ;;
install)
    if [ "$SOURCES" = stale ]; then
        for line in $(seq 300); do echo "Get:$line http://deb.debian.org/debian bookworm/main amd64 a-package"; done
        echo "E: Failed to fetch http://deb.debian.org/debian/pool/main/a/a-package.deb  Temporary failure" >&2
        echo "E: Unable to fetch some archives, maybe run apt-get update or try with --fix-missing?" >&2
        exit 100
    fi
    status=0
    for package; do
        case $package in -* | install | env | DEBIAN_FRONTEND=*) continue ;; esac
        apt-cache pkgnames | grep -qxF -- "$package" || { echo "E: Unable to locate package $package" >&2; status=100; }
    done
    exit $status ;;
esac
END
# Knows a bare system's packages and, unless the lists are missing, those that the installer asked dpkg-query about.
cat > "$scratch/bin/apt-cache" << 'END'
#!/bin/sh
[ "$1" = pkgnames ] || { echo "E: this stand-in knows only pkgnames" >&2; exit 100; }
if [ "$SOURCES" = malformed ]; then
    echo "E: Malformed entry 1 in list file /etc/apt/sources.list (Suite)" >&2
    echo "E: The list of sources could not be read." >&2
    exit 100
fi
printf 'dpkg\ncoreutils\n'
case $SOURCES in
unreachable) ;;
unknown) grep -vx clang-16 "$ASKED" ;;
*) cat "$ASKED" ;;
esac
END
# Gives root, or refuses as it does where it would need a password and has no terminal to ask for it.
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

failures=0
# The check section of the real list, which may grow, as Debian 12 takes it.
heading="Installing the missing packages: libgtest-dev libgmock-dev [^:]* clang-format-16 [^:]* clang-16 libclang-rt-16-dev"

# usage: expect NAME STATUS CALLS [LINE...]   Runs the installer for one section with the environment set for this
# case. It must end with STATUS, call apt-get for CALLS (their first words) and print one line for each pattern LINE,
# in order and nothing more.
expect() {
    local name=$1 status=0 problems=() called
    install -m 666 /dev/null "$CALLS"
    install -m 666 /dev/null "$ASKED"
    "${as_user[@]}" "$installer" check &> "$scratch/out" || status=$?
    ((status == $2)) || problems+=("it ended with $status, not $2")
    called=$(cut -d ' ' -f 1 "$CALLS" | paste -sd ' ')
    [[ $called == "$3" ]] || problems+=("it called apt-get for \"$called\", not \"$3\"")
    shift 3
    local lines
    mapfile -t lines < "$scratch/out"
    ((${#lines[@]} == $#)) || problems+=("it printed ${#lines[@]} lines, not $#")
    local i=0 pattern
    for pattern; do
        [[ ${lines[i]-} =~ ^($pattern)$ ]] || problems+=("line $((i + 1)) is not /$pattern/")
        ((i += 1))
    done
    if ((${#problems[@]} > 0)); then
        ((failures += 1))
        printf 'FAILED: %s: %s\n' "$name" "$(printf '%s; ' "${problems[@]}")" >&2
        sed 's/^/    | /' "$scratch/out" >&2
    fi
}

INSTALLED=1 SUDO_REFUSES=1 expect "nothing missing needs no rights" 0 ""
SUDO_REFUSES=1 SOURCES=good expect "sudo refuses" 1 "" "$heading" "sudo: a password is required" \
    "That takes root, which sudo did not give\. As root, run: apt-get install libgtest-dev .*"
SOURCES=good expect "a good installation goes ahead" 0 "update install" "$heading"
grep -q -- "--yes --no-install-recommends libgtest-dev libgmock-dev" "$CALLS" ||
    { echo "FAILED: a good installation did not ask for the missing packages" >&2; ((failures += 1)); }
# What the unreachable source was is worth showing when the installation goes on without it.
SOURCES=partial expect "one source that cannot be reached does not stop the others" 0 "update install install" "$heading" \
    "[WE]: Failed to fetch .*" "[WE]: Some index files failed to download.*"
SOURCES=unreachable expect "the lists cannot be fetched" 1 "update" "$heading" \
    "The package lists could not be fetched.*: sudo apt-get update"
SOURCES=stale expect "stale lists on a machine that is offline" 1 "update install" "$heading" \
    "The packages could not be downloaded\..*: sudo apt-get update"
SOURCES=malformed expect "a malformed sources line" 1 "update" "$heading" \
    "[^:]*: Malformed entry 1 in list file /etc/apt/sources\.list \(Suite\)\..*: sudo apt-get update"
SOURCES=unknown expect "a package that the sources lack" 1 "update" "$heading" \
    "[^:]*: clang-16\..*: sudo apt-get update"
# Each release takes its own names, and those for other releases are left out.
echo VERSION_CODENAME=trixie > "$scratch/os-release-13"
OS_RELEASE=$scratch/os-release-13 SOURCES=good expect "Debian 13 takes its own names" 0 "update install" \
    "Installing the missing packages: libgtest-dev libgmock-dev [^:]* clang-19 libclang-rt-19-dev"
! grep -q -- -16 "$CALLS" || { echo "FAILED: Debian 13 was asked for Debian 12's names" >&2; ((failures += 1)); }

((failures == 0)) || exit 1
