#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the seven sound effects of the data database's "Sounds" folder with sox
# (installed by scripts/install-deps.sh) and writes them to data/ReadOnly/Sounds,
# or to the folder given as the first argument. The files are committed; run
# this again only to change them. Output: uncompressed PCM WAV, 16-bit mono,
# 22050 Hz, 0.2 to 1.2 s each. sox runs in repeatable mode (-R), so the same
# sox version writes the same bytes every time.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../data/ReadOnly/Sounds}"
mkdir -p "$out"
command -v sox >/dev/null || { echo "make-sounds.sh: sox is missing (scripts/install-deps.sh)" >&2; exit 1; }

rate=22050
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Arithmetic on decimal numbers.
calc() { awk "BEGIN { print $1 }"; }

# sox with the project's sample format; every step writes a 32-bit float
# intermediate so that only the final step rounds to 16 bits.
mk() { sox -R -n -r "$rate" -c 1 -b 32 -e floating-point "$@"; }

# bell FILE FREQ LENGTH: a soft bell-like note (fundamental plus two quiet
# overtones), struck at once and fading out over its whole length.
bell() {
    local f="$1" hz="$2" len="$3"
    mk "$work/p1.wav" synth "$len" sine "$hz"
    mk "$work/p2.wav" synth "$len" sine "$(calc "$hz * 2.0")" vol 0.22
    mk "$work/p3.wav" synth "$len" sine "$(calc "$hz * 3.01")" vol 0.07
    sox -R -m -v 1 "$work/p1.wav" -v 1 "$work/p2.wav" -v 1 "$work/p3.wav" "$f" \
        fade l 0.006 -0 "$(calc "$len - 0.006")"
}

# pluck FILE FREQ LENGTH: a short plucked-string note.
pluck() {
    mk "$1" synth "$3" pluck "$2" fade l 0.002 -0 "$(calc "$3 - 0.002")"
}

# at FILE SECONDS: the file delayed by SECONDS, as a sox input for mixing.
at() {
    if [ "$2" = 0 ]; then echo "|sox -R $1 -p"; else echo "|sox -R $1 -p pad $2"; fi
}

# finish IN NAME LENGTH [PEAK]: pads or trims to exactly LENGTH with a short
# fade-out, removes any DC offset, normalises to PEAK dBFS (-3 unless given)
# and writes the 16-bit PCM file. (-V1: the padding that trim cuts off again
# would otherwise be reported as "not applied".)
finish() {
    sox -R -V1 "$1" -r "$rate" -c 1 -b 16 -e signed-integer "$out/$2" \
        highpass 30 pad 0 "$3" trim 0 "$3" fade h 0 -0 0.06 gain -n "${4:--3}"
    echo "$2: $(soxi -D "$out/$2") s, $(stat -c %s "$out/$2") bytes"
}

# Start: a bright rising chime, C-E-G-C, with a little room.
bell "$work/c5.wav" 523.25 0.75
bell "$work/e5.wav" 659.25 0.75
bell "$work/g5.wav" 783.99 0.75
bell "$work/c6.wav" 1046.50 0.85
sox -R -m "$(at "$work/c5.wav" 0)" "$(at "$work/e5.wav" 0.085)" \
    "$(at "$work/g5.wav" 0.17)" "$(at "$work/c6.wav" 0.255)" "$work/start.wav" \
    pad 0 0.2 reverb 25 50 40
finish "$work/start.wav" Pelq_Start.wav 1.05

# Right: a short happy two-note ding, up a fourth (G5 then C6).
bell "$work/r1.wav" 783.99 0.3
bell "$work/r2.wav" 1046.50 0.42
sox -R -m "$(at "$work/r1.wav" 0)" "$(at "$work/r2.wav" 0.09)" "$work/right.wav"
finish "$work/right.wav" Pelq_Right.wav 0.5

# Wrong: a soft, low double thud with a gentle buzz, filtered to stay mellow.
mk "$work/w1.wav" synth 0.22 triangle 130 synth 0.22 sine amod 30 60 \
    lowpass 600 fade q 0.01 0.22 0.18
mk "$work/w2.wav" synth 0.3 triangle 98 synth 0.3 sine amod 30 60 \
    lowpass 500 fade q 0.01 0.3 0.26
mk "$work/thud.wav" synth 0.14 sine 140:55 fade q 0.003 0.14 0.12
sox -R -m "$(at "$work/w1.wav" 0)" "$(at "$work/thud.wav" 0)" \
    "$(at "$work/w2.wav" 0.17)" "$work/wrong.wav"
finish "$work/wrong.wav" Pelq_Wrong.wav 0.5 -6

# Help: a gentle questioning rise, two plucked notes (A4 then E5).
pluck "$work/h1.wav" 440 0.32
pluck "$work/h2.wav" 659.25 0.45
sox -R -m "$(at "$work/h1.wav" 0)" "$(at "$work/h2.wav" 0.14)" "$work/help.wav" \
    lowpass 3000 reverb 20 50 30
finish "$work/help.wav" Pelq_Help.wav 0.65

# Study: the swish of a turned page, then a low, calm bell (D5).
mk "$work/swish.wav" synth 0.26 pinknoise bandpass 2500 1.2q \
    fade h 0.08 0.26 0.16 vol 0.5
bell "$work/d5.wav" 587.33 0.5
sox -R -m "$(at "$work/swish.wav" 0)" "$(at "$work/d5.wav" 0.16)" "$work/study.wav"
finish "$work/study.wav" Pelq_Study.wav 0.7

# Statistics: three quick plucks counting upwards (A5, C#6, E6).
pluck "$work/s1.wav" 880 0.16
pluck "$work/s2.wav" 1108.73 0.16
pluck "$work/s3.wav" 1318.51 0.3
sox -R -m "$(at "$work/s1.wav" 0)" "$(at "$work/s2.wav" 0.075)" \
    "$(at "$work/s3.wav" 0.15)" "$work/stats.wav" lowpass 5000
finish "$work/stats.wav" Pelq_Stats.wav 0.48

# New map: a rising whoosh that opens into a bright two-note chord (C6 + E6).
mk "$work/whoosh.wav" synth 0.38 brownnoise synth 0.38 sine amod 2 100 \
    highpass 300 fade q 0.25 0.38 0.12 vol 0.7
mk "$work/sweep.wav" synth 0.38 sine 300:900 fade q 0.3 0.38 0.05 vol 0.25
bell "$work/n1.wav" 1046.50 0.55
bell "$work/n2.wav" 1318.51 0.55
sox -R -m "$(at "$work/whoosh.wav" 0)" "$(at "$work/sweep.wav" 0)" \
    "$(at "$work/n1.wav" 0.33)" "$(at "$work/n2.wav" 0.33)" "$work/newmap.wav" \
    reverb 20 50 40
finish "$work/newmap.wav" Pelq_NewMap.wav 1.0
