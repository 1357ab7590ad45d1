#!/usr/bin/env bash
# Draws the two radio pictures of the programmable keys editor with ImageMagick:
# radio6661.png (the MQ-370, with a display) and radio6662.png (the others, without). Each
# shows where the top key (TK) and the two side keys (SK1, SK2) sit. Run it from data/ when
# the pictures change; the build only copies the PNG files.
set -euo pipefail
cd "$(dirname "$0")"

draw() {  # draw FILE WITH_DISPLAY
    local file="$1" display="$2"
    local front=(-fill '#3a3f44' -stroke '#1d2023' -strokewidth 2
                 -draw 'roundrectangle 70,80 190,330 18,18')
    local parts=(
        # antenna and volume knob on the top
        -fill '#26292c' -stroke '#111' -draw 'roundrectangle 150,10 168,82 6,6'
        -fill '#55595e' -draw 'roundrectangle 92,52 122,82 5,5'
        # top key
        -fill '#d9822b' -stroke '#7a4510' -draw 'roundrectangle 124,66 146,82 4,4'
        # side keys on the left edge, and the PTT above them
        -fill '#2b2e31' -stroke '#111' -draw 'roundrectangle 60,120 70,176 4,4'
        -fill '#d9822b' -stroke '#7a4510' -draw 'roundrectangle 60,186 70,212 4,4'
        -fill '#d9822b' -stroke '#7a4510' -draw 'roundrectangle 60,220 70,246 4,4'
        # speaker grille
        -stroke '#25282b' -strokewidth 3
        -draw 'line 92,258 168,258' -draw 'line 92,270 168,270' -draw 'line 92,282 168,282'
        -draw 'line 92,294 168,294' -draw 'line 92,306 168,306'
    )
    local screen=()
    if [ "$display" = 1 ]; then
        screen=(-strokewidth 2 -fill '#9fc79a' -stroke '#1d2023'
                -draw 'roundrectangle 88,104 172,150 4,4'
                -fill '#55595e' -draw 'roundrectangle 88,162 172,240 6,6')
    else
        screen=(-strokewidth 2 -fill '#2f3337' -stroke '#1d2023'
                -draw 'roundrectangle 88,104 172,240 8,8')
    fi
    local labels=(
        -stroke '#c0392b' -strokewidth 2 -fill none
        -draw 'line 135,64 135,36' -draw 'line 135,36 200,36'
        -draw 'line 58,199 22,199' -draw 'line 58,233 22,233'
        -stroke none -fill '#c0392b' -font DejaVu-Sans-Bold -pointsize 16
        -draw 'text 204,42 "TK"' -draw 'text 8,192 "SK1"' -draw 'text 8,226 "SK2"'
        -stroke '#777' -strokewidth 1 -draw 'line 58,148 36,148'
        -stroke none -fill '#555' -font DejaVu-Sans -pointsize 12 -draw 'text 8,153 "PTT"'
    )
    convert -size 250x340 xc:none "${front[@]}" "${screen[@]}" "${parts[@]}" "${labels[@]}" \
        -strip "$file"
}

draw radio6661.png 1
draw radio6662.png 0
