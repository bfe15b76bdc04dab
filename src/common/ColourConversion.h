// Conversion between hue, saturation and value and red, green and blue, each
// channel a separate int 0..255 and hue in whole degrees 0..359.
#pragma once

// Hue 360 and above matches no sector: the outputs then only get the grey level
// (v - chroma) added to what they held.
void HsvToRgb(int h, int s, int v, int *r, int *g, int *b);

// A grey (all three equal) gives hue and saturation 0.
void RgbToHsv(int r, int g, int b, int *h, int *s, int *v);
