#!/usr/bin/env bash
# Prints four bars of a groove at 120 BPM as kit-render notes (time:note:velocity).
# Notes 36..43 play voices 1..8.
awk 'BEGIN {
    sixteenth = 0.125
    for (bar = 0; bar < 4; ++bar) {
        for (s = 0; s < 16; ++s) {
            t = (bar * 16 + s) * sixteenth
            if (s % 4 == 0 || (bar % 2 == 1 && s == 10)) printf "%.4f:36:%d ", t, (s == 0 ? 120 : 104)
            if (s == 4 || s == 12) printf "%.4f:38:%d ", t, 112
            if (s % 2 == 0 && s != 14) printf "%.4f:42:%d ", t, (s % 4 == 0 ? 96 : 70)
            if (s == 14) printf "%.4f:43:%d ", t, 90
            if (s == 3 || s == 11) printf "%.4f:39:%d ", t, 64
            if (bar == 3 && s >= 12) printf "%.4f:%d:%d ", t, 40 + (s % 2), 100
            if (s == 7) printf "%.4f:37:%d ", t, 80
        }
    }
}'
