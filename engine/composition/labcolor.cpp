/*
 * Converts sRGB bytes or byte averages to CIELAB: each channel leaves the sRGB transfer curve, is
 * mixed to XYZ, divided by the D65 white and bent by the CIELAB curve.
 */
#include "labcolor.h"

#include <cmath>

namespace {

float linear(float value)
{
    const float v = value / 255.0f;
    // Below 0.04045 the curve is a straight line; byte 10 gives 0.0392 / 12.92, about 0.00304.
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float labCurve(float t)
{
    constexpr float epsilon = 216.0f / 24389.0f;
    constexpr float kappa = 24389.0f / 27.0f;
    // Below epsilon a line that meets the cube root there replaces it, avoiding the cube root's
    // infinite slope at zero.
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0f) / 116.0f;
}

LabColor labFromLinear(float r, float g, float b)
{
    // sRGB to XYZ, each divided by the D65 white.
    const float x = (0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f;
    const float y = 0.2126729f * r + 0.7151522f * g + 0.0721750f * b;
    const float z = (0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f;
    const float fx = labCurve(x);
    const float fy = labCurve(y);
    const float fz = labCurve(z);
    LabColor lab;
    lab.l = 116.0f * fy - 16.0f;
    lab.a = 500.0f * (fx - fy);
    lab.b = 200.0f * (fy - fz);
    return lab;
}

} // namespace

LabColor labFromRgb(float red, float green, float blue)
{
    return labFromLinear(linear(red), linear(green), linear(blue));
}

LabColor labFromRgb(int red, int green, int blue)
{
    // Built once on first use; the & 0xff keeps any argument inside the 256 entries.
    static const struct Table {
        float values[256];
        Table()
        {
            for (int i = 0; i < 256; ++i)
                values[i] = linear(float(i));
        }
    } table;
    return labFromLinear(table.values[red & 0xff], table.values[green & 0xff], table.values[blue & 0xff]);
}
