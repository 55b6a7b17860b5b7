#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: deb_install_test.sh <build dir> <version>
# Builds the Debian package, installs it with apt as a user would, starts the installed
# program on a private X server, closes its window the way a window manager's close box
# does, expects a clean exit and removes the package again. Needs root (CI runs as root).
set -euo pipefail
build=$1
version=$2
here="$(cd "$(dirname "$0")" && pwd)"
export LC_ALL=C.UTF-8

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: installing a Debian package needs root"
    exit 77
fi
# Whichever build tree runs this, only one may install and remove the package at a time.
exec 9>/tmp/peatori-deb-test.lock
flock -w 600 9

rm -f "$build"/packages/peatori_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb=$(ls "$build"/packages/peatori_*.deb)
echo "package: $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb -f "$deb" Package Version Architecture Depends Installed-Size
dpkg-deb -c "$deb" | awk '{print $6}'

fail() { echo "FAIL: $*" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
for needed in "fonts-ipafont-gothic | fonts-noto-cjk" qt6-qpa-plugins libqt6widgets6 libc6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
done

[[ ", $(dpkg-deb -f "$deb" Recommends)," == *", qt6-wayland,"* ]] || fail "Recommends lacks qt6-wayland"

removed=no
remove_package() {
    [ $removed = yes ] && return 0
    removed=yes
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 peatori \
        >/dev/null
}
trap remove_package EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 \
    --no-install-recommends "$deb" >/dev/null
[ -x /usr/games/peatori ] || fail "/usr/games/peatori was not installed"

source "$here/../e2e/xsession.sh"
# The X server and the program must not inherit the lock, or a straggler would hold it.
xsession_start 9>&- || { remove_package; exit 1; }
# xsession_start put its own clean-up on EXIT; this one does that and more, and the
# harness expects errexit to be off.
clean_up() {
    set +e
    [ -n "${program:-}" ] && kill "$program" 2>/dev/null
    xsession_stop
    remove_package
}
trap clean_up EXIT

/usr/games/peatori 9>&- &
program=$!
window=""
shown_or_ended() {
    window=$(wmctrl -l | awk '$4 == "ペアトリ" && NF == 4 {print $1}' | head -n1)
    [ -n "$window" ] || ended $program
}
wait_until shown_or_ended || fail "no window titled ペアトリ within $PATIENCE s"
[ -n "$window" ] || fail "the program ended before showing its window"
# The desktop entry finds its window by the class, which is the application name.
wm_class=$(xprop -id "$window" -notype WM_CLASS)
echo "window $window: $wm_class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$(dpkg -L peatori | grep '/applications/.*\.desktop$')")
[ "$wm_class" = "WM_CLASS = \"peatori\", \"$startup_class\"" ] ||
    fail "WM_CLASS is not (peatori, $startup_class)"

wmctrl -i -c "$window"
wait_until ended $program || fail "the program did not end within $PATIENCE s of WM_DELETE_WINDOW"
status=0
wait $program || status=$?
program=""
[ $status -eq 0 ] || fail "the program exited with status $status"
echo "closed by WM_DELETE_WINDOW, exit status 0"

remove_package
[ ! -e /usr/games/peatori ] || fail "/usr/games/peatori is still there after removing the package"
echo "package removed"
