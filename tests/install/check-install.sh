#!/usr/bin/env bash
# Installs a build into a temporary root and runs the installed programs as a user would:
# the shared program directory read-only, the user's settings in a fresh XDG_CONFIG_HOME.
#   tests/install/check-install.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
root="$(mktemp -d "${TMPDIR:-/tmp}/mqcps-install.XXXXXX")"
cleanup() { chmod -R u+w "$root" 2>/dev/null || true; rm -rf "$root"; }
trap cleanup EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$root/usr" >"$root/install.log" || { cat "$root/install.log" >&2; exit 1; }
share="$root/usr/share/mqcps"
for f in bin/mqcps-cli bin/mqradio-sim share/mqcps/Model.dat share/mqcps/Settings.ini \
         share/mqcps/KVN_E.lng share/mqcps/KVN_S.lng share/mqcps/help \
         share/man/man1/mqcps-cli.1 share/man/man1/mqradio-sim.1; do
    [ -e "$root/usr/$f" ] || fail "the installation lacks $f"
done
gui=false
if [ -x "$build/bin/mqcps" ]; then
    gui=true
    for f in bin/mqcps share/applications/mqcps.desktop share/man/man1/mqcps.1 \
             share/icons/hicolor/scalable/apps/mqcps.svg; do
        [ -e "$root/usr/$f" ] || fail "the installation lacks $f"
    done
fi
built=$(cd "$build/home" && ls -- *DefaultSet.dat | sort)
installed=$(cd "$share" && ls -- *DefaultSet.dat | sort)
[ -n "$built" ] && [ "$built" = "$installed" ] || fail "default codeplugs differ: '$built' / '$installed'"
cmp -s "$share/Settings.ini" "$(dirname "$0")/../../data/Settings.ini" \
    || fail "the installed Settings.ini is not the shipped one"

# The shared folder is read-only (as root, only its fingerprint shows a write).
chmod -R a-w "$share"
fingerprint() { (cd "$share" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
before="$(fingerprint)"

# A user without a portable program directory, started from somewhere else.
export XDG_CONFIG_HOME="$root/config" HOME="$root/home"
unset MQCPS_HOME
mkdir -p "$HOME" && cd "$HOME"
cli="$root/usr/bin/mqcps-cli"
"$cli" new --type MQ-370 --range 400-470 -o a.dat
"$cli" info a.dat | grep -q "MQ-370" || fail "info does not show the new file's radio type"
"$cli" check a.dat >/dev/null
own="$XDG_CONFIG_HOME/mqcps/Settings.ini"
cmp -s "$own" "$share/Settings.ini" || fail "the user's Settings.ini was not made from the shipped one"

# The user's own settings are the ones read: Chinese chosen there speaks Chinese.
sed -i 's/^Language=.*/Language=1/' "$own"
"$cli" lang message 814 | grep -q '无效' || fail "the user's Settings.ini (Language=1) is not read"
sed -i 's/^Language=.*/Language=0/' "$own"

if $gui; then
    QT_QPA_PLATFORM=offscreen "$root/usr/bin/mqcps" --grab "$root/grab" >"$root/grab.log" 2>&1 \
        || { cat "$root/grab.log" >&2; fail "mqcps --grab failed"; }
    [ "$(find "$root/grab" -name '*.png' | wc -l)" -ge 5 ] || fail "mqcps --grab wrote too few pictures"
    grep -q '^ModelID=MQ-370$' "$own" || fail "mqcps did not keep its settings in the user's file"
fi
[ "$before" = "$(fingerprint)" ] || fail "the programs wrote into the shared program directory"

# The manual pages are valid roff.
if command -v groff >/dev/null; then
    for page in "$root"/usr/share/man/man1/*.1; do
        warnings="$(groff -man -ww -z "$page" 2>&1)"
        [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    done
fi
echo "check-install: installed, ran mqcps-cli$($gui && echo ' and mqcps --grab') from $root/usr"
