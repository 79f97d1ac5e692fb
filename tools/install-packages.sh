#!/usr/bin/env bash
# usage: install-packages.sh SECTION...
# Installs the packages in those sections of packages.txt that are missing. With none missing it needs no rights.
set -euo pipefail

list=$(dirname "$0")/packages.txt

packages_in() {
    awk -v wanted=" $* " '
        /^#/ { next }
        /^\[/ { taking = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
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
# One unreachable source need not stop the installation from the others: apt-get then ends with 100. Any other failure
# is sudo's refusal, which asking again would only repeat.
status=0
"${as_root[@]}" apt-get update -qq || status=$?
if ((${#as_root[@]} > 0 && status != 0 && status != 100)); then
    echo "That takes root, which sudo did not give. As root, run: apt-get install ${missing[*]}" >&2
    exit 1
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
