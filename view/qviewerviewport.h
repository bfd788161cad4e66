#pragma once

// The pan and zoom of an image view: a point p of the fitted image is drawn
// at zoom * (p + (translationX, translationY)) in window coordinates, so the
// translation is measured in fitted-image pixels and zoom 1 with no
// translation shows the image exactly fitted into the window.
class QViewerViewPort
{
public:
    float translationX = 0.0f;
    float translationY = 0.0f;
    float zoom = 1.0f;
};
