#pragma once

namespace zorv::base {

// Animation coordinates.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_)
        : x(x_)
        , y(y_) {}
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_)
        : x(x_)
        , y(y_)
        , z(z_) {}

    // 0 is x, 1 is y, any other index (negative ones too) is z.
    constexpr float component(int index) const { return index == 0 ? x : index == 1 ? y : z; }

    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

} // namespace zorv::base
