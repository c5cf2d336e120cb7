#!/usr/bin/env bash
# The factory installer's three rules, for each kind of preset file: a file
# the user lacks is copied, a file still as last installed is updated, and a
# file the user changed is kept and reported.
#   install-factory-test.sh <repository root> <scratch folder>
set -euo pipefail
root=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/release/Presets" "$scratch/release/Kits" "$scratch/release/Grooves"
export HOME="$scratch/home" XDG_DOCUMENTS_DIR="$scratch/home/Documents"
product="$XDG_DOCUMENTS_DIR/ZANTORIK-KIT"
failures=0

check() {
    local what=$1 file=$2 want=$3
    local have
    have=$(cat "$product/$file" 2>/dev/null || echo "<missing>")
    if [[ "$have" != "$want" ]]; then
        echo "FAILED: $what: $file holds '$have', expected '$want'"
        failures=$((failures + 1))
    fi
}

release() {
    local version=$1
    echo "voice $version" > "$scratch/release/Presets/Deep Kick.zantvoice"
    echo "kit $version" > "$scratch/release/Kits/Deep.zantkit"
    echo "groove $version" > "$scratch/release/Grooves/Deep.zantgroove"
}

install() {
    bash "$root/scripts/install-factory.sh" "$scratch/release" > "$scratch/report.txt"
}

# A first install copies every file.
release 1
install
for pair in "Presets/Deep Kick.zantvoice:voice 1" "Kits/Deep.zantkit:kit 1" "Grooves/Deep.zantgroove:groove 1"; do
    check "new" "${pair%%:*}" "${pair#*:}"
done
grep -q "3 new, 0 updated, 0 already current, 0 changed by you and kept" "$scratch/report.txt" \
    || { echo "FAILED: first report: $(cat "$scratch/report.txt")"; failures=$((failures + 1)); }

# The user changes the groove and the kit; a new release updates only the
# voice, which the user left as it was installed.
echo "my groove" > "$product/Grooves/Deep.zantgroove"
echo "my kit" > "$product/Kits/Deep.zantkit"
release 2
install
check "updated" "Presets/Deep Kick.zantvoice" "voice 2"
check "kept" "Kits/Deep.zantkit" "my kit"
check "kept" "Grooves/Deep.zantgroove" "my groove"
grep -q "kept your Grooves/Deep.zantgroove" "$scratch/report.txt" \
    || { echo "FAILED: the kept groove is not reported: $(cat "$scratch/report.txt")"; failures=$((failures + 1)); }

# A user's changed file stays theirs in every later release, too.
release 3
install
check "kept again" "Grooves/Deep.zantgroove" "my groove"
check "updated again" "Presets/Deep Kick.zantvoice" "voice 3"

# A groove the user deleted comes back as new.
rm "$product/Grooves/Deep.zantgroove"
install
check "restored" "Grooves/Deep.zantgroove" "groove 3"

rm -rf "$scratch"
if ((failures)); then
    exit 1
fi
echo "installer rules hold for voices, kits and grooves"
