#!/usr/bin/env bash
# usage: install-packages.sh SECTION...
# Installs the packages in those sections of packages.txt that are missing. With none missing it needs no rights.
# When apt cannot supply them, it stops with one line that says why and what to run.
set -euo pipefail

list=$(dirname "$0")/packages.txt
# The code name of this release, such as bookworm, which picks the list's lines that are for one release alone.
release=$(. "${OS_RELEASE:-/etc/os-release}" 2> /dev/null && echo "${VERSION_CODENAME-}") || release=

packages_in() {
    awk -v wanted=" $* " -v release="$release" '
        /^#/ { next }
        /^\[/ { taking = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        $1 ~ /:$/ { if ($1 != release ":") next; $1 = "" }
        taking' "$list"
}

if ! command -v apt-get > /dev/null; then
    echo "This system has no apt-get. If the build fails, install its equivalents of the packages in $list." >&2
    exit 0
fi

missing=()
for package in $(packages_in "$@"); do
    states=$(dpkg-query --show --showformat ' ${db:Status-Status}' "$package" 2> /dev/null || true)
    if [[ $states != *" installed"* ]]; then
        missing+=("$package")
    fi
done
((${#missing[@]} > 0)) || exit 0

echo "Installing the missing packages: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo > /dev/null; then
        echo "That takes root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
# apt's messages go to a file, so that a stop below can give its cause in one line instead of a screenful.
messages=$(mktemp -d)
trap 'rm -rf "$messages"' EXIT
status=0
"${as_root[@]}" apt-get update -qq --error-on=any 2> "$messages/update" || status=$?
# apt-get ends with 100 when a list could not be fetched or the sources could not be read; any other failure is sudo's
# refusal, which asking again would only repeat.
if ((${#as_root[@]} > 0 && status != 0 && status != 100)); then
    cat "$messages/update" >&2
    echo "That takes root, which sudo did not give. As root, run: apt-get install ${missing[*]}" >&2
    exit 1
fi
see_why="${as_root[*]}${as_root[*]:+ }apt-get update"
if ! known=$(apt-cache pkgnames 2> "$messages/cache"); then
    reason=$(sed -n 's/^E: //p' "$messages/cache" | head -n 1)
    reason=${reason:-$(head -n 1 "$messages/cache")}
    echo "apt could not read the package sources: $reason. Mend that, then run: $see_why" >&2
    exit 1
fi
# Compared as exact names: apt-get would take a name that it does not know, such as g++, for a pattern.
mapfile -t unknown < <(printf '%s\n' "${missing[@]}" | grep -vxF -f <(printf '%s\n' "$known"))
if ((${#unknown[@]} > 0 && status != 0)); then
    echo "The package lists could not be fetched, so ${#unknown[@]} of the packages are unknown." \
        "To see why, run: $see_why" >&2
    exit 1
fi
if ((${#unknown[@]} > 0)); then
    names=${unknown[*]}
    ((${#unknown[@]} <= 4)) || names="${unknown[*]:0:3} and $((${#unknown[@]} - 3)) more"
    echo "The package sources have no package named: $names. Add Debian's main to them, then run: $see_why" >&2
    exit 1
fi
install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends)
# Lists from an earlier update may name packages that cannot be fetched now, as when the machine is offline.
if ((status != 0)) && ! "${install[@]}" --download-only -qq "${missing[@]}" &> "$messages/download"; then
    echo "The packages could not be downloaded. To see why, run: $see_why" >&2
    exit 1
fi
# A source that could not be reached need not stop the installation from the others, which have every package.
cat "$messages/update" >&2
"${install[@]}" "${missing[@]}"
