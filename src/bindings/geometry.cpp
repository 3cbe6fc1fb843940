/*
 * Gives scripts the value types for vectors, rotations, colours and rectangles, with their
 * arithmetic, interpolation and text forms. BindVector registers what Vector2 and Vector3 share
 * and returns the binder, so BindGeometry can chain on the constructor, the text form and any
 * extra members. The other types are bound in full where they appear.
 */
#include "base/color.h"
#include "base/rect.h"
#include "engine/scene/quaternion.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using engine::Quaternion;
using script::Op;

// Works for a type that has x and y and for which Length, Normalized, Dot, Distance and Lerp
// exist. Members found in just one vector type stay out of it, since the template must compile for
// both.
template <class Vector>
script::ClassBinder<Vector> BindVector(script::Binder& lua, std::string_view name) {
    auto vector = lua.Struct<Vector>(name);
    // The template keyword is needed because the type of vector depends on Vector; without it the
    // compiler would read the angle bracket as less-than. The extra Multiply operator covers the
    // scale-first order, so 2 * v is computed as v * 2.
    vector.template Field<&Vector::x>("x")
        .template Field<&Vector::y>("y")
        .template Arithmetic<Vector>()
        .template Arithmetic<float>()
        .Operator(Op::Multiply, [](float scale, Vector v) { return v * scale; })
        .Property("Length", &Length<Vector>)
        .Property("Normalized", &Normalized<Vector>)
        .Function("Dot", script::Pick<float(Vector, Vector)>(&Dot))
        .Args("a, b")
        .Function("Distance", &Distance<Vector>)
        .Args("a, b")
        .Function("Lerp", &Lerp<Vector>)
        .Args("from, to, t");
    return vector;
}

}  // namespace

void BindGeometry(script::Binder& lua) {
    // Both arguments have defaults, so a call with none gives (0, 0) and a call with just 3 gives
    // x = 3, y = 0. The text form of 1.5 and 2.5 is "(1.5, 2.5)".
    BindVector<Vector2>(lua, "Vector2")
        .Constructor([](float x, float y) {
            return Vector2{x, y};
        })
        .Defaults(0.0f, 0.0f)
        .Args("x, y")
        .Operator(Op::Text, [](Vector2 v) { return fmt::format("({}, {})", v.x, v.y); });

    // Adds z and Cross to the shared set, as neither applies to Vector2. Passing 1 and 2 leaves z
    // at its default of 0.
    BindVector<Vector3>(lua, "Vector3")
        .Constructor([](float x, float y, float z) {
            return Vector3{x, y, z};
        })
        .Defaults(0.0f, 0.0f, 0.0f)
        .Args("x, y, z")
        .Field<&Vector3::z>("z")
        .Function<&Cross>("Cross")
        .Args("a, b")
        .Operator(Op::Text, [](Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); });

    // No component fields are bound, so scripts obtain rotations through the From functions,
    // LookRotation, Slerp or Inverse. LookRotation has one default for two parameters; it fills up
    // with (0, 1, 0), and forward must be passed.
    lua.Struct<Quaternion>("Quaternion")
        .Constructor([] { return Quaternion{}; })
        .Function<&Quaternion::FromEuler>("FromEuler")
        .Args("degrees")
        .Function<&Quaternion::FromAxisAngle>("FromAxisAngle")
        .Args("axis, degrees")
        .Function<&Quaternion::LookRotation>("LookRotation")
        .Defaults(Vector3{0, 1, 0})
        .Args("forward, up")
        .Function<&engine::Slerp>("Slerp")
        .Args("from, to, t")
        .Method<&Quaternion::ToEuler>("ToEuler")
        .Method<&Quaternion::Inverse>("Inverse")
        .Arithmetic<Quaternion>()
        .Arithmetic<Vector3>();

    // The single default applies to a, so Color(1, 0, 0) is built as (1, 0, 0, 1). The three
    // colour channels have no default.
    lua.Struct<Color>("Color")
        .Constructor([](float r, float g, float b, float a) {
            return Color{r, g, b, a};
        })
        .Defaults(1.0f)
        .Args("r, g, b, a")
        .Field<&Color::r>("r")
        .Field<&Color::g>("g")
        .Field<&Color::b>("b")
        .Field<&Color::a>("a")
        .Method<&Color::WithAlpha>("WithAlpha")
        .Args("alpha")
        .Function<&Lerp<Color>>("Lerp")
        .Args("from, to, t")
        .Arithmetic<Color>()
        .Arithmetic<float>()
        .Operator(Op::Text, [](Color c) { return fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); });

    // All four constructor arguments are required. The last two are a size and not a second
    // corner, and the text form prints them in that same order.
    lua.Struct<Rect>("Rect")
        .Constructor([](float x, float y, float width, float height) {
            return Rect{x, y, width, height};
        })
        .Args("x, y, width, height")
        .Field<&Rect::x>("x")
        .Field<&Rect::y>("y")
        .Field<&Rect::width>("width")
        .Field<&Rect::height>("height")
        .Property<&Rect::Min>("Min")
        .Property<&Rect::Max>("Max")
        .Property<&Rect::Size>("Size")
        .Property<&Rect::Center>("Center")
        .Method<&Rect::Contains>("Contains")
        .Args("point")
        .Operator(Op::Text, [](Rect r) { return fmt::format("({}, {}, {}, {})", r.x, r.y, r.width, r.height); });
}

}  // namespace pyrrin
