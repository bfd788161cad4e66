#pragma once

// A colour in CIELAB (D65 white): lightness 0 to 100 and the two opponent
// axes. Euclidean distances in it (CIE76 delta E) follow perceived
// differences far better than distances in RGB.
struct LabColor
{
    float l = 0;
    float a = 0;
    float b = 0;
};

// The CIELAB colour of an sRGB colour given as bytes.
LabColor labFromRgb(int red, int green, int blue);

// The CIELAB colour of an sRGB colour given as averages of bytes (0 to 255).
LabColor labFromRgb(float red, float green, float blue);

// Squared CIE76 difference.
inline float squaredDistance(const LabColor &x, const LabColor &y)
{
    const float dl = x.l - y.l;
    const float da = x.a - y.a;
    const float db = x.b - y.b;
    return dl * dl + da * da + db * db;
}
