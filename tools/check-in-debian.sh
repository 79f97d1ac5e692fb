#!/usr/bin/env bash
# usage: tools/check-in-debian.sh RELEASE
# Runs ./check as root in a fresh minimal Debian RELEASE (bookworm or trixie), as a newcomer would start: a root with
# only git, sudo and ca-certificates, and a clone of this repository's HEAD in /root, a folder of mode 0700. First it
# times ./run there from bare, in a clone of its own. It needs root, and takes the root out again on every exit.
set -euo pipefail

release=${1-}
case $release in
bookworm | trixie) ;;
*)
    echo "usage: $0 bookworm|trixie" >&2
    exit 2
    ;;
esac
((EUID == 0)) || {
    echo "Making a root takes root: run this as root or with sudo." >&2
    exit 1
}

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
root=$repo/build/debian/$release
mirror=http://deb.debian.org

mounted=()

# Prints the mount points under the root, however they came there.
mounts_under_root() {
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo
}

# Deletes the root, but only when nothing is mounted under it, and never across into another file system.
remove_root() {
    [[ -e $root ]] || return 0
    local left
    left=$(mounts_under_root)
    if [[ -n $left ]]; then
        echo "Left $root in place, since these are still mounted under it:" $left >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}

finish() {
    local status=$?
    set +e
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" || echo "Could not unmount ${mounted[i]}" >&2
    done
    mounted=()
    remove_root || status=1
    exit "$status"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

mount_in_root() {
    local point=$root/$1
    shift
    mkdir -p "$point"
    mount "$@" "$point"
    mounted+=("$point")
}

# Run inside the root as root in a login's plain environment, from the given folder.
in_root() {
    local folder=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c 'cd "$0" && exec "$@"' "$folder" "$@"
}

# Bytes in use under the root, in 10^9.
gigabytes() {
    du -sx --block-size=1 "$@" | awk '{ sum += $1 } END { printf "%.2f", sum / 1e9 }'
}

timed() {
    local start=$SECONDS
    "$@"
    elapsed=$((SECONDS - start))
}

minutes() {
    printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
}

step() {
    printf '\n=== %s\n' "$1"
}

"$repo/tools/install-packages.sh" debian-root
remove_root
mkdir -p "$(dirname "$root")"

step "A minimal Debian $release in $root"
debootstrap --variant=minbase --include=git,sudo,ca-certificates "$release" "$root" "$mirror/debian"
rm -f "$root/etc/apt/sources.list"
cat > "$root/etc/apt/sources.list.d/debian.sources" << END
Types: deb
URIs: $mirror/debian
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $mirror/debian-security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
END
cp /etc/resolv.conf "$root/etc/resolv.conf"
# What every installed Debian has, and a root made this way does not.
printf '127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n' > "$root/etc/hosts"
# Packages start no services inside the root.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount_in_root proc -t proc proc
mount_in_root sys -t sysfs sysfs
mount_in_root dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts
mount_in_root dev/shm -t tmpfs -o mode=1777 shm
chmod 700 "$root/root"

# Copies, not links, so that nothing in the root shares a file with this checkout.
echo "Cloning $(git -C "$repo" rev-parse --short HEAD); changes that are not committed are not in it."
git clone --quiet --no-local "$repo" "$root/root/quillspar-run"
git clone --quiet --no-local "$repo" "$root/root/quillspar"
bare=$(gigabytes "$root")
run_clone=$(gigabytes "$root/root/quillspar-run")

step "./run --help from bare"
timed in_root /root/quillspar-run tools/install-packages.sh play
install_seconds=$elapsed
timed in_root /root/quillspar-run ./run --help > /dev/null
run_seconds=$((install_seconds + elapsed))
after_run=$(gigabytes "$root")
# ./run's clone goes, and with it the compiler's cache, which would make ./check look faster than from bare.
rm -rf "$root/root/quillspar-run" "$root/root/.cache"

step "./check in /root/quillspar"
timed in_root /root/quillspar ./check
check_seconds=$elapsed
after_check=$(gigabytes "$root")

step "Figures for Debian $release, disk in 10^9 bytes, apt's cache included"
awk -v bare="$bare" -v run="$after_run" -v run_clone="$run_clone" -v check="$after_check" \
    -v run_time="$(minutes $run_seconds)" -v check_time="$(minutes $((install_seconds + check_seconds)))" 'BEGIN {
    printf "./run from bare:   %s, %.2f GB\n", run_time, run - bare
    printf "./check from bare: %s, %.2f GB (counting the installation of ./run'\''s packages)\n", check_time,
        check - (bare - run_clone)
}'
echo "This root in all, from debootstrap on: $(minutes $SECONDS)"
