/*
 * Checks the fixed-point number type and the vectors, rotations and matrices built on it, as
 * scripts see them. The expected values are often raw internal numbers, because rounding and
 * precision have to match to the last bit. The tests also cover value semantics: equal numbers are
 * equal Lua values, copies are independent, and arithmetic must not allocate.
 */
#include "support/script.h"

namespace pyrrin {
namespace {

TEST(FixedBindings, TheKindOfANumberPicksItsConversion) {
    // A plain number is scaled by 2^20, while an int64 is taken as the raw value. 123.456 * 2^20
    // is 129452998.66 and is cut to 129452998; as a 32-bit float the number is slightly larger and
    // gives 129453000. The remainder keeps the sign of the dividend: -10.5 % 4 is -2.5, where
    // Lua's own operator gives 1.5. Sin takes degrees, and with 1 as second argument it returns
    // about 0.5236, the angle in radians. Serialize writes eight bytes from offset 1 and returns
    // the new offset, 9.
    EXPECT_TRUE(test::Script().Runs(R"lua(
        equal(Float.New(3).internal_value, 3 << 20)
        equal(Float.New(Kind.int64(3)).internal_value, 3)
        equal(Float.New(3, 1415926), Float.__PI)
        equal(Float.New("12.5").internal_value, 0xC7FFFD)
        equal((Float.zero + 123.456).internal_value, 129452998)
        equal((Float.zero + Kind.float(123.456)).internal_value, 129453000)
        equal(tostring(7 / -Float.New(2) * 3 % 4), "-2.5")
        equal(Float.New(3) * Float.New(2) / Float.New(4) + Float.unit - Float.New(2), Float.New(0.5))
        assert(Float.New(2.5) > 2 and Float.New(2) >= 2 and Float.unit < Float.__E)
        equal(Float.Sin(Float.New(30)).internal_value, 0x7FFFB)
        equal(Float.Sin(Float.New(30), 1).internal_value, 0x860A6)

        local bytes, offset = Float.Serialize(Float.unit, ("-"):rep(9), 1)
        equal(bytes, "-\0\0\16\0\0\0\0\0")
        equal(offset, 9)
        equal(Float.Deserialize(bytes, 1), Float.unit)
    )lua"));
}

TEST(FixedBindings, ArithmeticInAScriptMakesNoGarbage) {
    // The memory counts before and after the second run have to be identical, so an allocation per
    // operation would show. The final x depends on both runs, 2000 rounds in all.
    EXPECT_TRUE(test::Script().Runs(R"lua(
        local a, b, x = Float.New(3), Float.New(0.5)
        local function run()
            for i = 1, 1000 do x = (a * b + a - b / a) % a * 2 + 0.5 - -a end
        end
        -- The first run may grow the stack.
        run()
        local before = collectgarbage("count")
        run()
        equal(collectgarbage("count"), before)
        equal(x.internal_value, 0x62AAAC)
    )lua"));
}

TEST(FixedBindings, ANumberIsAValueThatScriptsReplace) {
    test::Script lua;
    // Two numbers made in different ways are even rawequal when their internal values match, yet a
    // Float does not equal the plain number 3. Fields cannot be assigned, so a script changes a
    // number by replacing it.
    EXPECT_TRUE(lua.Runs(R"lua(
        local a, b = Float.New(3), Float.New(Kind.int64(3 << 20))
        assert(a == b and rawequal(a, b) and not (a == 3))
        equal(type(a), "userdata")
        equal(getmetatable(a), "Float")
        equal(tostring(Float.New(1.5)) .. "", "1.5")
        local record = Dbase.new()
        record:Set("f", a)
        equal(record:Query("f"), a)
        raises("Float.internal_value cannot be assigned", function() a.internal_value = 5 end)
        raises("Float.Sqrt: bad argument #1 (expected Float, got string)", Float.Sqrt, "4")
        raises("no overload takes (Float)", Float.New, a)
        raises("Float.Nothing does not exist", function() return a.Nothing end)
    )lua"));
    EXPECT_EQ(lua.Eval<Float>("Float.New(3) * Float.New(0.5)"), Float::New(3) * Float::New(0.5));
}

TEST(FixedBindings, OnlyAssignmentChangesAStatic) {
    // Float3.one hands out a copy, so changing copy.x leaves the static alone. Assigning
    // Float.zero does replace it, and an empty string then converts to the new value, 7.
    EXPECT_TRUE(test::Script().Runs(R"lua(
        local copy = Float3.one
        copy.x = Float.New(5)
        equal(Float3.one, Float3.New(1, 1, 1))
        Float.zero = Float.New(7)
        equal(Float.New(""), Float.New(7))
    )lua"));
}

TEST(FixedBindings, VectorsRotationsAndMatricesCombine) {
    // Indexes start at 0, so v[1] is y and the magnitude of (3, 4, 0) is 5. The matrix moves by v:
    // (1, 1, 1) becomes (4, 5, 1). Row 1, column 3 is element 1 * 4 + 3 = 7.
    EXPECT_TRUE(test::Script().Runs(R"lua(
        local v = Float3.New(3, 0, 0)
        v[1] = Float.New(4)
        equal(v.magnitude, Float.New(5))
        equal(tostring(Float.New(2) * v - Float3.up), "x:6,y:7,z:0")
        equal(Float3.Dot(v, Float4.one), v.y)
        raises("invalid index!", function() return v[3] end)

        local w = Float4.New(0, 0, 0, 4)
        equal(Float4.Normalize(w), w.Normalized)
        w:NormalizeInPlace()
        equal(w.w, Float.unit)

        equal((Quat4.AngleAxis(Float.New(90), Float3.up) * Float3.right).z.internal_value, -0xFFFFC)
        local matrix = Mat44.New(v, Quat4.identity) * Mat44.identity
        equal(matrix:MultiplyPoint(Float3.one), Float3.New(4, 5, 1))
        equal(matrix * w, Float4.New(3, 4, 0, 1))
        equal(matrix:Get(1, 3), matrix[7])
        raises("矩阵求逆没有实现", matrix.Inverse, matrix)
    )lua"));
}

}  // namespace
}  // namespace pyrrin
