#!/usr/bin/env bash
# Renders the interstitial pictures that the stand-in serves from their drawings. Each game's scene is drawn once,
# large, and each creative is a window onto it in the shape of a screen: its file name ends in that shape, 100 times
# the aspect ratio divided by 4/3. Needs rsvg-convert (Debian's librsvg2-bin) and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# shape  viewBox of the scene (x y width height)  pixels
creatives=(
  "100 400 350 1600 1200 1024x768"
  "133 311 450 1778 1000 1280x720"
  "166 200 500 2000 900 1280x576"
  "056 700 283 1000 1333 768x1024"
  "042 750 150 900 1600 720x1280"
)

# Each game with the shapes its set asks for.
declare -A shapes=([bubble_pets]="100 133 166 056 042" [garden_dig]="100 133 166 056 042" [sand_castle]="100 133 166 056 042")

for scene in "${!shapes[@]}"; do
  for creative in "${creatives[@]}"; do
    read -r shape x y w h size <<<"$creative"
    [[ " ${shapes[$scene]} " == *" $shape "* ]] || continue
    sed "/^<svg /{s/viewBox=\"[^\"]*\"/viewBox=\"$x $y $w $h\"/; s/width=\"2400\" height=\"1800\"/width=\"${size%x*}\" height=\"${size#*x}\"/}" \
      "$scene.svg" | rsvg-convert -w "${size%x*}" -h "${size#*x}" -o "/tmp/$scene-$shape.png"
    convert "/tmp/$scene-$shape.png" -quality 90 "${scene}_$shape.jpg"
    rm "/tmp/$scene-$shape.png"
  done
done

# The frames and close buttons keep their transparency. Their names end, as the creatives', in the screen shape they
# are drawn for.
for picture in frame_112 frame_133 close_112 close_133 badge; do
  rsvg-convert "$picture.svg" -o "$picture.png"
done
