#pragma once
// Touch areas a thumb can hit: a control whose picture is smaller than that
// gets a larger invisible area around its origin.
#include <optional>

#include "engine/element.h"

// Widens the element's touch area (its picture's bounds or its hit box, as
// scaled now) to at least least_w x least_h design units, centred where it was;
// `left` stretches it leftwards to that x (over a label beside it).
void widen_touch_area(eng::Element& e, double least_w, double least_h, std::optional<double> left = std::nullopt);
