#!/usr/bin/env bash
# The built LV2 bundle as an LV2 host reads it, through lilv's own tools:
# lv2-description.sh <bundle>. The plug-in is listed by its URI, is an
# instrument with an X11 UI, takes MIDI (and the host's time position) on
# its one atom input, has no audio input and ten audio outputs named after
# the VST3's buses: "MAIN L" and "MAIN R" in the stereo group "MAIN", then
# "TM 01" to "TM 08", each alone in a mono group of its name.
set -euo pipefail
bundle=$1
uri=https://orvikstrand-dsp.example/plugins/zantorik-kit
# The bundle's folder, and the LV2 specifications (Debian's lv2-dev) that
# give the plug-in classes their names.
export LV2_PATH
LV2_PATH=$(dirname "$bundle"):/usr/lib/lv2

failures=0
expect() {
    local what=$1 pattern=$2 text=$3
    if ! grep -qE -- "$pattern" <<<"$text"; then
        echo "FAIL: $what (no line matching: $pattern)"
        failures=$((failures + 1))
    fi
}
count() {
    local what=$1 want=$2 got=$3
    if [[ $got -ne $want ]]; then
        echo "FAIL: $what: $got instead of $want"
        failures=$((failures + 1))
    fi
}

listed=$(lv2ls)
expect "lv2ls lists the plug-in by its URI" "^$uri\$" "$listed"

info=$(lv2info "$uri")
expect "name" $'^\tName: +ZANTORIK-KIT$' "$info"
expect "instrument class" $'^\tClass: +Instrument Plugin$' "$info"
expect "maker" $'^\tAuthor: +ORVIKSTRAND DSP$' "$info"
expect "X11 UI" 'Class: +http://lv2plug.in/ns/extensions/ui#X11UI' "$info"
expect "state interface" 'http://lv2plug.in/ns/ext/state#interface' "$info"

# One block of lv2info's output per port, on one line each.
ports=$(awk '/^\tPort [0-9]+:/ { if (p) print p; p = $0; next } p { p = p " " $0 } END { if (p) print p }' <<<"$info" | tr -s '\t ' ' ')
audio_out=$(grep 'lv2core#AudioPort' <<<"$ports" | grep 'lv2core#OutputPort' || true)
count "audio inputs" 0 "$(grep 'lv2core#AudioPort' <<<"$ports" | grep -c 'lv2core#InputPort' || true)"
count "audio outputs" 10 "$(grep -c . <<<"$audio_out")"
count "groups of the audio outputs" 9 "$(grep -oE 'Group: [^ ]+' <<<"$audio_out" | sort -u | grep -c .)"
expect "MAIN left" "Symbol: audio_out_1 Name: MAIN L Group: $uri:output_group_1 Designation: http://lv2plug.in/ns/ext/port-groups#left" "$audio_out"
expect "MAIN right" "Symbol: audio_out_2 Name: MAIN R Group: $uri:output_group_1 Designation: http://lv2plug.in/ns/ext/port-groups#right" "$audio_out"
for v in 1 2 3 4 5 6 7 8; do
    expect "TM 0$v alone in its group" "Symbol: audio_out_$((v + 2)) Name: TM 0$v Group: $uri:output_group_$((v + 1)) " "$audio_out"
done
count "atom inputs" 1 "$(grep 'atom#AtomPort' <<<"$ports" | grep -c 'lv2core#InputPort' || true)"

# What lv2info does not print, straight from the description lilv read: the
# events the atom input takes and the parameters; and, as the description's
# statements (serd's sordi, which lilv reads it with), the groups' names and kinds.
ttl=$bundle/dsp.ttl
atom_in=$(awk '/a lv2:InputPort , atom:AtomPort/,/lv2:name/' "$ttl" | tr -s '\t\n ' ' ')
expect "MIDI on the atom input" 'atom:supports midi:MidiEvent , patch:Message , time:Position ;' "$atom_in"
statements=$(sordi -i turtle -o ntriples "$ttl")
pg=http://lv2plug.in/ns/ext/port-groups
group_statements() { grep -F "<$uri:output_group_$1> " <<<"$statements" || true; }
expect "MAIN named" '<http://lv2plug.in/ns/lv2core#name> "MAIN" \.$' "$(group_statements 1)"
expect "MAIN a stereo group" "#type> <$pg#StereoGroup> \\.\$" "$(group_statements 1)"
for v in 1 2 3 4 5 6 7 8; do
    expect "TM 0$v named" "<http://lv2plug.in/ns/lv2core#name> \"TM 0$v\" \\.\$" "$(group_statements $((v + 1)))"
    expect "TM 0$v a mono group" "#type> <$pg#MonoGroup> \\.\$" "$(group_statements $((v + 1)))"
done
count "parameters" 358 "$(grep -c 'a lv2:Parameter' "$ttl")"

# Units where a parameter's plain value is in one: a table of parameter,
# property and value, then how many parameters carry each unit (per voice:
# four frequencies, six decays, two pitch sweeps).
lv2=http://lv2plug.in/ns/lv2core
units=http://lv2plug.in/ns/extensions/units
while read -r parameter property value; do
    expect "$parameter $property $value" "^<$uri:$parameter> <$property> $value \\.\$" "$statements"
done <<EOF
e_s1_vco1_freq $units#unit <$units#hz>
e_s8_vcf_cutoff $units#unit <$units#hz>
e_s3_vcf_decay $units#unit <$units#s>
e_s2_vco2_pitch_eg $units#unit <$units#semitone12TET>
glue $units#unit <$units#pc>
e_s5_retrig_pulses $lv2#portProperty <$lv2#integer>
e_s5_retrig_pulses http://lv2plug.in/ns/ext/port-props#rangeSteps "8"\^\^<http://www.w3.org/2001/XMLSchema#integer>
EOF
unit_count() { grep -c "> <$units#unit> <$units#$1> \.\$" <<<"$statements" || true; }
count "parameters in hertz" 32 "$(unit_count hz)"
count "parameters in seconds" 48 "$(unit_count s)"
count "parameters in semitones" 16 "$(unit_count semitone12TET)"
count "parameters in percent" 1 "$(unit_count pc)"
for none in e_s1_lfo_rate e_s1_vco1_level e_s1_gain m_s1_0 vol_s1 output; do
    count "no unit on $none" 0 "$(grep -c "^<$uri:$none> <$units#unit>" <<<"$statements" || true)"
done

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the LV2 description is complete"
