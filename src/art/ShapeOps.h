#pragma once

#include "art/Box.h"
#include "art/Vec2.h"

#include <algorithm>
#include <cmath>
#include <functional>

// Ways to combine and change shapes (see Shapes.h). All are small values that hold their operands.
namespace sl::art {

template <class A, class B>
struct Union {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::min(a(p), b(p)); }
    Box box() const { return a.box().united(b.box()); }
};

template <class A, class B>
struct Intersection {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::max(a(p), b(p)); }
    Box box() const { return a.box().intersected(b.box()); }
};

// a with b cut away.
template <class A, class B>
struct Difference {
    A a;
    B b;
    float operator()(Vec2 p) const { return std::max(a(p), -b(p)); }
    Box box() const { return a.box(); }
};

// Grown by `by` pixels (shrunk when negative).
template <class A>
struct Grown {
    A a;
    float by;
    float operator()(Vec2 p) const { return a(p) - by; }
    Box box() const { return a.box().grown(std::max(by, 0.0f)); }
};

// The band of width `w` centred on the edge of a: an outline stroke.
template <class A>
struct Stroke {
    A a;
    float w;
    float operator()(Vec2 p) const { return std::abs(a(p)) - w * 0.5f; }
    Box box() const { return a.box().grown(w * 0.5f); }
};

// Moved by `d`.
template <class A>
struct Moved {
    A a;
    Vec2 d;
    float operator()(Vec2 p) const { return a(p - d); }
    Box box() const {
        Box b = a.box();
        return {b.x0 + d.x, b.y0 + d.y, b.x1 + d.x, b.y1 + d.y};
    }
};

// Turned by `angle` radians around `pivot`.
template <class A>
struct Turned {
    A a;
    Vec2 pivot;
    float angle;
    float operator()(Vec2 p) const { return a(pivot + rotate(p - pivot, -angle)); }
    Box box() const {
        Box b = a.box();
        Vec2 corners[4] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}};
        Box out{1e9f, 1e9f, -1e9f, -1e9f};
        for (Vec2 c : corners) {
            Vec2 q = pivot + rotate(c - pivot, angle);
            out = out.united({q.x, q.y, q.x, q.y});
        }
        return out;
    }
};

template <class A, class B>
Union<A, B> unite(A a, B b) {
    return {a, b};
}

// Refers to a shape owned elsewhere (a DistanceField, a Polygon) without copying it.
template <class S>
struct Ref {
    const S* s;
    float operator()(Vec2 p) const { return (*s)(p); }
    Box box() const { return s->box(); }
};

template <class S>
Ref<S> ref(const S& s) {
    return {&s};
}

// Any shape behind one type, for shapes chosen at run time (costs an indirect call per pixel).
struct AnyShape {
    std::function<float(Vec2)> sdf;
    Box area;
    template <class S>
    AnyShape(S s) : sdf([s](Vec2 p) { return s(p); }), area(s.box()) {}
    float operator()(Vec2 p) const { return sdf(p); }
    Box box() const { return area; }
};

} // namespace sl::art
