#!/usr/bin/env bash
# Makes the built-in textures and bokeh shapes (ImageMagick). The images are committed; run this
# only to change them. Fixed seeds keep the output the same from run to run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
mkdir -p texture bokeh_template
rgb=(-strip -define png:color-type=2 -define png:bit-depth=8)
grey=(-strip -colorspace Gray -define png:color-type=0 -define png:bit-depth=8)

texture() { # name size colour-options image-options...
    local name=$1 size=$2
    shift 2
    local -a out=("${rgb[@]}")
    if [[ $1 == grey ]]; then out=("${grey[@]}"); fi
    shift
    convert -seed 7 -size "$size" "$@" "${out[@]}" "png:texture/$name"
}

texture Bokeh 210x210 rgb xc:black -fill '#ffd08044' -draw 'circle 50,60 80,60' -fill '#80c0ff55' \
    -draw 'circle 140,120 175,120' -fill '#ff80c066' -draw 'circle 90,170 110,170' -blur 0x6
texture BokehNew 210x140 rgb plasma:#203060-#f0a040 -blur 0x10
texture Grunge 210x140 grey xc:gray60 +noise Gaussian -blur 0x1.5 -contrast-stretch 5%
texture Grungy 210x140 rgb plasma:#604020-#a08060 +noise Impulse -blur 0x1
texture Hearts 210x202 rgb xc:'#f8e0e8' -fill '#e04060' -draw 'path "M 105,60 C 105,30 60,30 60,70 C 60,100 105,120 105,150 C 105,120 150,100 150,70 C 150,30 105,30 105,60 Z"'
texture Metal 210x210 rgb xc:gray55 +noise Gaussian -motion-blur 0x12+0 -modulate 100,10
texture NightLights 210x210 rgb xc:black +noise Random -threshold 96% -blur 0x2 -fill '#ffc060' -tint 80
texture Paper 210x150 rgb xc:'#efe6d2' +noise Gaussian -blur 0x0.8 -modulate 100,30
texture Stars 210x210 grey xc:black +noise Random -threshold 98% -blur 0x0.6 -auto-level
texture Sunshine 210x156 rgb radial-gradient:'#fff4c0'-'#c06010'
texture VintageGrunge 210x140 rgb plasma:#a08050-#504030 -blur 0x2 -sepia-tone 70%
texture Water 210x210 rgb plasma:#104080-#60c0e0 -blur 0x4 -swirl 40

shape() { # name draw-command
    convert -size 256x256 xc:black -fill white -draw "$2" "${grey[@]}" "png:bokeh_template/$1"
}
shape circle 'circle 128,128 128,16'
shape heart 'path "M 128,80 C 128,30 30,30 30,110 C 30,170 128,210 128,240 C 128,210 226,170 226,110 C 226,30 128,30 128,80 Z"'
shape star 'polygon 128,14 157,98 246,98 174,150 201,236 128,184 55,236 82,150 10,98 99,98'
shape triangle 'polygon 128,20 240,228 16,228'
convert -size 22x22 xc:black -fill white -draw 'circle 11,11 11,3' -strip -colorspace Gray -monochrome \
    -define png:color-type=0 -define png:bit-depth=1 png:bokeh_template/test
