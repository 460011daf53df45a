#pragma once

// The window icon's pixels at each size, made at build time from its PNG files
// (tools/make_icon_pixels): rows of R, G, B, A bytes, premultiplied.
struct TIconPixels
{
    int width;
    int height;
    const unsigned char *rgba;
};

extern const TIconPixels WindowIconPixels[];
extern const int WindowIconPixelsCount;
