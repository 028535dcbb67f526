#!/usr/bin/env bash
# Makes the program's own sounds into assets/: short German phrases spoken by espeak-ng and
# simple effects synthesised by sox. The results are committed; a build needs neither tool.
# Usage: scripts/make-sounds.sh   (needs: apt-get install espeak-ng sox)
set -euo pipefail
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
rate=16000

say() {  # say FILE "text" [pitch]
    espeak-ng -v de -s 150 -p "${3:-50}" -w "$tmp/raw.wav" "$2"
    sox "$tmp/raw.wav" -r $rate -c 1 -b 16 "$out/$1" norm -3
}
effect() {  # effect FILE sox-synth-arguments...
    local file=$1
    shift
    sox -n -r $rate -c 1 -b 16 "$out/$file" "$@"
}

say mbegrü.wav "Hallo! Schön, dass du da bist!"
say mbegrü1.wav "Willkommen! Heute rechnen wir."
say mbegrü2.wav "Hallo! Los geht es mit dem Rechnen!"
say mbegrü3.wav "Guten Tag! Viel Spaß!"
say mbegrü4.wav "Wie heißt du denn?"
say mbegrü5.wav "Hallo! Heute setzen wir die fehlende Zahl ein."
say lustig1.wav "Hihi, das wird lustig!" 75
say Name.wav "Bitte schreib zuerst deinen Namen!"
say bye.wav "Tschüss, bis bald!"
say Fyawn.wav "Aaah, ich bin müde. Gute Nacht!" 30
say go.wav "Los!"
say Wow.wav "Wow!" 70
say Yippee.wav "Juhu!" 80
say Yahooc.wav "Jahuu!" 75
say Cheer2.wav "Super gemacht!" 70
say Huh.wav "Hä?" 60
say Oh.wav "Oh!" 55
say ohno.wav "Oh nein!" 45
say Aaaah.wav "Aaaah!" 40
say Ouch.wav "Autsch!" 60
say boo.wav "Buuh!" 30
say weiter.wav "Weiter!"
say liste.wav "Hier ist die Liste."
say auswert.wav "Mal sehen, wie viele Plus du hast!"
say Start1.wav "Start!"
say Start2.wav "Achtung, fertig, los!"
say mstart2.wav "Jetzt geht es los!"
say mstart3.wav "Auf die Plätze, fertig, los!"
say schle.wav "Das geht besser."
say mschle1.wav "Schade!" 40
say mschle2.wav "Nicht aufgeben!"
say mschle3.wav "Versuch es noch einmal!"
say mschle4.wav "Übung macht den Meister!"
say Mcough2.wav "Hm hm." 20
say Fcough.wav "Hm hm." 80
# The praise of the signed-number quizzes.
say mStart1.wav "Los geht's!" 60
say mgut1.wav "Gut gemacht!" 65
say cheer3.wav "Hurra!" 80
say mgut3.wav "Sehr gut!" 60
say mgut4.wav "Prima!" 70
say mgut5.wav "Spitze!" 75
say mgut6.wav "Toll gerechnet!" 65
say mrichtig.wav "Richtig!" 60
say msuper.wav "Super!" 75
say m120.wav "Hundertzwanzig Punkte! Klasse!" 65
say m200.wav "Zweihundert Punkte! Du bist ein Rechenprofi!" 70

effect click.wav synth 0.02 square 1500 fade 0 0.02 0.015 vol 0.5
effect klick.wav synth 0.02 square 1200 fade 0 0.02 0.015 vol 0.5
effect klick1.wav synth 0.03 square 900 fade 0 0.03 0.02 vol 0.5
effect typerror.wav synth 0.15 square 220 vol 0.4
effect Glcrash.wav synth 0.6 whitenoise fade 0 0.6 0.55 vol 0.6
effect Jewsharp.wav synth 0.8 sawtooth 110 tremolo 12 90 fade 0 0.8 0.3 vol 0.5
effect Trommel.wav synth 1.2 brownnoise tremolo 18 100 fade 0.1 1.2 0.3 vol 0.8
effect trommel1.wav synth 1.6 brownnoise tremolo 22 100 fade 0.3 1.6 0.1 vol 0.8
# Stops what is playing: a tenth of a second of silence.
effect Silencer.wav trim 0 0.1
effect Hupe1.wav synth 0.4 square 440 vol 0.4
effect Hupe2.wav synth 0.25 square 392 : synth 0.25 square 330 vol 0.4
effect carriage.wav synth 0.3 sine 1760 fade 0 0.3 0.25 vol 0.5
effect Zingzing.wav synth 0.2 sine 1200-2400 : synth 0.2 sine 1200-2400 vol 0.5
effect bessie.wav synth 0.9 sawtooth 130-90 fade 0.05 0.9 0.3 vol 0.5
effect steam.wav synth 0.8 pinknoise highpass 2000 fade 0.1 0.8 0.4 vol 0.6
effect Dampflok.wav synth 1.6 brownnoise tremolo 4 100 fade 0.2 1.6 0.4 vol 0.8
effect Ctnclock.wav synth 0.05 sine 2000 pad 0 0.45 repeat 3 vol 0.5
effect Burglar.wav synth 1.2 sine 600-1200 : synth 1.2 sine 1200-600 vol 0.4
effect turkey.wav synth 0.5 square 300 tremolo 25 80 vol 0.4
# A short tune of our own for the best results.
effect euhymne.wav synth 0.3 sine 330 : synth 0.3 sine 330 : synth 0.3 sine 349 : synth 0.3 sine 392 : \
    synth 0.3 sine 392 : synth 0.3 sine 349 : synth 0.3 sine 330 : synth 0.3 sine 294 : synth 0.6 sine 262 vol 0.5
effect adding1.wav synth 0.12 sine 523 : synth 0.12 sine 659 : synth 0.25 sine 784 vol 0.5
