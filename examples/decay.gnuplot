# Draws decay.png from decay.dat. Run it in this directory: gnuplot decay.gnuplot
set terminal pngcairo size 720,480 font "DejaVu Sans,11"
set output "decay.png"
set title "Decay of a sample"
set xlabel "time (h)"
set ylabel "count rate (Hz)"
set xrange [0:10]
set yrange [1:1000]
set logscale y
set grid linecolor "#c8c8c8"
unset key
plot "decay.dat" with yerrorbars pointtype 7 pointsize 0.9 linecolor "#202020"
