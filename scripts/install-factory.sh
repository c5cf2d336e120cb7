#!/usr/bin/env bash
# Installs the factory voices, kits and grooves into the user's ZANTORIK-KIT folder,
# where the plug-in's browser finds them, without ever overwriting a file the
# user changed. The folder keeps a manifest of what was installed (sha256 and
# path), so a file can be told apart from the user's own edit of it:
#   - a missing file is copied;
#   - a file whose content is still what was installed last time is updated;
#   - any other existing file is left alone and reported.
# usage: install-factory.sh [factory folder]   (default: assets/factory)
set -euo pipefail
cd "$(dirname "$0")/.."
factory=${1:-assets/factory}

# The same Documents folder the plug-in uses: an absolute $XDG_DOCUMENTS_DIR
# first, then the user-dirs configuration (which names the home folder itself
# when the entry is unset), then ~/Documents.
documents=""
if [[ "${XDG_DOCUMENTS_DIR:-}" == /* ]]; then
    documents=$XDG_DOCUMENTS_DIR
elif command -v xdg-user-dir >/dev/null; then
    documents=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
fi
if [[ "$documents" != /* || "${documents%/}" == "${HOME%/}" ]]; then
    documents="$HOME/Documents"
fi

product="$documents/ZANTORIK-KIT"
manifest="$product/.factory-manifest"
mkdir -p "$product/Presets" "$product/Kits" "$product/Grooves"

# path -> sha256 of the file as it was last installed.
declare -A installed=()
if [[ -f "$manifest" ]]; then
    while IFS= read -r line; do
        [[ ${#line} -gt 66 ]] && installed["${line:66}"]=${line:0:64}
    done < "$manifest"
fi

declare -A recorded=()
copied=0
updated=0
current=0
kept=()
install_one() {
    local source=$1 relative=$2
    local target="$product/$relative"
    local want have
    want=$(sha256sum < "$source" | cut -c1-64)
    if [[ ! -e "$target" ]]; then
        cp "$source" "$target"
        copied=$((copied + 1))
        recorded["$relative"]=$want
        return
    fi
    have=$(sha256sum < "$target" | cut -c1-64)
    if [[ "$have" == "$want" ]]; then
        current=$((current + 1))
        recorded["$relative"]=$want
    elif [[ "${installed[$relative]:-}" == "$have" ]]; then
        cp "$source" "$target"
        updated=$((updated + 1))
        recorded["$relative"]=$want
    else
        # The user's file: keep it, and keep remembering what we installed
        # there (if anything) so it is never taken for ours.
        kept+=("$relative")
        [[ -n "${installed[$relative]:-}" ]] && recorded["$relative"]=${installed[$relative]}
    fi
}

shopt -s nullglob
for file in "$factory"/Presets/*.zantvoice; do install_one "$file" "Presets/$(basename "$file")"; done
for file in "$factory"/Kits/*.zantkit; do install_one "$file" "Kits/$(basename "$file")"; done
for file in "$factory"/Grooves/*.zantgroove; do install_one "$file" "Grooves/$(basename "$file")"; done

# Entries of files no longer shipped stay, so a later release that ships
# them again still recognises the user's untouched copy.
for relative in "${!installed[@]}"; do
    [[ -z "${recorded[$relative]:-}" ]] && recorded["$relative"]=${installed[$relative]}
done
{
    for relative in "${!recorded[@]}"; do
        printf '%s  %s\n' "${recorded[$relative]}" "$relative"
    done | sort -k2
} > "$manifest.tmp"
mv "$manifest.tmp" "$manifest"

echo "Factory presets in $product: $copied new, $updated updated, $current already current, ${#kept[@]} changed by you and kept"
for relative in "${kept[@]}"; do
    echo "  kept your $relative"
done
