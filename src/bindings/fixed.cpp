/*
 * Registers the deterministic fixed-point types with Lua: the number Float, the vectors Float3 and
 * Float4, the quaternion Quat4 and the matrix Mat44. BindFixed starts with the number and then
 * builds the tuples in layers: BindTuple adds what vectors and quaternions share, BindVector adds
 * what only vectors have, and BindFixed chains on the rest. The small Add helpers take a
 * ClassBinder by value and register on the class it refers to. Mixed operators are registered on
 * whichever class Lua will ask, so some vector products are added to Float.
 */
#include "base/bytes.h"
#include "fixed/mat44.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using script::ClassBinder;
using script::Op;
using script::Pick;

// Both C++ functions move offset forward through a reference, which a Lua number cannot do, so the
// new offset is returned as a second result. A script can write several values in a row by passing
// each call the buffer and offset that the previous one returned.
template <class T>
void AddByteForm(ClassBinder<T> type) {
    type.Constant("sizeInBytes", T::sizeInBytes)
        .Function("Serialize",
                  [](T value, Bytes buf, int offset) {
                      // buf is the lambda's own copy, so the bytes the script passed in stay as
                      // they were and it has to use the returned ones.
                      T::Serialize(value, buf, offset);
                      return std::pair(std::move(buf), offset);
                  })
        .Args("value, buf, offset")
        .Note("Gives the changed bytes and the offset after the value.")
        .Function("Deserialize",
                  [](ByteSpan buf, int offset) {
                      // This runs before the pair is built, so the pair holds the offset after the
                      // value and not the one passed in.
                      const T value = T::Deserialize(buf, offset);
                      return std::pair(value, offset);
                  })
        .Args("buf, offset")
        .Note("Gives the value and the offset after it.")
        .Method("Equals", &T::Equals)
        .Args("other")
        .Method("GetHashCode", &T::GetHashCode);
}

template <class T>
void AddIndexer(ClassBinder<T> type) {
    // The index goes to operator[] unshifted, so scripts count as the C++ type does and not from 1
    // as in Lua tables. The setter takes self by reference, because the write would otherwise land
    // on a copy.
    type.Indexer([](const T& self, int index) { return self[index]; },
                 [](T& self, int index, Float value) { self[index] = value; });
}

// Each fold repeats its line for every type in Others. With int32, float and double that makes
// three Arithmetic calls and six Modulo operators, one for each operand order. Both orders are
// needed because a % b and b % a differ, and either side may be the plain number.
template <class... Others>
void AddMixedArithmetic(ClassBinder<Float> number) {
    (number.Arithmetic<Others>(), ...);
    (number.Operator(Op::Modulo, [](Float a, Others b) { return a % b; }), ...);
    (number.Operator(Op::Modulo, [](Others a, Float b) { return a % b; }), ...);
}

// Constants are registered from a table of names and values, so adding one takes a single row. Its
// names are what scripts use and include the leading underscores.
void AddConstants(ClassBinder<Float> number) {
    constexpr std::pair<std::string_view, Float> CONSTANTS[] = {
        {"__EPSILON", Float::EPSILON},
        {"__E", Float::E},
        {"__LOG_E_10", Float::LOG_E_10},
        {"__DEGS_PER_RAD", Float::DEGS_PER_RAD},
        {"__RADS_PER_DEG", Float::RADS_PER_DEG},
        {"__FAST_SIN_MAGIC_NUMER", Float::FAST_SIN_MAGIC_NUMER},
        {"__FAST_SIN_MAGIC_B", Float::FAST_SIN_MAGIC_B},
        {"__FAST_SIN_MAGIC_C", Float::FAST_SIN_MAGIC_C},
        {"__PI", Float::PI},
        {"__SQUARD_PI", Float::SQUARD_PI},
        {"__Half_PI", Float::Half_PI},
        {"__Two_PI", Float::Two_PI},
        {"__Inv_Two_Pi", Float::Inv_Two_Pi},
        {"unit", Float::unit},
        {"maximum", Float::maximum},
        {"minimum", Float::minimum},
        {"inverse_1_2", Float::inverse_1_2},
        {"inverse_1_3", Float::inverse_1_3},
        {"inverse_1_4", Float::inverse_1_4},
        {"inverse_1_5", Float::inverse_1_5},
        {"inverse_1_6", Float::inverse_1_6},
        {"inverse_1_7", Float::inverse_1_7},
        {"inverse_1_8", Float::inverse_1_8},
        {"inverse_1_9", Float::inverse_1_9},
        {"DECIMAL_DOT_1", Float::DECIMAL_DOT_1},
        {"DECIMAL_DOT_2", Float::DECIMAL_DOT_2},
        {"DECIMAL_DOT_3", Float::DECIMAL_DOT_3},
        {"DECIMAL_DOT_4", Float::DECIMAL_DOT_4},
    };
    for (const auto& [name, value] : CONSTANTS) number.Constant(name, value);
    // zero is kept out of the table because it can be set. The getter reads Float::zero at each
    // access, so a value stored through SetZero is seen by later reads, which a constant copied at
    // binding would not show.
    number.StaticProperty(
        "zero", [] { return Float::zero; }, &Float::SetZero);
}

// Defaults fill the last parameters when a script leaves them out: Exp and the trigonometric
// series functions fall back to Float::TERMS, the logarithms to Float::LOG_TERMS, and FastSin
// clips by default. __ExpLow has no default, so its times must be given. Clamp takes the upper
// bound before the lower: to keep f between 0 and 10, call Clamp(f, 10, 0).
void AddFunctions(ClassBinder<Float> number) {
    // clang-format off
    number.Function<&Float::Sqrt>("Sqrt").Args("f")
        .Function<&Float::Exp>("Exp").Defaults(Float::TERMS).Args("n, times")
        .Function<&Float::ExpLow>("__ExpLow").Args("n, times")
        .Function<&Float::LogE>("LogE").Defaults(Float::LOG_TERMS).Args("x, times")
        .Function<&Float::LogELow>("__LogELow").Defaults(Float::LOG_TERMS).Args("x, times")
        .Function<&Float::LogEHigh>("__LogEHigh").Args("x")
        .Function<&Float::Log>("Log").Defaults(Float::LOG_TERMS).Args("x, y, times")
        .Function<&Float::Log10>("Log10").Defaults(Float::LOG_TERMS).Args("x, times")
        .Function<&Float::Pow>("Pow").Args("x, y")
        .Function<&Float::DEGS_2_RADS>("DEGS_2_RADS").Args("angles")
        .Function<&Float::RADS_2_DEGS>("RADS_2_DEGS").Args("rads")
        .Function<&Float::ClipAngle>("ClipAngle").Args("angle")
        .Function<&Float::Sin>("Sin").Defaults(Float::TERMS).Args("angles, times")
        .Function<&Float::Cos>("Cos").Defaults(Float::TERMS).Args("angles, times")
        .Function<&Float::Tan>("Tan").Defaults(Float::TERMS).Args("angles, times")
        .Function<&Float::FastSin>("FastSin").Defaults(true).Args("angles, clip")
        .Function<&Float::FastCos>("FastCos").Args("angles")
        .Function<&Float::FastTan>("FastTan").Args("angles")
        .Function<&Float::Asin>("Asin").Defaults(Float::TERMS).Args("sval, times")
        .Function<&Float::Acos>("Acos").Defaults(Float::TERMS).Args("cval, times")
        .Function<&Float::Atan>("Atan").Defaults(Float::TERMS).Args("tval, times")
        .Function<&Float::Lerp>("Lerp").Args("from, to, t")
        .Function<&Float::Abs>("Abs").Args("f")
        .Function<&Float::Floor>("Floor").Args("f")
        .Function<&Float::Ceil>("Ceil").Args("f")
        .Function<&Float::Frac>("Frac").Args("f")
        .Function<&Float::Clamp>("Clamp").Args("f, high, low")
        .Function<&Float::Max>("Max").Args("lhs, rhs")
        .Function<&Float::Min>("Min").Args("lhs, rhs");
    // clang-format on
}

// New has six forms, told apart by argument type and count, and the int32 and int64 forms differ
// in meaning: one takes the whole part, the other the raw value. With 20 fraction bits, 1.5 has
// the raw value 1.5 * 1048576 = 1572864. The comparison operators are registered for Float against
// int in both orders, and AddMixedArithmetic covers the other operators for int32, float and
// double.
void BindNumber(script::Binder& lua) {
    auto number = lua.Struct<Float>("Float");
    // clang-format off
    number.Note("A deterministic number with 20 fraction bits. Angles go in as degrees and come out as radians.")
        .Function("New", Pick<Float(std::int32_t)>(&Float::New)).Args("high")
        .Function("New", Pick<Float(std::int64_t)>(&Float::New)).Args("raw")
        .Function("New", Pick<Float(float)>(&Float::New)).Args("value")
        .Function("New", Pick<Float(double)>(&Float::New)).Args("value")
        .Function("New", Pick<Float(std::string_view)>(&Float::New)).Args("desc")
        .Function("New", Pick<Float(int, int, int)>(&Float::New)).Defaults(0).Args("high, low, decimalUnitPos")
        // A script holds a Float as a plain value, which it replaces rather than changes.
        .ReadOnly<&Float::internal_value>("internal_value")
        .Property<&Float::flt_value>("flt_value")
        .Property<&Float::db_value>("db_value")
        .Property<&Float::int_value>("int_value")
        .Arithmetic()
        .Operator(Op::Modulo, [](Float a, Float b) { return a % b; })
        .Operator(Op::Less, [](Float a, int b) { return a < b; })
        .Operator(Op::LessOrEqual, [](Float a, int b) { return a <= b; })
        // Lua turns `f > 2` into `2 < f`.
        .Operator(Op::Less, [](int a, Float b) { return b > a; })
        .Operator(Op::LessOrEqual, [](int a, Float b) { return b >= a; });
    // clang-format on
    AddMixedArithmetic<std::int32_t, float, double>(number);
    AddConstants(number);
    AddFunctions(number);
    AddByteForm(number);
}

// Registers one New for each type in Components, and within a form the components share that type.
// For Float3 this gives four forms, from three Floats to three doubles. A mix such as a Float and
// two doubles has no exact form of its own.
template <class T, class... Components>
void AddNew(ClassBinder<T> type) {
    // The choice is made at compile time, so the call with the wrong number of template arguments
    // is never instantiated for T. Types with any field count other than 3 take the four-component
    // branch.
    if constexpr (T::Fields().size() == 3) {
        (type.Function("New", &T::template New<Components, Components, Components>).Args("x, y, z"), ...);
    } else {
        (type.Function("New", &T::template New<Components, Components, Components, Components>).Args("x, y, z, w"),
         ...);
    }
}

// Covers the parts common to Float3, Float4 and Quat4. Only x, y and z are registered as fields
// here, because Float3 has no w, and callers with four components add it to the binder that is
// returned. Index access is set up here too, so these types can be read by name or by number.
template <class T>
ClassBinder<T> BindTuple(script::Binder& lua, std::string_view name) {
    auto tuple = lua.Struct<T>(name);
    AddNew<T, Float, std::int32_t, float, double>(tuple);
    AddIndexer(tuple);
    // clang-format off
    return tuple.template Field<&T::x>("x")
        .template Field<&T::y>("y")
        .template Field<&T::z>("z")
        .Function("Dot", &T::Dot).Args("lhs, rhs")
        .Function("Normalize", &FloatTuple<T>::Normalize).Args("value")
        .Function("Lerp", &T::Lerp).Args("from, to, t")
        .Arithmetic();
    // clang-format on
}

// Adds the byte form, the length and distance functions and arithmetic with Float. The product
// with a Float on the left is registered on Float, so calling Struct<Float>("Float") again adds to
// the class that BindNumber filled. This runs once per vector type, giving Float one product with
// Float3 and one with Float4.
template <class T>
ClassBinder<T> BindVector(script::Binder& lua, std::string_view name) {
    auto vector = BindTuple<T>(lua, name);
    AddByteForm(vector);
    // Lua asks the left operand, so the number has to know this product.
    lua.Struct<Float>("Float").Operator(Op::Multiply, [](Float scalar, const T& vec) { return scalar * vec; });
    // clang-format off
    return vector.Constant("zero", T::zero)
        .Constant("one", T::one)
        .Property("sqrMagnitude", &T::sqrMagnitude)
        .Property("magnitude", &T::magnitude)
        .Function("SqrMagnitude", &T::SqrMagnitude).Args("vec")
        .Function("Magnitude", &T::Magnitude).Args("vec")
        .Function("Distance", &T::Distance).Args("src, dst")
        .Function("Max", &T::Max).Args("lhs, rhs")
        .Function("Min", &T::Min).Args("lhs, rhs")
        .template Arithmetic<Float>();
    // clang-format on
}

using F = Float;

}  // namespace

void BindFixed(script::Binder& lua) {
    // Float comes first, so its own members are in place before BindVector adds the products with
    // vectors to it.
    BindNumber(lua);

    // clang-format off
    BindVector<Float3>(lua, "Float3")
        .Constant("right", Float3::right)
        .Constant("left", Float3::left)
        .Constant("up", Float3::up)
        .Constant("down", Float3::down)
        .Constant("forward", Float3::forward)
        .Constant("back", Float3::back)
        .Property<&Float3::normalized>("normalized")
        .Function<&Float3::Cross>("Cross").Args("lhs, rhs")
        .Function<&Float3::Project>("Project").Args("vec, dir")
        .From([](const Float4& vec) -> Float3 { return vec; });

    // Normalize is already taken by the static function from BindTuple, which is called with the
    // value as an argument. The member function that changes its own vector is therefore offered
    // as NormalizeInPlace, and its lambda returns nothing. Normalized is a property and is read
    // without a call.
    BindVector<Float4>(lua, "Float4")
        .Field<&Float4::w>("w")
        .Property<&Float4::Normalized>("Normalized")
        .Method("NormalizeInPlace", [](Float4& self) { self.Normalize(); });

    // Uses BindTuple and not BindVector, so quaternions get no byte form, no Distance, Max or Min,
    // and no arithmetic with Float. Their mixed arithmetic is with Float3 instead. Euler accepts
    // three separate angles or one Float3.
    BindTuple<Quat4>(lua, "Quat4")
        .Field<&Quat4::w>("w")
        .Constant("identity", Quat4::identity)
        .Property<&Quat4::Normalized>("Normalized")
        .Function<&Quat4::AngleAxis>("AngleAxis").Args("angle, axis")
        .Function("Euler", Pick<Quat4(Float, Float, Float)>(&Quat4::Euler)).Args("pitch, yaw, roll")
        .Function("Euler", Pick<Quat4(const Float3&)>(&Quat4::Euler)).Args("euler")
        .Function<&Quat4::Inverse>("Inverse").Args("q")
        .Function<&Quat4::ToRotationMatrix>("ToRotationMatrix").Args("q")
        .Arithmetic<Float3>();

    // AddIndexer receives the binder that the whole chain returns, so the single-number index is
    // registered last. Get and Set offer the same elements by row and column, through lambdas
    // because operator() has no name a script could call. New takes either sixteen Floats or a
    // translation, a rotation and a scale. If the scale is left out it is Float3::one, so New(t,
    // r) leaves sizes unchanged.
    AddIndexer(lua.Struct<Mat44>("Mat44")
        .Constant("identity", Mat44::identity)
        .Field<&Mat44::m00>("m00").Field<&Mat44::m01>("m01").Field<&Mat44::m02>("m02").Field<&Mat44::m03>("m03")
        .Field<&Mat44::m10>("m10").Field<&Mat44::m11>("m11").Field<&Mat44::m12>("m12").Field<&Mat44::m13>("m13")
        .Field<&Mat44::m20>("m20").Field<&Mat44::m21>("m21").Field<&Mat44::m22>("m22").Field<&Mat44::m23>("m23")
        .Field<&Mat44::m30>("m30").Field<&Mat44::m31>("m31").Field<&Mat44::m32>("m32").Field<&Mat44::m33>("m33")
        .Function("New", &Mat44::New<F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F>)
            .Args("m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33")
        .Function("New", Pick<Mat44(const Float3&, const Quat4&, const Float3&)>(&Mat44::New))
            .Defaults(Float3::one).Args("translation, rotation, scale")
        .Function<&Mat44::NewTranslation>("NewTranslation").Args("translation")
        .Function<&Mat44::NewRotation>("NewRotation").Args("rotation")
        .Function<&Mat44::NewScale>("NewScale").Args("scale")
        .Function<&Mat44::GetMatrixByBiasAndScale>("GetMatrixByBiasAndScale").Args("right, scale")
        .Method("Get", [](const Mat44& self, int row, int colum) { return self(row, colum); }).Args("row, colum")
        .Method("Set", [](Mat44& self, int row, int colum, Float value) { self(row, colum) = value; })
            .Args("row, colum, value")
        .Method<&Mat44::SetRow>("SetRow").Args("index, row")
        .Method<&Mat44::SetColumn>("SetColumn").Args("index, col")
        .Method<&Mat44::Transpose>("Transpose")
        .Method<&Mat44::Inverse>("Inverse").Note("Not provided: always raises.")
        .Method<&Mat44::MultiplyPoint>("MultiplyPoint").Args("v")
        .Method<&Mat44::MultiplyVector>("MultiplyVector").Args("v")
        .Arithmetic()
        .Arithmetic<Float4>());
    // clang-format on
}

}  // namespace pyrrin
